/*
 * Decides when the start button shows, and tells the server that the host is ready. A match's
 * start blocks the button and its end lifts the block; other news of host and seats runs
 * decideButton() again. A table info that describes a match also blocks it, and shows a notice.
 * startBlocked_ begins true, so the button stays hidden until a match has ended.
 */
#include "lobby/table_shell/start_game_controller.h"

#include "app/game_registry.h"
#include "lobby/table_shell/in_game_panel_controller.h"
#include "net/requests.h"
#include "platform/engine/widgets/layout.h"
#include "ui/view.h"

#include <algorithm>

namespace key = extparamskey;

namespace {

constexpr size_t fewestPlayers = 2;

// The key alone is not enough: its value must be an object, so a plain value under the same key
// does not count.
bool describesMatch(const connection_object& tableInfo) {
    return std::ranges::any_of(tableInfo.entries(), [](const connection_object::Entry& entry) {
        return entry.key == key::__MATCH_INFO__ &&
               entry.value.getType() == connection_data_wrapper::__OBJECT__;
    });
}

} // namespace

StartGameController* StartGameController::create(const game_model::GameType* game) {
    return engine::createAndInit<StartGameController>(game);
}

bool StartGameController::init(const game_model::GameType* game) {
    game_ = game;
    // Some games answer "get_table_info" under its own name.
    for (const char* description : {cmd::__TABLE_INFO__, cmd::__GET_TABLE_INFO__})
        command_handlers.add(description, this, &StartGameController::on_table_info);
    setView(ui::load("xml/start_game.xml"));
    ui::onTap(this, "start_click", &StartGameController::on_start);
    ui::setVisible(this, "start_button", false);
    ui::setVisible(this, "text", false);
    return true;
}

void StartGameController::onLinked() {
    // The ancestors can be searched only once this controller is linked, which is why the panel's
    // seat state is not taken in init().
    WatchingSeats::onLinked();
    if (const auto* panel = findAncestor<InGamePanelController>())
        watchSeats(panel->seatState());
}

void StartGameController::decideButton() {
    // For an unblocked host, one taken seat keeps the button hidden and two show it.
    const bool mayStart = seats().isHost() && !startBlocked_ && seats().takenSeats().size() >= fewestPlayers;
    ui::setVisible(this, "start_button", mayStart);
    // A pointer, since a game's record may leave the answer out; null counts as no.
    const bool* byItself = game_model::recordOf(game_).startsByItself;
    if (mayStart && byItself && *byItself)
        on_start();
}

void StartGameController::blockStart() {
    startBlocked_ = true;
    ui::setVisible(this, "start_button", false);
}

void StartGameController::on_table_info(const connection_object& reply) {
    // Cards are already in play, so nobody may start until the match has ended.
    if (describesMatch(reply)) {
        blockStart();
        showNotice();
    }
}

void StartGameController::showNotice() {
    auto* notice = ui::find<engine::Widget>(this, "text");
    notice->setVisible(true);
    // A table that marks a player who only watches in a place of its own, such as a dealer table whose seat
    // takes the corner, has the notice stand on its mark, so that the two read as one and neither covers a
    // seat.
    const auto* panel = findAncestor<InGamePanelController>();
    Controller* table = panel ? panel->table() : nullptr;
    const engine::Node* mark = table ? ui::findOptional(table, "viewing") : nullptr;
    auto* box = dynamic_cast<engine::Layout*>(notice->parent());
    if (!mark || !box)
        return;
    // The mark lies in another part of the tree, so its centre goes through scene coordinates into
    // those of the notice's box.
    const engine::Vec2 centre = box->fromScene(mark->boundsInScene().center());
    engine::Margin& margin = notice->layoutParameter()->margin;
    // Margins place an edge, not the centre. A notice of 120 by 40 around (300, 200) gets left 240
    // and bottom 180.
    margin.left = centre.x - notice->width() / 2;
    margin.bottom = centre.y - notice->height() / 2;
    box->requestLayout();
    ui::refresh();
}

void StartGameController::seatsChanged(const SeatState&, const SeatChange& change) {
    // Start and end return at once, so seat news in the same change cannot bring the button back
    // after a start, or decide twice after an end.
    if (change.matchStarted)
        return on_deal_card();
    if (change.matchEnded)
        return on_new_match();
    // A table that is only being described keeps the button as it is.
    const bool decides =
        change.hostNamed || change.userSeated || change.userLeft || change.playerLeft || change.seatsChanged;
    if (decides && !change.tableDescribed)
        decideButton();
}

void StartGameController::on_deal_card() {
    blockStart();
    // A player with a seat is now in the match; one who only watches keeps the notice.
    if (seats().seated())
        ui::setVisible(this, "text", false);
}

void StartGameController::on_new_match() {
    startBlocked_ = false;
    decideButton();
}

void StartGameController::on_start() {
    if (seats().isHost())
        net::sendToRoom(this, cmd::__GAME__, cmd::__READY__, {{key::__SEAT__, seats().ownSeat()}});
}
