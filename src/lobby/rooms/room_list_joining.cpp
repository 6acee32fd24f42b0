// The three ways to a table: a row, quick play and an invitation.
#include "app/app_configuration.h"
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/game_type.h"
#include "app/player_text.h"
#include "lobby/rooms/ask_password_controller.h"
#include "lobby/rooms/room_list_controller.h"
#include "net/connection_controller.h"
#include "net/requests.h"
#include "screens/core/form.h"
#include "screens/core/yes_no_dialog_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <algorithm>

namespace key = extparamskey;

namespace {

/// More than any nick may have; it keeps the dialog's buttons on the screen.
constexpr size_t longestInviter = 32;

// The job under this name does nothing when it runs. What counts is whether it is still scheduled,
// which is how joining() tells that a join awaits its answer.
constexpr std::string_view joinJob = "awaiting_join";
/// A join that is not answered in this time no longer holds the screen.
constexpr float longestJoin = 5;

// The table's number follows the word for table without a space: number 12 and a fee shown as 500
// end the text with "12 : 500$)".
std::string invitationText(const char* texts, const connection_object& invitation) {
    const std::string inviter =
        shortName(onOneLine(*invitation.getString(key::__USER_INVITE__)), longestInviter);
    return fmt::format("{} {} {} {} ({}{} : {}$)", app_string::text(texts, "PLAYER"), inviter,
                       app_string::text(texts, "INVITE_YOU"),
                       game_model::GameType::getGameName(invitation.getInt(key::__GAME_ID__)),
                       app_string::text(texts, "TABLE"), invitation.getInt(key::__TITLE__),
                       app_utils::checkDisplayMoney(invitation.getInt(key::__TABLE_FEE__)));
}

} // namespace

// Gives null when the kept list has no table with that name, so callers must test the result.
RoomListController::TablePtr RoomListController::tableOfRoom(const std::string& roomName) {
    const auto found = std::ranges::find(keptTables(), roomName, &game_model::Table::room_name);
    return found == keptTables().end() ? nullptr : *found;
}

bool RoomListController::joining() const {
    return getView()->isScheduled(joinJob);
}

void RoomListController::on_touch_item(engine::Node* row) {
    if (const auto* info = dynamic_cast<choice_room_controller::choice_room_table_info*>(row->userObject()))
        on_request_join_table(info->table);
}

void RoomListController::on_touch_quick_play() {
    net::sendToZone(this, cmd::__LOBBY__, cmd::__QUICK_PLAY__, {{key::__GAME_ID__, game_type->id}});
}

// A room that was found but is not in the kept list is passed over in silence. The join goes
// straight to on_ask_password_ok() with an empty password, so no prompt appears even for a locked
// table.
void RoomListController::on_quick_play(const connection_object& reply) {
    if (!reply.getBool(key::__IS_FOUND__))
        form::tell(texts, "TABLE_NOT_FOUND");
    else if (const TablePtr table = tableOfRoom(*reply.getString(key::__ROOM_NAME__)))
        on_ask_password_ok("", table);
}

void RoomListController::on_game_invite(const connection_object& invitation) {
    if (!invitationsAllowed() || invitation.intOr(key::__GAME_ID__, -1) != game_type->id)
        return;
    // Cleared while the dialog is up, so that a second invitation does not open another over it;
    // the answer sets it again.
    invitationsAllowed() = false;
    invitationOpen_ = true;

    // The invitation is captured by value because the answer comes after this handler has
    // returned. The table is looked up at that moment, since the list may have been replaced
    // meanwhile.
    const auto onAnswer = [this, invitation](bool yes, bool neverAgain) {
        invitationsAllowed() = !neverAgain;
        invitationOpen_ = false;
        if (const TablePtr table = yes ? tableOfRoom(*invitation.getString(key::__ROOM_NAME__)) : nullptr) {
            // The invitation's lock flag, if present, overrides the list's, and so decides whether
            // on_request_join_table() asks for a password.
            table->is_lock = invitation.boolOr(key::__IS_LOCK__, table->is_lock);
            on_request_join_table(table);
        }
    };
    ui::openPopup(this, YesNoDialogController::create(onAnswer, invitationText(texts, invitation), true));
}

void RoomListController::on_request_join_table(const TablePtr& table) {
    if (!table->is_lock)
        return on_ask_password_ok("", table);
    auto* prompt = engine::createAndInit<AskPasswordController>();
    // Capturing the shared pointer by value keeps the table alive if a new list arrives while the
    // prompt is open.
    prompt->setPasswordCallback(
        [this, table](const std::string& password) { on_ask_password_ok(password, table); });
    ui::openPopup(this, prompt);
}

void RoomListController::on_ask_password_ok(const std::string& password, const TablePtr& table) {
    // Both joins would succeed, and only one table can open.
    if (joining() && table->room_name != joining_room_name)
        return;
    getView()->scheduleOnce(joinJob, longestJoin, [] {});
    selected_table = table;
    joining_room_name = table->room_name;
    net::send<join_room_input>(this, table->room_name, password, joinMode());
}

void RoomListController::on_join_result(const join_room_output& result) {
    // A success for another room leaves the wait in place, since the awaited answer is still due.
    // A failure ends it whatever room it names.
    if (!result.success || result.roomName == joining_room_name)
        getView()->unschedule(joinJob);
    if (!result.success)
        return;
    if (result.roomName == app_configuration::__LOBBY_ROOM__)
        ConnectionController::getInstance()->get_user_info();
    // This compares names and does not ask joining(), so an answer that comes after the five
    // seconds still opens the table.
    if (selected_table && result.roomName == joining_room_name)
        enterTable(result.roomId);
}
