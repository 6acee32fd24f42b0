/*
 * Checks the room list where coins and chips meet: each tab must show its own tables and its own
 * balance, also after a reload or a filter. Tables are added to the practice hall first and picked
 * out again as the last rows of a column. A second test follows the player from the room choice to
 * a table and back, and watches the membership of the lobby room on the way.
 */
#include "app/app_configuration.h"
#include "lobby/home/lobby_controller.h"
#include "lobby/rooms/new_choice_room_controller.h"
#include "net/connection_controller.h"
#include "scenarios/rooms/room_scenario.h"
#include "ui/view.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class CoinAndChipList : public RoomScenario {
protected:
    /// The rows of the tables that a test adds, after the practice server's own.
    Texts added(std::string_view key, size_t count) const {
        const Texts all = column(key);
        // The count is cut to the rows there are, since stepping back past the beginning would be
        // undefined. Missing rows then show up as a failed match.
        return Texts(all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
    }
};

TEST_F(CoinAndChipList, EachTabKeepsItsTablesAndBalance) {
    // Tables of their own beside the practice server's usual ones, whose numbers are below 70.
    const GameType* game = &GameType::__BLACKJACK__;
    hall().addTable({.gameId = game->id, .number = 71, .fee = 100, .bots = 2});
    hall().addTable({.gameId = game->id, .number = 72, .fee = 500, .chips = true, .bots = 1});
    hall().addTable({.gameId = game->id, .number = 73, .fee = 2000, .chips = true});
    hall().addTable({.gameId = game->id, .number = 74, .fee = 5000, .bots = 3});
    openList(game);
    // The two balances differ, so that a mix-up of the tabs would be seen. The screen learns of
    // them through the reload.
    account().coins = 3'050'000;
    account().chips = 50'000;
    tap("reload_button");
    settle();
    EXPECT_THAT(added("title", 2), ElementsAre("71", "74"));
    EXPECT_THAT(added("bet", 2), ElementsAre("100", "5K"));
    // The least money is ten times the fee: 100 gives 1K and 5000 gives 50K.
    EXPECT_THAT(added("min", 2), ElementsAre("1K", "50K"));
    snap("rooms_coins");

    tap("chip_tab");
    settle();
    EXPECT_EQ(textOf("lobbybottombar/money"), "50,000");
    // Only the coins change while the chip tab is open, so the main balance has to stay and the
    // other one has to follow.
    account().coins = 3'060'000;
    tap("reload_button");
    settle();
    EXPECT_EQ(textOf("lobbybottombar/money"), "50,000");
    EXPECT_EQ(textOf("lobbybottombar/free_chip_money"), "3,060,000");
    EXPECT_THAT(added("title", 2), ElementsAre("72", "73"));
    EXPECT_TRUE(shows("choose_chip_2"));
    EXPECT_FALSE(shows("choose_coin_2"));
    snap("rooms_chips");

    // Hides tables where nobody sits. Table 73 was added without bots, so 72 is left.
    tap("table/min");
    EXPECT_THAT(added("title", 1), ElementsAre("72"));
    EXPECT_THAT(column("title"), testing::Not(testing::Contains("73")));
    // The server's choice is a coin table.
    tap("quickplaytop");
    settle();
    // A table in the other currency must not be joined from the chip tab.
    EXPECT_FALSE(hall().tableOf(session()));

    tap("coin_tab");
    settle();
    EXPECT_THAT(added("title", 2), ElementsAre("71", "74"));
    EXPECT_EQ(textOf("lobbybottombar/money"), "3,060,000");
}

TEST_F(CoinAndChipList, JoiningLeavesTheLobbyRoomAndAsksForTheTableOnce) {
    openList();
    ui::swapScreen(controller<RoomListController>(), NewChoiceRoom_Controller::create(mienNam));
    settle();
    enter(threeBots);
    EXPECT_FALSE(ConnectionController::getInstance()->hasJoined(app_configuration::__LOBBY_ROOM__));
    // Entering a table may ask for its state once only, even though the room choice was swapped in
    // for the list before.
    EXPECT_THAT(requests("game.get_table_info"), SizeIs(1));
    EXPECT_EQ(textOf("game_name"), "");
    EXPECT_FALSE(logged("JOIN_GAME_"));
    sit(0);

    chooseFromMenu("leave_button");
    tap("back_button");
    settle();
    // Leaving the table and going back must end in the lobby room again, which the join had left.
    EXPECT_TRUE(ConnectionController::getInstance()->hasJoined(app_configuration::__LOBBY_ROOM__));
}

} // namespace
} // namespace test
