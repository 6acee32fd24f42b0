// The ways to the shared popups, the account chooser and the lobby's screens.

#include "shell/shell_screens.h"

#include "app/game_registry.h"
#include "app/game_type.h"
#include "lobby/home/lobby_controller.h"
#include "lobby/rooms/choice_room_controller.h"
#include "lobby/rooms/new_choice_room_controller.h"
#include "lobby/slot_chooser/slot_machine_choice_room_controller.h"
#include "lobby/table_shell/in_game_panel_controller.h"
#include "lobby/table_shell/invite_table_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "screens/core/manage_user_controller.h"
#include "screens/core/message_dialog_controller.h"
#include "screens/core/toast_controller.h"
#include "shell/root_view_controller.h"
#include "table/common_game_card_controller.h"
#include "ui/view.h"

// The toast is the single instance that RootViewController::init attaches to the root, so the
// caller passes no owner.
void ShellScreens::toast(const std::string& text, float seconds) {
    ToastController::getInstance()->toast(text, seconds);
}

void ShellScreens::withdrawToast(const std::string& text) {
    ToastController::getInstance()->withdraw(text);
}

// `owner` holds the dialog in the controller tree, but the dialog's view goes into the main loop's
// scene, not into the owner's view.
Controller* ShellScreens::openMessage(Controller* owner, const std::string& text,
                                      std::function<void()> onOk) {
    auto* dialog = MessageDialogController::create(std::move(onOk), text);
    dialog->getView()->setAnchor({0, 0});
    ui::attach(owner, dialog, engine::mainLoop().scene());
    ui::refresh();
    return dialog;
}

// Null when the asker's tree is not topped by a RootViewController, and also as long as no
// jackpots have arrived. The shared pointer keeps the list alive for the asker when the root takes
// over a newer one.
std::shared_ptr<const connection_array> ShellScreens::jackpotList(Controller* asker) {
    const auto* root = dynamic_cast<RootViewController*>(asker->getRoot());
    return root ? root->jackpot_list : nullptr;
}

void ShellScreens::addJackpotBanner(Controller* owner, bool atTable) {
    ui::attach(owner, game_model::createJackpotBanner(atTable),
               atTable ? owner->getRoot()->getView() : nullptr);
}

// The login bonuses hang on the root, not on the screen, so the swap alone would leave them open
// over the account chooser.
void ShellScreens::showAccountChooser(Controller* current) {
    if (auto* root = dynamic_cast<RootViewController*>(current->getRoot()))
        root->dropBonuses();
    ui::swapScreen(current, engine::createAndInit<ManageUserController>());
}

void ShellScreens::showLobby(Controller* current) {
    ui::swapScreen(current, engine::createAndInit<LobbyController>());
}

void ShellScreens::showSlotChooser(Controller* current) {
    ui::swapScreen(current, SlotMachineChoiceRoomController::create());
}

// The new list takes the place of `current` under the same parent. A coin-and-chip game gets its
// own kind of list, and `tableList` is then ignored.
void ShellScreens::showRoomList(Controller* current, const game_model::GameType* game,
                                const connection_object* tableList) {
    // Read before the swap, while `current` is still linked. A screen without a parent has no
    // place to hand over, so the call does nothing.
    Controller* root = current->getParent();
    if (!root)
        return;
    const bool coinAndChip =
        game_model::recordOf(game).leads == game_model::GameRecord::Leads::CoinAndChipList;
    RoomListController* list = nullptr;
    if (coinAndChip)
        list = NewChoiceRoom_Controller::create(game);
    else
        list = ChoiceRoomController::create(game);
    ui::swapScreen(current, list);

    // The panel of a table is a neighbour of the table under the root, not its child (see
    // showTable), so it does not leave with the table and must be closed here.
    if (auto* panel = root->findSubController<InGamePanelController>(); panel && panel->serves(current))
        ui::close(panel);
    if (tableList && !coinAndChip)
        list->refresh(game_model::readTables(*tableList));
}

// `table` may be the table itself or its panel; from either, the popup gets the seat state by
// which it closes at a turn. With another controller the popup opens without that.
void ShellScreens::openInvitation(Controller* table, int roomId) {
    auto* popup = InviteTableController::create();
    popup->updateRoomId(roomId, false);
    if (const auto* cards = dynamic_cast<const CommonGameCardController*>(table))
        popup->closeAtTurnOf(cards->seatState());
    else if (const auto* panel = dynamic_cast<const InGamePanelController*>(table))
        popup->closeAtTurnOf(panel->seatState());
    // In the table's own view, the popup would lie under the chat, the panel and the launcher.
    ui::attach(table, popup, table->getRoot()->getView());
    ui::refresh();
}
