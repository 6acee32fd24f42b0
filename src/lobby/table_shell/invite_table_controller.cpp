/*
 * Fills a popup with the players whom the server offers, and sends an invitation for each row's
 * button that is tapped. onLinked() asks for the list, the reply builds the rows and players_, and
 * on_invite() finds the player there by the tapped button. If it was given a seat state, the popup
 * closes itself when the player's turn comes.
 */
#include "lobby/table_shell/invite_table_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/player_text.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "screens/core/layers.h"
#include "table/seat_state.h"
#include "ui/transitions.h"
#include "ui/view.h"

namespace key = extparamskey;

namespace {

constexpr const char* texts = "config/invite.plist";
constexpr float rowStagger = 0.1f;
constexpr float fadeSeconds = 0.25f;
constexpr std::uint8_t dimmed = 100;

} // namespace

InviteTableController* InviteTableController::create() {
    return engine::createAndInit<InviteTableController>();
}

bool InviteTableController::init() {
    setView(ui::load("xml/invite_table.xml"));
    getView()->setLocalZ(layer::tablePopup);
    ui::onTap(this, "exit", &InviteTableController::on_exit);
    ui::onTap(this, "invite", &InviteTableController::on_invite);
    // Registered before onLinked() sends the request, so the reply finds its handler.
    command_handlers.add(cmd::__GET_LIST_INVITE__, this, &InviteTableController::on_get_list_invite);
    ui::fadeInPopup(getView());
    return true;
}

void InviteTableController::onLinked() {
    WatchingSeats::onLinked();
    net::sendToRoom(this, cmd::__GAME__, cmd::__GET_LIST_INVITE__);
    // Stands until the reply, which either hides it or changes it to the notice that nobody is
    // there.
    ui::setText(this, "text", app_string::text(texts, "LOADING"));
}

void InviteTableController::on_get_list_invite(const connection_object& reply) {
    const std::vector<connection_object> offered = reply.getObjects(key::__LIST_INVITE__);
    ui::setVisible(this, "loading", false);
    ui::setVisible(this, "nobody", offered.empty());
    ui::setVisible(this, "text", offered.empty());
    ui::setVisible(this, "player_listview", !offered.empty());
    if (offered.empty())
        ui::setText(this, "text", app_string::text(texts, "NO_PLAYERS"));

    // Rows and map are emptied together, because the map's keys are the addresses of the rows'
    // buttons. A second reply thus replaces the list instead of adding to it.
    ui::find(this, "player_list")->removeAllChildren();
    players_.clear();
    int position = 0;
    for (const connection_object& player : offered)
        addRow(player, position++);
    ui::refresh();
}

void InviteTableController::addRow(const connection_object& player, int position) {
    // Two layouts alternate: positions 0 and 2 take the first, 1 and 3 the second.
    engine::Node* row = ui::buildRow(this, position % 2 == 0 ? "player_item" : "player_item_2");
    ui::find(this, "player_list")->addChild(row);
    ui::fadeInRow(row, position, rowStagger, fadeSeconds);

    engine::Node* button = ui::find(row, "button");
    players_.emplace(button, player);
    // The layout sets the limit for the name, which is put on one line before it is shortened.
    const auto longest = static_cast<size_t>(ui::number(ui::find(button, "player_title"), "max_character"));
    ui::setText(button, "player_title", shortName(onOneLine(*player.getString(key::__USER_NICK__)), longest));
    ui::setText(button, "player_money", app_utils::checkDisplayMoney(player.getMoney(key::__MONEY__)));
}

void InviteTableController::on_invite(engine::Widget* button) {
    const auto player = players_.find(button);
    if (player == players_.end())
        return;
    // The invitation carries the player's __NAME__, not the shortened nick that the row shows.
    net::sendToRoom(this, cmd::__GAME__, cmd::__GAME_INVITE__,
                    {{key::__NAME__, *player->second.getString(key::__NAME__)}});
    // A running action could work against the dimming, so it is stopped first. With touch off, the
    // row cannot invite the same player twice.
    button->stopAllActions();
    button->setTouchEnabled(false);
    button->runAction(engine::act::fadeTo(fadeSeconds, dimmed));
}

void InviteTableController::seatsChanged(const SeatState& seats, const SeatChange& change) {
    // Reacts to the turn being given, so other changes during the player's own turn leave the
    // popup open.
    if (change.turnGiven && seats.isOwnTurn())
        on_exit();
}

void InviteTableController::on_exit() {
    removeSelf(true);
}
