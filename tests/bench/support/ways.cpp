/*
 * Leads the player between the lobby and the games by the names of tiles and buttons. Each way in
 * waits until the screen it opens has its controller, and for the machines also until they have a
 * stake or report themselves ready, so that the next tap meets something that can take it. The
 * ways out wait for the screen to be gone or the one behind it to return. Those that end with
 * `rewindLobby` put the list of games back to its beginning, so that a route recorded next starts
 * where a new client would.
 */
#include "bench/support/ways.h"

#include "app/game_type.h"
#include "games/dice/tai_xiu_controllers.h"
#include "games/slots/minipoker_controller.h"
#include "games/slots/slot_controller.h"
#include "games/slots/xeng_controller.h"
#include "lobby/home/lobby_controller.h"
#include "lobby/rooms/room_list_controller.h"
#include "lobby/slot_chooser/slot_machine_choice_room_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/widgets/scroll_view.h"
#include "support/view/shown.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <stdexcept>

namespace bench::ways {
namespace {

/// The lobby's games are in sight when this far inside its edges.
constexpr float sightMargin = 20;
// Keeps a tile that never comes into sight from looping forever: with two seconds of rest after
// each turn, it is given up after 80 seconds of the player's time.
constexpr int mostTurns = 40;

/// The lobby keeps its place in the list of games, where a new client's starts at the beginning.
void rewindLobby(Player& player) {
    player.waitUntil([] { return test::findShown("tlmn") != nullptr; }, "the lobby's games");
    // Climbs from the tile to the root and resets each scroll view that holds it, so the list
    // needs no name of its own.
    for (engine::Node* above = test::findShown("tlmn"); above; above = above->parent()) {
        if (auto* list = dynamic_cast<engine::ScrollView*>(above))
            list->jumpTo(0);
    }
    player.step();
}

/// The bar's ring of mini games opens and closes by one button, and may close by itself as a game opens or
/// closes: it is opened, or closed, only if it is not so already.
bool ringOpen() {
    // A closed ring is scaled to nothing, and its arms count as shown all the same.
    const engine::Node* board = test::findShown("mini_game_board");
    // A board that is not found counts as closed.
    return board && board->scaleX() > 0.5f;
}

// In the player's time, rounded up to whole strides: one second at a stride of 0.3 takes four
// steps.
void rest(Player& player, float seconds) {
    for (; seconds > 0; seconds -= Player::stride)
        player.step();
}

} // namespace

void bringIntoSight(Player& player, const std::string& tile) {
    player.waitFor<LobbyController>("the lobby");
    // Tiles may be there while the loading view still covers them, so both conditions have to
    // hold.
    player.waitUntil([&] { return !test::findShown("loading_game_view") && test::findShown(tile); },
                     "the games on offer");
    // Looked up anew on each call, as the tile moves with the list. It counts on the tile staying
    // shown after the wait above.
    const auto bounds = [&] { return test::findShown(tile)->boundsInScene(); };
    const float width = engine::mainLoop().visibleSize().width;
    const auto inSight = [&] { return bounds().x >= sightMargin && bounds().maxX() <= width - sightMargin; };
    float notches = -1;
    // A tile right of the middle should move left, and the other way round. With a width of 1000
    // and the tile's centre at 1200, a turn that brings it to 1100 keeps the direction, while one
    // that takes it to 1300 reverses the next turn.
    for (int turn = 0; turn < mostTurns && !inSight(); ++turn) {
        const float before = bounds().center().x;
        const bool rightward = bounds().center().x > width / 2;
        player.turnWheel({width / 2, bounds().center().y}, notches);
        // The list must have come to rest, or the comparison below would measure it halfway.
        rest(player, 2);
        // Which way a notch turns the list is found by trying.
        if ((bounds().center().x < before) != rightward)
            notches = -notches;
    }
    // The loop also ends when its turns run out, so the result is checked once more.
    if (!inSight())
        throw std::runtime_error("The wheel did not bring " + tile + " into sight");
}

void sitAtTable(Player& player, const std::string& tile) {
    bringIntoSight(player, tile);
    player.tap(tile);
    player.waitFor<RoomListController>("the room list");
    player.join(Player::threeBots);
    player.tap("seat_1");
    // The tap only asks for the seat; the step is over when one is reported, where -1 means none.
    player.waitUntil([&] { return player.where().seat >= 0; }, "a seat");
}

void openDearestSlotMachine(Player& player) {
    player.waitFor<LobbyController>("the lobby");
    player.tap("jackpot_button");
    player.waitFor<SlotMachineChoiceRoomController>("the slot chooser");
    chooseDearestSlotMachine(player);
}

void chooseDearestSlotMachine(Player& player) {
    // The page with index 1 is taken as the dearest. Null is returned while the chooser has no
    // second page.
    const auto dearest = [&]() -> engine::Node* {
        auto* pages = dynamic_cast<CustomUIPageView*>(
            ui::findOptional(player.controller<SlotMachineChoiceRoomController>(), "slot_layout"));
        return pages && pages->pageCount() > 1 ? pages->children().at(1).get() : nullptr;
    };
    player.tap(dearest, "the dearest machine");
    const auto machine = [&] { return player.controller<SlotController>(); };
    // The controller alone is not enough: the machine counts as open once its current bet is above
    // zero.
    player.waitUntil([&] { return machine() && machine()->getBetCurrent() > 0; }, "the slot machine");
}

void openXeng(Player& player) {
    player.tap("hover");
    player.tap(
        [] {
            // The arms carry the id of their game as a tag, so Xèng is found by that instead of by
            // a name.
            engine::Node* ring = test::findShown("buttons_mini_game");
            return ring ? ring->childTagged(game_model::GameType::__XENG__.id) : nullptr;
        },
        "Xèng on the ring");
    player.waitUntil(
        [&] {
            const auto* machine = player.controller<XengController>();
            return machine && machine->stake() > 0;
        },
        "the Xèng table");
}

void openRing(Player& player, const std::string& arm) {
    // The ring may still be moving by itself. The rest lets it finish, because a button pressed on
    // a wrong reading would close an open ring.
    rest(player, 1);
    if (!ringOpen())
        player.tap("mini_game_button");
    player.tap(arm);
}

void closeRing(Player& player) {
    rest(player, 1);
    if (ringOpen())
        player.tap("mini_game_button");
}

void openTaiXiuRoom(Player& player) {
    bringIntoSight(player, "taixiu");
    player.tap("taixiu");
    player.waitFor<TaiXiu_Controller>("Tài xỉu's room");
}

void openMiniPoker(Player& player) {
    player.waitFor<LobbyController>("the lobby");
    openRing(player, "mini_poker_arm");
    const auto machine = [&] { return player.controller<MinipokerController>(); };
    const auto lesson = [] { return test::findShown("tutorial_layout"); };
    // Either sign will do here, the table being ready or the lesson showing, because the lesson
    // has to be tapped away first. Later lines use `machine()` without a check and rely on this
    // wait for it.
    player.waitUntil([&] { return machine() && (machine()->ready() || lesson()); }, "the mini poker");
    if (lesson()) {
        // It takes taps once it has been seen for a while.
        rest(player, 3);
        player.tap("tutorial_layout");
    }
    // Passes at once if there was no lesson; otherwise the lesson must have gone as well.
    player.waitUntil([&] { return machine()->ready() && !lesson(); }, "the mini poker's table");
}

void leaveTable(Player& player) {
    player.leaveTable();
    player.leaveRoomList();
    rewindLobby(player);
}

void leaveTaiXiuRoom(Player& player) {
    player.tap("back_button");
    player.waitFor<LobbyController>("the lobby again");
    rewindLobby(player);
}

void closeXeng(Player& player) {
    player.tap("exit");
    player.waitUntil([&] { return !player.controller<XengController>(); }, "Xèng to close");
}

// Two screens back, from the machine to the chooser and then to the lobby. The list of games stays
// where it is; `leaveSlotMachine` adds the rewind.
void closeSlotMachine(Player& player) {
    player.tap("exit");
    player.waitFor<SlotMachineChoiceRoomController>("the slot chooser again");
    player.tap("back_button");
    player.waitFor<LobbyController>("the lobby again");
}

void leaveSlotMachine(Player& player) {
    // Needs an open slot machine, as the controller is used without a check. The exit is tapped
    // only once the machine shows its lines.
    player.waitUntil([&] { return player.controller<SlotController>()->state() == SHOW_LINES; }, "the lines");
    closeSlotMachine(player);
    rewindLobby(player);
}

void leaveMiniPoker(Player& player) {
    player.tap("close_button");
    player.waitUntil([&] { return !player.controller<MinipokerController>(); }, "the mini poker to close");
    // `openMiniPoker` came in through the ring, which may still be open. It did not scroll the
    // list of games, so there is nothing to rewind.
    closeRing(player);
}

} // namespace bench::ways
