/*
 * Takes one guest through the whole program: login, lobby, room list, two matches with a chat
 * between them, logout and a second login. The steps build on each other, each starting from the
 * screen where the last one ended. The name and the coins are carried along to show that they
 * survive every change of screen.
 */
#include "app/app_utils.h"
#include "lobby/home/lobby_controller.h"
#include "lobby/rooms/choice_room_controller.h"
#include "scenarios/tienlen/table_scenario.h"
#include "screens/core/manage_user_controller.h"
#include "ui/prepared_layouts.h"

namespace test {
namespace {

class WholeRoad : public TableScenario {
protected:
    // Starts from a finished login. The last wait is for a row of the list, since the controller
    // can exist before its rows do, and later taps look for row texts.
    void walkToTheList() {
        ASSERT_TRUE(waitFor<LobbyController>());
        tap("tlmn");
        ASSERT_TRUE(waitFor<ChoiceRoomController>());
        ASSERT_TRUE(waitForText("3 / 4"));
    }

    void leaveTheTable() {
        tap("menu_button");
        stepSeconds(0.2f);
        tap("leave_button");
        ASSERT_TRUE(waitFor<ChoiceRoomController>());
    }
};

TEST_F(WholeRoad, FromStartUpThroughAMatchAndBackInAgain) {
    follow(mienNam, nobody);
    logInAsGuest();
    walkToTheList();
    const std::string guest = account().name;
    const std::int64_t coinsBefore = account().coins;

    tapText("0 / 4");
    sit(0);
    // The first to sit down is the host, who must start the match by hand.
    ASSERT_TRUE(waitFor("start_button", 20));
    tap("start_button");
    playMatch("road");
    std::int64_t coins = account().coins;
    // A match that left the balance as it was would fail here.
    EXPECT_NE(coins, coinsBefore);

    tap("chat_button");
    fill("box", "Cảm ơn cả bàn, hẹn gặp lại!");
    tap("send_button");
    tap("close_chat_button");
    EXPECT_EQ(textOf("current_name"), account().nick + " :");
    EXPECT_EQ(textOf("current_message"), "Cảm ơn cả bàn, hẹn gặp lại!");
    snap("road_chat");

    leaveTheTable();
    ASSERT_TRUE(waitForText(app_utils::getSplitMoney(coins)));

    // The list has the table's layouts built again meanwhile, and the table opened from them plays as before.
    const std::string layout = "xml/game/tien_len_mien_nam.xml";
    stepSeconds(0.5f);
    EXPECT_TRUE(prepared_layouts::waits(layout));
    tapText("0 / 4");
    sit(0);
    // Opening the table uses up the prepared layout, which was still waiting just before.
    EXPECT_FALSE(prepared_layouts::waits(layout));
    ASSERT_TRUE(waitFor("start_button", 20));
    tap("start_button");
    playMatch("road_again");
    // `coins` takes the new balance and the old one is returned: from 1000 to 900,
    // `coinsBeforeAgain` is 1000. The new value is needed again after the second login.
    const std::int64_t coinsBeforeAgain = std::exchange(coins, account().coins);
    EXPECT_NE(coins, coinsBeforeAgain);
    leaveTheTable();
    tap("back_button");
    tap("exit_button");
    stepSeconds(0.2f);
    tap("back_panel/log_out_button");
    ASSERT_TRUE(waitFor<ManageUserController>());

    logInAsGuest();
    walkToTheList();
    EXPECT_EQ(account().name, guest);
    EXPECT_EQ(textOf("lobbybottombar/money"), app_utils::getSplitMoney(coins));
    tap("quickplaytop");
    // Quick play leads to a table but not to a seat, so the player can leave without a match.
    ASSERT_TRUE(waitFor("viewing"));
    leaveTheTable();
}

} // namespace
} // namespace test
