// The ways to a player's profile, from the lobby's bar and from a seat, and the desktop's picture chooser.

#include "platform/device/pictures.h"
#include "services/profile/picture_picker_sheet.h"
#include "services/profile/user_info_controller_new.h"
#include "shell/shell_screens.h"
#include "ui/view.h"

void ShellScreens::openProfile(Controller* owner, const std::string& account, const std::string& nickName,
                               const std::string& avatar, bool isOwnAccount) {
    auto* profile = UserInfoController_New::create(account, nickName, isOwnAccount);
    ui::openPopup(owner, profile);
    profile->loadAvatar(avatar);
}

void ShellScreens::addPictureChooser(Controller* root) {
    device::pictures::setChooser(
        engine::whileAlive(root, [root](const std::string& path, PicturePickerSheet::Answer answer) {
            PicturePickerSheet::open(root, path, std::move(answer));
        }));
}
