/*
 * Runs the change of the player's picture as a chain of callbacks: checks of the login and the
 * upload settings, the device's chooser, the upload, and last the cache and the caller's callback.
 * The steps that finish later are wrapped so that they lapse with the profile.
 */
#include "services/profile/avatar_change.h"

#include "app/app_string.h"
#include "app/controller.h"
#include "app/device_info.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "platform/engine/core/log.h"
#include "services/profile/avatar_upload.h"

namespace services::profile {
namespace {

constexpr char texts[] = "config/userinfo.plist";
constexpr float toastSeconds = 2;

/// A callback that does nothing once the profile has closed.
template <class Callback>
auto whileOpen(Controller* profile, Callback callback) {
    // Holds the profile weakly, so a pending step does not keep it alive. The callback receives
    // the live profile ahead of its own arguments.
    return [profile = engine::Weak<Controller>(profile), callback = std::move(callback)](auto&&... args) {
        if (Controller* open = profile.get(); open && open->getParent())
            callback(open, std::forward<decltype(args)>(args)...);
    };
}

void answered(const UploadReply& reply, const std::function<void(const std::string&)>& stored) {
    switch (reply.outcome) {
    case UploadReply::Outcome::failed:
        return;
    case UploadReply::Outcome::refused:
        return navigation::toast(reply.message, toastSeconds);
    case UploadReply::Outcome::stored:
        // A picture stored without a usable address is an error to the player, and the cached
        // avatar stays.
        if (reply.url.empty())
            return navigation::toast(app_string::text(texts, "ERROR_UPLOAD_IMAGE"), toastSeconds);
        // The cache changes first, so `stored` already finds the new address there.
        game_model::__user_cache__->avatar = reply.url;
        if (stored)
            stored(reply.url);
    }
}

} // namespace

bool canChangeAvatar() {
    return game_model::__user_cache__->login_type != game_model::__FACEBOOK__;
}

void changeAvatar(Controller* profile, std::function<void(const std::string& url)> stored) {
    if (!canChangeAvatar())
        return;
    // Without this check the player could choose a picture that `uploadPickedPicture` then drops
    // with no more than a log line.
    if (!canUpload()) {
        engine::log::warning("The avatar cannot change: there is no upload key or address");
        return navigation::toast(app_string::text(texts, "ERROR_UPLOAD_IMAGE"), toastSeconds);
    }
    DeviceInfo::chooseImage(
        pickedPicturePath(), whileOpen(profile, [stored](Controller* open, bool picked) {
            if (!picked)
                return;
            // Wrapped again because the profile may also close during the upload; the answer is
            // then dropped whole, and the cache is not updated.
            uploadPickedPicture(whileOpen(
                open, [stored](Controller*, const UploadReply& reply) { answered(reply, stored); }));
        }));
}

} // namespace services::profile
