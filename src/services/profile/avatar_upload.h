#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace crosspromotion {
struct upload_file_part;
}

/// The upload of a new avatar: the picture goes as a form to the upload address, with the game, the account
/// and an access key signed with the upload key, and the upload server answers with the picture's address.
/// Without an upload key or address nothing is uploaded. Main thread only.
namespace services::profile {

/// Where the device's picture chooser leaves the chosen picture.
std::string pickedPicturePath();

/// Whether an upload can go: there is a key to sign it with and an address to send it to.
bool canUpload();

/// "lan_avatar_9_5_3_7_3_2018.jpg" for the account "lan" at 09:05:03 on 7 March 2018.
std::string uploadFileName(const std::string& account, const std::tm& local);

/// The MD5 of the key followed by "game=GAME&username=ACCOUNT", in lowercase hexadecimal.
std::string accessKey(const std::string& key, const std::string& game, const std::string& account);

/// The fields that go after the picture: the game, the account and the access key.
std::vector<std::shared_ptr<crosspromotion::upload_file_part>>
uploadFields(const std::string& key, const std::string& game, const std::string& account);

struct UploadReply {
    enum class Outcome {
        /// Stored, at `url` when that is a web address.
        stored,
        /// Refused, for the reason in `message`.
        refused,
        /// No answer, or none that can be read.
        failed
    };

    Outcome outcome = Outcome::failed;
    std::string url;
    std::string message;
};

/// The upload server's answer: a JSON object whose "result" is "1" for a stored picture, with its "url", and
/// otherwise a "message". A body that is no such object, or whose "result" or "url" is no text, failed.
UploadReply readUploadReply(bool ok, const std::string& body);

/// Sends the picked picture to the upload address, signed for the cached account at this moment's local
/// time, and hands the answer on. A picture that is missing or empty is not sent, and `answered` never runs.
void uploadPickedPicture(std::function<void(const UploadReply&)> answered);

} // namespace services::profile
