// The ways to the shared popups, the account chooser and the lobby's screens.

#include "app/navigation.h"

#include "lobby/home/lobby_controller.h"
#include "lobby/slot_chooser/slot_machine_choice_room_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "screens/core/manage_user_controller.h"
#include "screens/core/message_dialog_controller.h"
#include "screens/core/toast_controller.h"
#include "shell/absent.h"
#include "shell/root_view_controller.h"
#include "ui/view.h"

namespace navigation {

void toast(const std::string& text, float seconds) {
    ToastController::getInstance()->toast(text, seconds);
}

void openMessage(Controller* owner, const std::string& text, std::function<void()> onOk) {
    auto* dialog = MessageDialogController::create(std::move(onOk), text);
    dialog->getView()->setAnchor({0, 0});
    ui::attach(owner, dialog, engine::mainLoop().scene());
    ui::refresh();
}

std::shared_ptr<const connection_array> jackpotList(Controller* asker) {
    const auto* root = dynamic_cast<RootViewController*>(asker->getRoot());
    return root ? root->jackpot_list : nullptr;
}

void showAccountChooser(Controller* current) {
    ui::swapScreen(current, engine::createAndInit<ManageUserController>());
}

void showLobby(Controller* current) {
    ui::swapScreen(current, engine::createAndInit<LobbyController>());
}

void showSlotChooser(Controller* current) {
    ui::swapScreen(current, SlotMachineChoiceRoomController::create());
}

void showRoomList(Controller*, const game_model::GameType*, const connection_object*) {
    absent("room list");
}

void openInvitation(Controller*, int) {
    absent("invitation popup");
}

} // namespace navigation
