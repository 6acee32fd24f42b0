/*
 * Uploads the picked picture as a signed form and turns the server's answer into an outcome. The
 * picture passes through one fixed path in the writable directory, where the upload reads it back.
 * File name, fields and access key are derived from the settings and the cached account, and a
 * response goes through `readUploadReply` before the caller sees it.
 */
#include "services/profile/avatar_upload.h"

#include "app/app_configuration.h"
#include "app/json_reader.h"
#include "app/user_cache.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"
#include "web/md5.h"
#include "web/requests.h"

#include <fmt/format.h>

namespace services::profile {
namespace {

constexpr char pickedFile[] = "pick_avatar.jpg";
constexpr char stored[] = "1";
constexpr char replySource[] = "the avatar upload's answer";

// The prefix is matched in lower case only, and a host name without a scheme does not pass.
bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

std::string pickedPicturePath() {
    return engine::files::writableDirectory() + pickedFile;
}

bool canUpload() {
    return !app_configuration::__SECRET_KEY__.empty() && isWebAddress(app_configuration::__UPLOAD_URI__);
}

std::string uploadFileName(const std::string& account, const std::tm& local) {
    // `tm_mon` counts from 0 and `tm_year` from 1900, so March 2018 comes in as 2 and 118 and goes
    // out as 3 and 2018.
    return fmt::format("{}_avatar_{}_{}_{}_{}_{}_{}.jpg", account, local.tm_hour, local.tm_min, local.tm_sec,
                       local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

std::string accessKey(const std::string& key, const std::string& game, const std::string& account) {
    // For the key "k", the game "g" and the account "lan" the hashed text is
    // "kgame=g&username=lan"; the account goes in unescaped.
    return md5(fmt::format("{}game={}&username={}", key, game, account));
}

std::vector<std::shared_ptr<crosspromotion::upload_file_part>>
uploadFields(const std::string& key, const std::string& game, const std::string& account) {
    using crosspromotion::upload_file_part;
    // The plain fields and the key must be made from the same game and account, or the signature
    // would not match what is sent.
    return {std::make_shared<upload_file_part>("game", game),
            std::make_shared<upload_file_part>("username", account),
            std::make_shared<upload_file_part>("access_key", accessKey(key, game, account))};
}

UploadReply readUploadReply(bool ok, const std::string& body) {
    UploadReply reply;
    // The body of a failed request is not parsed at all.
    const std::optional<JsonReader> read = ok ? JsonReader::parse(body, replySource) : std::nullopt;
    std::string result;
    // Both texts are required even for a refusal; without them the reply is a fresh one, whose
    // outcome is failed.
    if (!read || !read->read("result", result) || !read->read("url", reply.url))
        return {};
    // Optional: whether the message could be read does not affect the outcome.
    read->read("message", reply.message);
    reply.outcome = result == stored ? UploadReply::Outcome::stored : UploadReply::Outcome::refused;
    // Clears the address but keeps the outcome, so a stored picture can come with an empty `url`,
    // which the caller has to test for.
    if (!isWebAddress(reply.url))
        reply.url.clear();
    return reply;
}

void uploadPickedPicture(std::function<void(const UploadReply&)> answered) {
    if (!canUpload())
        return engine::log::warning("The avatar is not uploaded: there is no upload key or address");
    const std::optional<std::string> picture = engine::files::read(pickedPicturePath());
    if (!picture || picture->empty())
        return engine::log::warning("The chosen picture cannot be read, and is not uploaded");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a buffer of this call's own, where `localtime` would use a shared one.
    localtime_r(&now, &local);
    const std::string& account = game_model::__user_cache__->account;
    crosspromotion::postFile(
        app_configuration::__UPLOAD_URI__, uploadFileName(account, local), *picture,
        uploadFields(app_configuration::__SECRET_KEY__, app_configuration::__UPLOAD_GAME__, account),
        [answered = std::move(answered)](bool ok, const std::string& body) {
            answered(readUploadReply(ok, body));
        });
}

} // namespace services::profile
