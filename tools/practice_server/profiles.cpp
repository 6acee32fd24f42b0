/*
 * Looks up people and bots for the profile requests and takes avatar pictures uploaded through the
 * web side. The constructor registers the lobby requests and the upload form: statistics go
 * through find, while the log and the avatar concern the asker's own account. Uploads run on the
 * web side's threads and share only the secret and the count with the rest, both under
 * secretMutex_. An upload changes no account; it returns an address, and the picture is worn once
 * a client sends an address with "change_avatar".
 */
#include "practice_server/profiles.h"

#include "platform/engine/core/md5.h"
#include "practice_server/server.h"
#include "practice_server/tables/hall.h"
#include "practice_server/tables/table.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <optional>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace practice {
namespace {

constexpr char stored[] = "1";
constexpr char refused[] = "0";

bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

/// The file's own kind, whatever it is called; empty for anything but a PNG or a JPEG.
std::string pictureExtension(const std::string& bytes) {
    // The literal holds no zero byte, so the comparison covers all eight bytes of the PNG
    // signature.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return ".png";
    // The start-of-image marker and the first byte of the marker that follows it.
    if (bytes.starts_with("\xff\xd8\xff"))
        return ".jpg";
    return {};
}

std::string uploadAnswer(const char* result, const std::string& url, const std::string& message) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
    json.StartObject();
    // All three keys go out each time and as strings, so a refusal still carries an empty "url"
    // and a success an empty "message".
    for (const auto& [key, value] :
         {std::pair<const char*, std::string>{"result", result}, {"url", url}, {"message", message}}) {
        json.Key(key);
        json.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    json.EndObject();
    return buffer.GetString();
}

/// The number that a name written as one gives, when it is a positive decimal number and nothing more.
std::optional<std::int64_t> accountNumber(const std::string& name) {
    std::int64_t number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, number);
    // Requiring stop to reach the end refuses trailing text: "42" gives 42, while "42a", " 42",
    // "+42", "-3" and "0" give nothing. A number too large for 64 bits comes back as an error.
    if (name.empty() || error != std::errc() || stop != end || number <= 0)
        return std::nullopt;
    return number;
}

kit::Array statistics(const Account& account) {
    kit::Array records;
    for (const auto& [game, record] : account.games) {
        // If winsPerLevel were 10, 23 wins would give level 1 + 23 / 10 = 3 and 3 * 100 / 10 = 30
        // percent. Multiplying before dividing matters, since 3 / 10 would round down to 0. The
        // biggest win is capped because the field is an int.
        records.push_back(
            kit::Object{{"game_id", game},
                        {"level", 1 + record.wins / Table::winsPerLevel},
                        {"level_percent", record.wins % Table::winsPerLevel * 100 / Table::winsPerLevel},
                        {"number_matchs", record.matches},
                        {"win", record.wins},
                        {"draw", record.draws},
                        {"lose", record.losses},
                        {"best_hand", static_cast<int>(std::min<std::int64_t>(record.biggestWin, INT32_MAX))},
                        {"money_change", record.moneyChange}});
    }
    return records;
}

kit::Array listed(const std::vector<Transaction>& transactions) {
    kit::Array records;
    for (const Transaction& transaction : transactions)
        records.push_back(kit::Object{{"des", transaction.description},
                                      {"type", transaction.type},
                                      {"gen_date", transaction.milliseconds}});
    return records;
}

} // namespace

Profiles::~Profiles() {
    // Uploads are answered on the web server's threads: taking their lock once more orders their last count
    // before the module goes.
    const std::lock_guard lock(secretMutex_);
}

Profiles::Profiles(Server& server, Hall& hall)
    : server_(server), hall_(hall), secret_(server.options().uploadSecret) {
    server.on("lobby.get_user_statistic", [this](const Request& request) {
        const Account* account = find(request.params.text("user_name"));
        // An unknown name still gets an answer, with an empty list and none of the other fields.
        if (!account)
            return request.reply({{"statistic", kit::Array()}});
        request.reply({{"vip_level", account->vipLevel},
                       {"money", account->coins},
                       {"user_id", static_cast<int>(account->number)},
                       {"statistic", statistics(*account)}});
    });
    server.on("lobby.get_transaction_log", [](const Request& request) {
        const Account& account = request.session.account();
        request.reply(
            {{"recharge_money", listed(account.recharges)}, {"gift_exchange", listed(account.exchanges)}});
    });
    // Nothing is answered either way; a refused address leaves the old picture in place. An
    // address of exactly longestAvatarUrl bytes still passes.
    server.on("lobby.change_avatar", [](const Request& request) {
        const std::string& url = request.params.text("avatar");
        if (!request.session.anonymous() && isWebAddress(url) && url.size() <= longestAvatarUrl)
            request.session.account().avatar = url;
    });
    server.web().takeForms(path::upload, [this](const Web::Form& form) { return upload(form); });
}

void Profiles::signWith(std::string secret) {
    // Uploads read the secret on other threads. One that has already taken its copy is still
    // checked against the old secret.
    const std::lock_guard lock(secretMutex_);
    secret_ = std::move(secret);
}

std::string Profiles::accessKey(const std::string& secret, const std::string& game,
                                const std::string& account) {
    // Nothing separates the secret from what follows: secret "s", game "sam" and account "an" hash
    // "sgame=sam&username=an".
    return engine::md5(fmt::format("{}game={}&username={}", secret, game, account));
}

// Names come before numbers and people before bots, so an account named "42" is found ahead of the
// one numbered 42. The result points into the server's accounts or the hall's bots and is not the
// caller's to free.
const Account* Profiles::find(const std::string& name) const {
    if (const Account* person = server_.accounts().find(name))
        return person;
    for (const Account& bot : hall_.bots().all()) {
        if (bot.name == name)
            return &bot;
    }
    // The tables against the house know their players by number, and so do the profiles opened there.
    const std::optional<std::int64_t> number = accountNumber(name);
    if (!number)
        return nullptr;
    for (const auto& [_, person] : server_.accounts().all()) {
        if (person.number == *number)
            return &person;
    }
    for (const Account& bot : hall_.bots().all()) {
        if (bot.number == *number)
            return &bot;
    }
    return nullptr;
}

std::string Profiles::upload(const Web::Form& form) {
    // The form's fields come in this order, which tells those apart whose names could not be read.
    static const std::vector<std::string> order{"game", "username", "access_key"};
    // A named field wins; otherwise its place in the order picks from the unnamed ones.
    // "access_key" has place 2, so it needs at least three unnamed values, and a missing one reads
    // as empty.
    const auto field = [&form](const std::string& name) {
        if (const auto found = form.fields.find(name); found != form.fields.end())
            return found->second;
        const auto place = static_cast<size_t>(std::ranges::find(order, name) - order.begin());
        return place < form.unnamed.size() ? form.unnamed[place] : std::string();
    };
    const std::string account = field("username");
    // The lock lasts just for the copy. The hash is then computed without it, and the same mutex
    // can be locked again further down, which would deadlock if it were still held.
    const std::string secret = [this] {
        const std::lock_guard lock(secretMutex_);
        return secret_;
    }();
    // An empty secret turns every upload away, rather than accepting keys hashed without one.
    if (secret.empty() || account.empty() || field("access_key") != accessKey(secret, field("game"), account))
        return uploadAnswer(refused, "", "Khóa tải ảnh không đúng.");
    const std::string extension = pictureExtension(form.file);
    if (extension.empty())
        return uploadAnswer(refused, "", "Tệp này không phải ảnh PNG hay JPEG.");
    // Held until the return, so the destructor waits for a picture that is being stored. The first
    // one, if a PNG, becomes "1.png" in the uploads' folder.
    const std::lock_guard lock(secretMutex_);
    const std::string path = fmt::format("{}{}{}", uploadedFolder, ++uploads_, extension);
    server_.web().set(path, form.file);
    return uploadAnswer(stored, server_.web().url(path), "");
}

} // namespace practice
