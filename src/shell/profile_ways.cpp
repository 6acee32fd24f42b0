// The ways to a player's profile, from the lobby's bar and from a seat, and the desktop's picture chooser.

#include "platform/device/pictures.h"
#include "platform/engine/scene/node.h"
#include "screens/core/layers.h"
#include "services/profile/picture_picker_sheet.h"
#include "services/profile/user_info_controller_new.h"
#include "shell/shell_screens.h"
#include "table/common_game_card_controller.h"
#include "ui/view.h"

void ShellScreens::openProfile(Controller* owner, const std::string& account, const std::string& nickName,
                               const std::string& avatar, bool isOwnAccount) {
    auto* profile = UserInfoController_New::create(account, nickName, isOwnAccount);
    if (dynamic_cast<const CommonGameCardController*>(owner)) {
        // A seat's: in the table's own view it would lie under the chat, the panel and the launcher.
        profile->getView()->setLocalZ(layer::tablePopup);
        ui::attach(owner, profile, owner->getRoot()->getView());
        ui::refresh();
    } else {
        ui::openPopup(owner, profile);
    }
    profile->loadAvatar(avatar);
}

void ShellScreens::addPictureChooser(Controller* root) {
    device::pictures::setChooser(
        engine::whileAlive(root, [root](const std::string& path, PicturePickerSheet::Answer answer) {
            PicturePickerSheet::open(root, path, std::move(answer));
        }));
}
