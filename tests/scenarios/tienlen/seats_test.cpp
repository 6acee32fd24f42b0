/*
 * Follows a player into and out of the seats of a table: watching, sitting down, being refused,
 * being removed and leaving. Some tests let the practice server run its course through `dealer()`,
 * while others use `announce` to put a single message before the table and look at what the screen
 * makes of it. Seats are numbered from 0 but their views from 1, so seat 0 belongs to `seat_1`. A
 * player without a seat is recognised by the `viewing` mark.
 */
#include "scenarios/tienlen/table_scenario.h"

#include "app/user_cache.h"
#include "lobby/table_shell/in_game_panel_controller.h"
#include "lobby/table_shell/start_game_controller.h"
#include "net/requests.h"
#include "practice_server/tienlen/bot.h"
#include "screens/core/toast_controller.h"
#include "support/base/card_text.h"
#include "table/clock_waiting_controller.h"
#include "table/player_controller.h"
#include "table/text_number.h"
#include "ui/view.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Seats = TableScenario;

// The capture `turn` is read once, when the lambda is made, so the first wait ends as soon as the
// turn passes to another seat. Only then can the turn ring on the screen be compared with the
// server.
TEST_F(Seats, AWatcherSeesARunningMatchAndJoinsTheNext) {
    enter(demLa, underWay);
    // Whose turn it is, a newcomer learns only with the next one.
    ASSERT_TRUE(stepUntil([&, turn = dealer().match()->turn()] { return dealer().match()->turn() != turn; }));
    stepSeconds(0.2f);
    expectScreenAgreesWithServer();
    EXPECT_FALSE(shows("button_danh"));
    snap("table_watching");
    // The toast that greets a watcher covers none of the players.
    const engine::Rect toast = ui::find(ToastController::getInstance(), "container")->boundsInScene();
    // An empty seat gives a null player and has nothing for the toast to cover.
    for (int seat = 0; seat < tldl_namespace::seatCount; ++seat) {
        if (const PlayerController* player = table().playerAt(seat))
            EXPECT_FALSE(toast.overlaps(player->getView()->boundsInScene())) << seat;
    }

    sit(dealer().freeSeats().back());
    // The mark goes as soon as the seat is taken, although the match under way is still played
    // without the newcomer.
    EXPECT_FALSE(shows("viewing"));
    EXPECT_EQ(game_model::__user_cache__->user_id, "lanchi");
    ASSERT_TRUE(waitFor("summary", 300));
    snap("table_watching_result");
    ASSERT_TRUE(waitFor("begin_text"));
    stepSeconds(1.2f);
    const auto* countdown = static_cast<TextNumber*>(controller<ClockWaitingController>()->getView());
    EXPECT_EQ(countdown->getText(), "14");
    EXPECT_TRUE(heard("dem_gio"));
    savePicture("table_countdown");
    // `playMatch` takes any match it finds for the new one, so it is called only after the
    // countdown to the next deal has begun.
    playMatch();
}

TEST_F(Seats, TheCountdownGoesOnThroughASitDownAndEndsWithTheDeal) {
    enter(mienNam, threeBots);
    ASSERT_TRUE(waitFor("begin_text"));
    stepSeconds(6);
    sit(0);
    stepSeconds(0.5f);
    const auto* countdown = static_cast<TextNumber*>(controller<ClockWaitingController>()->getView());
    // `dealDue` is empty when no deal is planned, so it is checked before it is dereferenced.
    ASSERT_TRUE(countdown->visible() && dealer().dealDue());
    const double left = *dealer().dealDue() - server().now();
    EXPECT_NEAR(std::stod(countdown->getText()), left, 1);
    // With 8 seconds left, 7.5 must pass without a match. The clock then still reads 1, as it
    // rounds up, and the deal has to come within the following second.
    EXPECT_FALSE(stepUntil([&] { return dealer().match() != nullptr; }, static_cast<float>(left) - 0.5f));
    EXPECT_EQ(countdown->getText(), "1");
    EXPECT_TRUE(stepUntil([&] { return dealer().match() != nullptr; }, 1));
}

TEST_F(Seats, SittingDownTurnsTheTable) {
    choose(mienNam, nobody);
    dealer().setBots(0);
    enter();
    EXPECT_THAT(toast(), HasSubstr("ghế trống"));
    snap("table_empty");
    // Both places are noted before sitting down, since the views move afterwards. Taking seat 3
    // turns the table by one place: seat 3 goes to the bottom, where seat 0 was, and seat 0 goes
    // to where seat 1 was.
    const engine::Vec2 bottom = find("seat_1")->position();
    const engine::Vec2 right = find("seat_2")->position();

    sit(3);
    stepSeconds(1);
    EXPECT_LT(engine::distance(playerView(3)->position(), bottom), 20);
    EXPECT_EQ(find("seat_1")->position(), right);
    // Once the player sits, an empty seat offers an invitation instead of a place, and the
    // player's own `seat_4` is no longer shown as empty.
    EXPECT_TRUE(shows("seat_1/invite") && !shows("seat_1/seat") && !shows("seat_4"));
    EXPECT_TRUE(ui::find(playerView(3), "host_flag")->visible());
    EXPECT_TRUE(heard("bat_dau_game"));

    dealer().setBots(2);
    ASSERT_TRUE(stepUntil([&] { return dealer().players().size() == 3; }, 20));
    stepSeconds(1);
    EXPECT_FALSE(shows("begin_text")) << "the host starts the match";
    snap("table_hosting");
}

TEST_F(Seats, ARefusedSeatLeavesThePlayerWatching) {
    enter(demLa, threeBots);
    // Five coins are too few for this table, so the tap ends in a toast. The refusal announced
    // afterwards must leave the player watching and the seat still on offer.
    account().coins = 5;
    tap("seat_1");
    EXPECT_THAT(toast(), HasSubstr("không đủ tiền"));
    announce("player_seat", {{"can_seat", 0}});
    EXPECT_TRUE(shows("viewing") && shows("seat_1/seat"));
}

TEST_F(Seats, LosingTheSeatTakesTheHandAwayAndSaysWhy) {
    startWith(demLa, "3s");
    // The card is raised first so that there is a selection to lose. It must be gone at the end
    // along with the hand and the play button.
    tapCards("3s");
    // A refused request to leave changes nothing but the toast; the seat is lost only with
    // `player_leave` below.
    announce("request_leave", {{"permit", 0}});
    EXPECT_THAT(toast(), HasSubstr("chưa thể rời bàn"));
    announce("player_leave", {{"seat", 0}, {"reason", 4}});
    stepSeconds(0.5f);
    EXPECT_THAT(toast(), HasSubstr("không còn đủ tiền"));
    EXPECT_TRUE(shows("viewing") && shows("seat_1/seat"));
    EXPECT_FALSE(shows("button_danh") || cardView(card_text::card("3s"))->visible());
    EXPECT_TRUE(table().getSelection().empty());
}

TEST_F(Seats, TheWatchingMarkShowsExactlyWhileThePlayerStands) {
    // Holding back `table_info` keeps the table undescribed, so the mark can be checked in that
    // state too. It is restored before `settle`, which lets the description arrive.
    server().tap().hold("table_info");
    enter(demLa, threeBots);
    EXPECT_TRUE(shows("viewing")) << "before the table has been described";
    server().tap().restore("table_info");
    settle();
    EXPECT_TRUE(shows("viewing"));
    const int seat = dealer().freeSeats().front();
    sit(seat);
    EXPECT_FALSE(shows("viewing"));
    // The shell around the table reads the table's own record of the seats.
    for (const auto& seats :
         {controller<InGamePanelController>()->seatState(), controller<StartGameController>()->seatState(),
          controller<HostManagementController>()->seatState()})
        EXPECT_EQ(seats, table().seatState());
    // The description is asked for a second time while the player sits, because handling it anew
    // must not turn the player back into a watcher.
    net::sendToRoom(&table(), cmd::__GAME__, cmd::__GET_TABLE_INFO__);
    settle();
    EXPECT_FALSE(shows("viewing")) << "a table described again still has the player";

    chooseFromMenu("stand_button");
    EXPECT_TRUE(shows("viewing"));
    sit(seat);
    // Being removed by the server ends like standing up from the menu: the player stays at the
    // table and watches.
    announce("player_leave", {{"seat", seat}, {"reason", 9}});
    EXPECT_TRUE(atTable() && shows("viewing"));
}

TEST_F(Seats, NewMoneyOutlastsTheNextArrival) {
    enter(demLa, threeBots);
    // Three billion does not fit a signed 32-bit number, hence the explicit 64-bit values.
    announce("update_money",
             {{"seat", 1}, {"new_money", std::int64_t{3'000'000'000}}, {"delta_money", std::int64_t{-8000}}});
    announce("update_money",
             {{"seat", 2}, {"new_money", std::int64_t{5000}}, {"delta_money", std::int64_t{0}}});
    announce("new_level", {{"seat", 3}, {"new_level", 12}});
    // The change of 0 at seat 2 shows no amount, so the one for seat 1 stands alone.
    EXPECT_THAT(amounts(), ElementsAre("- 8000"));
    announce("new_player", {{"player_seat", 0},
                            {"user_id", "hoa"},
                            {"name", "Nguyễn Thị Hòa"},
                            {"player_money", std::int64_t{0}},
                            {"host_id", 1}});
    // The arrival at seat 0 must not put back the balances that seats 1 and 2 had before the
    // updates.
    EXPECT_EQ(ui::text(playerView(1), "money"), "3B");
    EXPECT_EQ(ui::text(playerView(2), "money"), "5K");
    EXPECT_EQ(ui::text(playerView(0), "name"), "Nguyễn Thị..");
    stepSeconds(0.6f);
    savePicture("table_level_up");
}

TEST_F(Seats, ATableForTwoUsesTheSeatsThatFaceEachOther) {
    enter(mienNam, forTwo);
    // With two places in use, only `seat_1` and `seat_3` remain, which lie opposite each other.
    EXPECT_FALSE(shows("seat_2") || shows("seat_4"));
    sit(dealer().freeSeats().front());
    playMatch("two_seats");
}

TEST_F(Seats, TwoPeoplePlayEachOther) {
    choose(demLa, nobody);
    dealer().setBots(0);
    const int room = dealer().room().id();
    // The second person is a bare client with no screen. It has joined the room and asked for seat
    // 1 before the player's screen enters, and it must report ready before a match can be
    // expected.
    Peer& other = line().logIn("minh");
    other.client.joinRoom(dealer().room().name());
    line().settle();
    other.client.sendExtension("game.get_table_info", {}, room);
    other.client.sendExtension("game.player_seat", {{"seat", 1}}, room);
    enter();
    sit(2);
    other.client.sendExtension("game.ready", {}, room);
    // The callback holds references to `other` and `room`, so it may be called only while this
    // test runs. A missing move means a pass.
    otherPlayersMove = [&](const std::optional<practice::tienlen::Play>& move) {
        if (move)
            other.client.sendExtension("game.fight", {{"seat", 1}, {"cards", move->cards}}, room);
        else
            other.client.sendExtension("game.skip", {{"seat", 1}}, room);
    };
    playMatch();
    // The peer must hear of the end just once, and of as many plays as were requested.
    EXPECT_EQ(other.replies("finish_match").size(), 1u);
    EXPECT_EQ(other.replies("fight").size(), requests("game.fight").size());
}

TEST_F(Seats, LeavingInTheMiddleOfTheResultsOpensThatGamesRoomList) {
    // Four twos win by the deal, so the summary comes with no move made.
    startWith(sam, "2s 2c 2d 2h");
    ASSERT_TRUE(waitFor("summary"));
    chooseFromMenu("leave_button");
    EXPECT_EQ(listedGame(), sam);
    // The wait gives anything the results had still planned time to run; none of it may bring back
    // the table or the summary.
    stepSeconds(10);
    EXPECT_FALSE(controller<TienLenTable>() || shows("summary"));
}

TEST_F(Seats, BadNumbersFromTheServerAreDropped) {
    startWith(demLa, "3s");
    // The hand is noted before the bad messages, to show at the end that none of them touched it.
    const std::string hand = shownHand();
    for (const char* warning :
         {"no seat 4", "no seat -3", "Dropped card 52", "Dropped card -1", "second player"})
        expectWarning(warning);
    const auto player = [](int seat, const char* id) {
        return kit::Object{{"player_seat", seat}, {"user_id", id}, {"name", id}, {"host_id", 1}};
    };
    // Seats run from 0 to 3 and cards from 0 to 51, so 4, -3, 52 and -1 lie just or well outside.
    announce("new_player", player(4, "x"));
    announce("fight", {{"can_fight", 1}, {"player_fight", -3}, {"cards", Cards{1}}});
    announce("fight", {{"can_fight", 1}, {"player_fight", 1}, {"cards", Cards{52, -1}}});
    // Seat 3 is really vacated, which leaves three players. The newcomer for seat 2 finds it taken
    // and is dropped, so the count below stays at three.
    announce("player_leave", {{"seat", 3}, {"reason", 5}});
    announce("new_player", player(2, "y"));
    // One set of fields serves all five commands: whether a command reads `seat`, `id` or
    // `fight_turn`, it finds 99.
    for (const char* command : {"fight_turn", "skip", "new_level", "update_money", "player_leave"})
        announce(command, {{"seat", 99}, {"id", 99}, {"fight_turn", 99}, {"can_skip", 1}});
    EXPECT_EQ(table().getTableData().seated.size(), 3u);
    EXPECT_EQ(shownHand(), hand);
    // Seat 1 played only cards that do not exist, so its count must not go down.
    EXPECT_EQ(badgeAt(1), "13");
}

} // namespace
} // namespace test
