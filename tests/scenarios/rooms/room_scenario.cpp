/*
 * Takes a simulated player from login through a game's room list to a table and a seat, and works
 * the menu and launcher there. The steps lean on each other: entering opens the list if none is
 * showing and taps a row, sitting needs a table already entered, and announcing needs a session
 * that the hall has at a table. Steps that settle let replies and animations finish, so a scenario
 * can read the screen right after them.
 */
#include "scenarios/rooms/room_scenario.h"

#include "app/navigation.h"
#include "lobby/home/lobby_controller.h"
#include "table/common_game_card_controller.h"
#include "table/floating_game.h"
#include "ui/view.h"

#include <algorithm>

namespace test {

void RoomScenario::openList(const GameType* game) {
    // Without a lobby the player is logged in first; with one, the present session goes on, so
    // several lists can be opened in turn.
    if (!root() || !controller<LobbyController>()) {
        server().accounts().add("lanchi", "matkhau1").nick = ownNick;
        logIn("lanchi", "matkhau1");
        ASSERT_TRUE(waitFor<LobbyController>());
        step(10);
    }
    navigation::showRoomList(controller<LobbyController>(), game);
    settle();
}

void RoomScenario::settle() {
    stepSeconds(0.5f);
}

std::vector<engine::Node*> RoomScenario::rows() const {
    const auto& children = ui::find(controller<RoomListController>(), "table/itemlist")->children();
    std::vector<engine::Node*> rows(children.begin(), children.end());
    // Greatest y first is top row first, because y grows upward; the order of the children is not
    // relied on.
    std::ranges::sort(rows, std::greater{}, [](const engine::Node* row) { return row->position().y; });
    return rows;
}

RoomScenario::Texts RoomScenario::column(std::string_view key) const {
    Texts texts;
    for (engine::Node* row : rows())
        texts.push_back(ui::text(row, key));
    return texts;
}

void RoomScenario::tapRow(int number) {
    for (engine::Node* row : rows()) {
        if (ui::text(row, "title") == std::to_string(number)) {
            scrollIntoView(row);
            tap(row);
            return settle();
        }
    }
    // Non-fatal, so the caller carries on; entering then fails on its own check that a table is
    // showing.
    ADD_FAILURE() << "No row shows table " << number;
}

void RoomScenario::enter(int number) {
    // A list that is already open is used as it is, so after opening another game's list this
    // enters that game's table. Otherwise the default game's list is opened.
    if (!root() || !listedGame())
        openList();
    tapRow(number);
    ASSERT_TRUE(atTable());
}

void RoomScenario::sit(int seat) {
    tap(seatHolder(seat));
    // Asks the server's hall, not the client, and needs the session to be at a table there.
    const auto seated = [&] { return hall().tableOf(session())->seatOf(session()) == seat; };
    // A table of stacks first asks how much to bring, and the middle of the range will do.
    ASSERT_TRUE(stepUntil([&] { return seated() || shows("joinBoard_ok"); }));
    if (!seated())
        tap("joinBoard_ok");
    ASSERT_TRUE(stepUntil(seated));
    settle();
}

std::string RoomScenario::seatHolder(int seat) const {
    // Most tables count their holders from 1; some from 0. The table knows whose each is.
    if (const auto* table = controller<CommonGameCardController>()) {
        // Going up to seat + 1 covers both ways of counting: for seat 2 it tries seat_0 to seat_3,
        // and the table's answer for each node decides. Without such a table the count from 1 is
        // assumed, which gives seat_3.
        for (int number = 0; number <= seat + 1; ++number) {
            const std::string name = "seat_" + std::to_string(number);
            const engine::Node* holder = ui::findOptional(table, name);
            if (const auto* relevance = holder ? table->get_relevance(holder) : nullptr;
                relevance && relevance->id == seat)
                return name;
        }
    }
    return "seat_" + std::to_string(seat + 1);
}

void RoomScenario::openFromLauncher(int gameId) {
    tap("hover");
    settle();
    tap(find("buttons_mini_game")->childTagged(gameId));
    settle();
}

std::vector<Controller*> RoomScenario::floatingGames() const {
    std::vector<Controller*> games;
    __mini_game_get(root(), games);
    return games;
}

void RoomScenario::chooseFromMenu(std::string_view button) {
    tap("menu_button");
    stepSeconds(0.2f);
    tap(button);
    settle();
}

void RoomScenario::announce(const std::string& command, kit::Object params) {
    push(command, std::move(params), &hall().tableOf(session())->room());
}

// Null means that no room list is open, which entering a table relies on.
const game_model::GameType* RoomScenario::listedGame() const {
    const auto* list = controller<RoomListController>();
    return list ? list->gameType() : nullptr;
}

bool RoomScenario::fitsScreen(const engine::Node* node) const {
    const engine::Rect box = node->boundsInScene();
    // Touching an edge still fits: a box from 700 to 800 lies on a screen 800 wide.
    return box.x >= 0 && box.y >= 0 && box.maxX() <= visibleSize().width &&
           box.maxY() <= visibleSize().height;
}

} // namespace test
