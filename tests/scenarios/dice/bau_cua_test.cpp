/*
 * Plays the dice game through its buttons against the practice server and compares three views of
 * each step: the stakes on the cells, the requests that went out and the room's own books. Stakes
 * first gather on the client and reach the server only on confirmation, separately for coins and
 * for free chips. The tests choose the dice themselves and count time from that roll, so they can
 * check the shake, the reveal, the payout and the clearing one by one. Other tests feed the client
 * late, repeated or damaged messages. The last one opens the board over a card table.
 */
#include "app/app_utils.h"
#include "app/user_cache.h"
#include "games/dice/bau_cua_board.h"
#include "games/dice/tai_xiu_controllers.h"
#include "practice_server/dice/bau_cua_room.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "scenarios/rooms/room_scenario.h"
#include "ui/view.h"

#include <fmt/core.h>

namespace {

using practice::BauCuaRoom;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Board = TomCuaCaController;
using Stakes = BauCuaRoom::Stakes;

// The order matters: a symbol's number is its die value in the messages, its place in the stakes
// and the N of its item_N cell.
enum Symbol { bau, tom, cua, ca, ga, nai };

/// From the shake to the dice showing, to the settlement, to the win line, and to the bowl going away.
constexpr float revealSeconds = 1.9f;
// Built on the room's own settling time, so the check moves along when that changes.
constexpr float winLineSeconds = BauCuaRoom::settleSeconds + 3.1f;
constexpr float clearedSeconds = 9;

// The roll and the waiting after it go together: roll notes the server's time, and stepToAfterRoll
// measures from it.
class BauCua : public test::LobbyScenario {
protected:
    BauCuaRoom& room() { return *server().find<BauCuaRoom>(); }
    // Null once the board is closed, which the tests use to see that it has gone.
    Board* board() { return controller<Board>(); }

    void open() {
        enter();
        tapAndSettle("mini_game_button");
        tapAndSettle("bau_cua_arm");
        ASSERT_TRUE(waitFor<Board>());
        settle();
    }
    /// The cells' own stakes, as shown, on the board of that suffix.
    std::vector<std::string> ownStakes(const std::string& suffix = "") {
        // The texts are shortened, such as "2K" for 2,000. The suffix "_free" reads the board of
        // free chips, whose nodes are named alike.
        std::vector<std::string> shown;
        for (int symbol = 0; symbol < Board::symbolCount; ++symbol)
            shown.push_back(textOf(fmt::format("item_{}{}/user_money", symbol, suffix)));
        return shown;
    }
    std::string status(const std::string& suffix = "") { return textOf("status" + suffix + "/text"); }
    static std::string text(std::string_view key) { return Scenario::text("tomcuaca", key); }
    void roll(BauCuaRoom::Dice dice) {
        // The room rolls first and the time is noted right after, with no step in between.
        room().roll(dice);
        rolledAt_ = server().now();
    }
    /// Lets the time run until that long after the last roll.
    void stepToAfterRoll(float seconds) {
        // Only the time still missing is stepped, so the targets of several calls do not add up:
        // after a stop at 0.6, a call with 1.9 steps 1.3 seconds. The targets must therefore grow.
        stepSeconds(seconds - static_cast<float>(server().now() - rolledAt_));
    }
    std::vector<std::int64_t> lastBet() {
        const auto sent = requests("baucua.baucua_bet");
        // Empty when no bet was sent, so a comparison fails cleanly instead of reading past the
        // end.
        return sent.empty() ? std::vector<std::int64_t>{}
                            : *sent.back().get<std::vector<std::int64_t>>("bets");
    }
    void expectBalancesOfTheServer() {
        // The same two balances are checked wherever they are kept: the board's texts, the user
        // cache, the board's own state and the bar of the lobby.
        EXPECT_EQ(ui::text(board(), "user_money"), app_utils::getSplitMoney(account().coins));
        EXPECT_EQ(ui::text(board(), "user_money_free"), app_utils::getSplitMoney(account().chips));
        EXPECT_EQ(game_model::__user_cache__->money, account().coins);
        EXPECT_EQ(game_model::__user_cache__->free_chip_money, account().chips);
        EXPECT_EQ(board()->board(Board::coins).balance, account().coins);
        EXPECT_EQ(board()->board(Board::freeChips).balance, account().chips);
        // The bar beneath shows the same.
        EXPECT_EQ(textOf("money"), app_utils::getSplitMoney(account().coins));
        EXPECT_EQ(textOf("free_chip_money"), app_utils::getSplitMoney(account().chips));
    }

private:
    // Seconds on the server's clock, set by roll.
    double rolledAt_ = 0;
};

TEST_F(BauCua, StakesCoinsOnSeveralSymbolsAndIsPaidForEachDieAsTheServerPays) {
    open();
    EXPECT_EQ(board()->state(), Board::betting);
    EXPECT_EQ(status(), text("START"));
    EXPECT_EQ(textOf("order"), fmt::format("#{}", room().match()));
    EXPECT_EQ(textOf("coin_button_1/value"), "1K");
    const std::int64_t start = account().coins;

    // Two taps of 1,000 on the gourd and one of 5,000 on the crab add up to 2K and 5K. So far they
    // are only on the client, and no request has gone out.
    tap("coin_button_1");
    tap("item_0");
    tap("item_0");
    tap("coin_button_2");
    tap("item_2");
    EXPECT_EQ(status(), text("CONFIRM"));
    EXPECT_THAT(ownStakes(), ElementsAre("2K", "0", "5K", "0", "0", "0"));
    EXPECT_THAT(requests("baucua.baucua_bet"), IsEmpty());
    snap("bau_cua_betting");

    tapAndSettle("confirm_button");
    EXPECT_THAT(lastBet(), ElementsAre(2'000, 0, 5'000, 0, 0, 0));
    EXPECT_EQ(status(), text("BET_SUCCESS"));
    EXPECT_EQ(room().stakesOf(account().name, BauCuaRoom::coins), (Stakes{2'000, 0, 5'000, 0, 0, 0}));
    // The money leaves the account when the bet is accepted, not when the dice fall: 2,000 and
    // 5,000 make 7,000.
    EXPECT_EQ(account().coins, start - 7'000);
    expectBalancesOfTheServer();
    // Everybody's stakes, the player's among them.
    for (int symbol = 0; symbol < Board::symbolCount; ++symbol)
        EXPECT_EQ(textOf(fmt::format("item_{}/total_money", symbol)),
                  app_utils::checkDisplayMoney(room().totals(BauCuaRoom::coins)[symbol]));

    // Two gourds and a crab: the gourd's stake comes back three times, the crab's twice.
    roll({bau, bau, cua});
    // The lid shakes clear of the match number above it.
    const engine::Rect order = find("order")->parent()->boundsInScene();
    // The lid moves during the shake, so its place is sampled every fiftieth of a second; a single
    // look could miss the moment when it swings highest.
    for (float at = 0.05f; at < 0.6f; at += 0.02f) {
        stepToAfterRoll(at);
        ASSERT_TRUE(shows("bowl/bowl")) << at;
        EXPECT_FALSE(find("bowl/bowl")->boundsInScene().overlaps(order)) << at;
    }
    stepToAfterRoll(0.6f);
    EXPECT_EQ(board()->state(), Board::result);
    EXPECT_EQ(textOf("time/time"), "00:00");
    EXPECT_TRUE(shows("bowl"));
    snap("bau_cua_shake");
    stepToAfterRoll(revealSeconds);
    // Two of the three dice show the gourd, so its cell is marked x2. The crab came once and gets
    // the border only.
    EXPECT_TRUE(shows("item_0/x2"));
    EXPECT_FALSE(shows("item_0/x3"));
    EXPECT_TRUE(shows("item_0/border"));
    EXPECT_TRUE(shows("item_2/border"));
    EXPECT_FALSE(shows("item_2/x2"));
    EXPECT_FALSE(shows("item_1/border"));
    // A symbol that did not come up is dimmed to 100, while a winner stays fully opaque at 255.
    EXPECT_EQ(find("item_1")->opacity(), 100);
    EXPECT_EQ(find("item_0")->opacity(), 255);
    snap("bau_cua_reveal");
    // The lid slides aside within the window.
    stepToAfterRoll(revealSeconds + 0.6f);
    const engine::Rect window = find("mini_main")->boundsInScene();
    const engine::Rect lid = find("bowl/bowl")->boundsInScene();
    EXPECT_GT(lid.x, window.x + 4);
    EXPECT_GT(lid.y, window.y + 4);
    EXPECT_FALSE(lid.overlaps(order));

    stepToAfterRoll(winLineSeconds);
    // The gourd pays 2,000 x 3 = 6,000 and the crab 5,000 x 2 = 10,000. The line names the 16,000
    // paid out, not the gain of 9,000 after the stakes.
    EXPECT_EQ(account().coins, start - 7'000 + 6'000 + 10'000);
    EXPECT_EQ(status(), text("YOU_WIN") + " 16,000");
    expectBalancesOfTheServer();
    stepToAfterRoll(clearedSeconds);
    // The bowl and the borders go first. The x2 mark stays until the next match opens.
    EXPECT_FALSE(shows("bowl"));
    EXPECT_FALSE(shows("item_0/border"));
    EXPECT_TRUE(shows("item_0/x2"));
    // The newest match stands first in the history, its three dice in the order they were rolled.
    EXPECT_EQ(board()->history()[0], bau);
    EXPECT_EQ(board()->history()[2], cua);

    // The next match clears the stakes and the marks.
    stepToAfterRoll(BauCuaRoom::resultSeconds + 0.2f);
    EXPECT_EQ(board()->state(), Board::betting);
    EXPECT_THAT(ownStakes(), ElementsAre("0", "0", "0", "0", "0", "0"));
    EXPECT_FALSE(shows("item_0/x2"));
    EXPECT_EQ(status(), text("START"));
}

TEST_F(BauCua, PlaysFreeChipsOnTheirOwnBoardAndKeepsConfirmedStakesAfterARefusal) {
    open();
    // This coin stake is left unconfirmed on purpose, to see that the other board neither sends
    // nor loses it.
    tap("coin_button_1");
    tap("item_5");
    tapAndSettle("chips_tab");
    EXPECT_FALSE(board()->showsCoins());
    EXPECT_TRUE(shows("game_center_free"));
    EXPECT_FALSE(shows("game_center"));
    EXPECT_EQ(status("_free"), text("START"));
    const std::int64_t chips = account().chips;

    tap("coin_button_3_free");
    tap("item_1_free");
    tapAndSettle("confirm_button_free");
    // One request only: confirming the chips must not carry the waiting coin stake along.
    EXPECT_THAT(requests("baucua.baucua_bet"), SizeIs(1));
    EXPECT_EQ(requests("baucua.baucua_bet").back().integer("type"), BauCuaRoom::freeChips);
    EXPECT_THAT(lastBet(), ElementsAre(0, 10'000, 0, 0, 0, 0));
    EXPECT_EQ(account().chips, chips - 10'000);
    EXPECT_EQ(status("_free"), text("BET_SUCCESS"));
    snap("bau_cua_free_chips");

    // A stake tapped after the doors closed is refused; the one accepted before still stands.
    tap("item_3_free");
    EXPECT_THAT(ownStakes("_free"), ElementsAre("0", "10K", "0", "10K", "0", "0"));
    // The dice fall between the tap and the confirmation, so the server gets the stake too late.
    room().roll({ga, ga, ga});
    settle();
    tapAndSettle("confirm_button_free");
    EXPECT_EQ(status("_free"), "Đã hết thời gian đặt cược, mời bạn chờ ván sau");
    // Only the refused 10K on item_3 is taken off. The 10K on item_1 had been accepted and stays.
    EXPECT_THAT(ownStakes("_free"), ElementsAre("0", "10K", "0", "0", "0", "0"));
    stepSeconds(revealSeconds);
    EXPECT_TRUE(shows("item_4_free/x3"));
    EXPECT_FALSE(shows("item_4_free/x2"));

    // The coin board kept its own pending stake, which goes out on its own confirmation.
    tapAndSettle("coins_tab_free");
    EXPECT_THAT(ownStakes(), ElementsAre("0", "0", "0", "0", "0", "1K"));
    stepSeconds(winLineSeconds);
    expectBalancesOfTheServer();
    // Three times the same symbol pays nothing on item_1, so the chips are down by the accepted
    // stake alone. The refused one cost nothing.
    EXPECT_EQ(account().chips, chips - 10'000);
}

TEST_F(BauCua, KeepsStakesTappedWhileAConfirmationIsOnItsWay) {
    open();
    tap("coin_button_1");
    tap("item_0");
    // Holding the command keeps the first confirmation open while another cell is tapped.
    server().tap().hold("baucua_bet");
    tap("confirm_button");
    tap("item_1");
    server().tap().restore("baucua_bet");
    settle();
    // The server knows only what was confirmed, while the board shows the later tap beside it.
    EXPECT_EQ(room().stakesOf(account().name, BauCuaRoom::coins), (Stakes{1'000, 0, 0, 0, 0, 0}));
    EXPECT_THAT(ownStakes(), ElementsAre("1K", "1K", "0", "0", "0", "0"));
    tapAndSettle("confirm_button");
    // The second request carries just the new stake. Sending 1,000 for item_0 again would stake it
    // twice.
    EXPECT_THAT(lastBet(), ElementsAre(0, 1'000, 0, 0, 0, 0));
    EXPECT_THAT(ownStakes(), ElementsAre("1K", "1K", "0", "0", "0", "0"));

    // A snapshot keeps them too.
    tap("item_2");
    // The snapshot's "bets" name the two confirmed stakes only. The 1K on item_2 has not been
    // sent, and must survive being told the server's view.
    push("baucua_get_table_info",
         {{"hs", kit::Array()},
          {"ihs", std::vector<int>(6, 0)},
          {"imp", true},
          {"m", account().coins},
          {"free_chip_money", account().chips},
          {"tr", 12},
          {"unit_bets", std::vector<int>{100, 1'000, 5'000, 10'000, 50'000, 100'000}},
          {"total_bets", std::vector<std::int64_t>(6, 0)},
          {"total_bets_free", std::vector<std::int64_t>(6, 0)},
          {"bets", std::vector<std::int64_t>{1'000, 1'000, 0, 0, 0, 0}},
          {"bets_free", std::vector<std::int64_t>(6, 0)},
          {"im", std::int64_t{room().match()}}});
    EXPECT_THAT(ownStakes(), ElementsAre("1K", "1K", "1K", "0", "0", "0"));
    // The countdown follows the snapshot's "tr" of 12 seconds.
    EXPECT_EQ(textOf("time/time"), "00:12");
}

TEST_F(BauCua, TellsOfNothingToSendAndOfNoMoneyAndIgnoresChipsBeyondTheBalance) {
    enter();
    // The chips are taken away before the board opens, so it starts with the empty balance.
    account().chips = 0;
    tapAndSettle("mini_game_button");
    tapAndSettle("bau_cua_arm");
    ASSERT_TRUE(waitFor<Board>());
    settle();
    tapAndSettle("confirm_button");
    // With coins at hand but nothing staked, the player is told that there is nothing to send.
    EXPECT_EQ(status(), text("EMPTY"));
    EXPECT_THAT(requests("baucua.baucua_bet"), IsEmpty());

    tapAndSettle("chips_tab");
    tap("item_0_free");
    // A chip worth more than the balance leaves no stake on the cell.
    EXPECT_THAT(ownStakes("_free"), ElementsAre("0", "0", "0", "0", "0", "0"));
    tapAndSettle("confirm_button_free");
    // Here too nothing is staked, but the missing money is the reason that is told.
    EXPECT_EQ(status("_free"), text("NOT_MONEY"));
    EXPECT_THAT(requests("baucua.baucua_bet"), IsEmpty());

    // Between the matches the cells take no stake, and the countdown rests at nothing.
    tapAndSettle("coins_tab_free");
    room().roll({bau, tom, cua});
    settle();
    tap("item_0");
    EXPECT_THAT(ownStakes(), ElementsAre("0", "0", "0", "0", "0", "0"));
    stepSeconds(3);
    // Three seconds later the clock must still read zero and not have run below it.
    EXPECT_EQ(textOf("time/time"), "00:00");
}

TEST_F(BauCua, ReplaysTheResultForAPlayerWhoComesDuringIt) {
    enter();
    room().roll({nai, nai, ca});
    settle();
    tapAndSettle("mini_game_button");
    tapAndSettle("bau_cua_arm");
    ASSERT_TRUE(waitFor<Board>());
    EXPECT_EQ(board()->state(), Board::result);
    EXPECT_EQ(textOf("time/time"), "00:00");
    // Counted from the opening of the board and not from the roll: a late player sees the reveal
    // from its start.
    stepSeconds(revealSeconds);
    EXPECT_TRUE(shows("item_5/x2"));
    EXPECT_TRUE(shows("item_3/border"));
    EXPECT_EQ(status(), text("RESULT"));
}

TEST_F(BauCua, FillsTheStripFromTheNewestMatchAndDropsWhatDoesNotFit) {
    open();
    kit::Array matches;
    // Match n holds the dice n, n+1 and n+2, counted round at six, so each match can be told apart
    // in the strip: match 4 is 4, 5, 0.
    for (int match = 0; match < 6; ++match)
        matches.push_back(kit::Object{{"r", std::vector<int>{match % 6, (match + 1) % 6, (match + 2) % 6}}});
    push("baucua_result_match", {{"hs", matches},
                                 {"ihs", std::vector<int>{1, 2, 3, 4, 5, 6, 7}},
                                 {"items", std::vector<int>{5, 0, 1}}});
    // The list comes oldest first and the strip runs newest first. Its fifteen places hold five
    // matches, 5 down to 1, and match 0 falls off the end.
    EXPECT_EQ(board()->history(),
              (std::array<int, Board::historyLength>{5, 0, 1, 4, 5, 0, 3, 4, 5, 2, 3, 4, 1, 2, 3}));
    tapAndSettle("doicau_button");
    // The seventh count has no symbol and is dropped. The sixth, for number 5, still shows its 6.
    EXPECT_EQ(textOf("history_2/value_5"), "6");
}

TEST_F(BauCua, SwapsTheStripForTheCountsAndShowsTheLogAndTheGuide) {
    open();
    // Noted before the rolls, because the log is later expected to name this match and not the one
    // after it.
    const int staked = room().match();
    tap("coin_button_0");
    tap("item_4");
    tapAndSettle("confirm_button");
    room().roll({ga, tom, bau});
    // The next roll needs a new match, so the whole result time of the first is let pass.
    stepSeconds(BauCuaRoom::resultSeconds + 0.2f);
    room().roll({cua, cua, ca});
    stepSeconds(clearedSeconds);
    EXPECT_EQ(board()->history()[0], cua);
    EXPECT_EQ(board()->history()[3], ga);
    // Two matches fill places 0 to 5; from 6 on, -1 means that there is no die to show.
    EXPECT_EQ(board()->history()[6], -1);
    EXPECT_TRUE(shows("history_1/value_5"));
    EXPECT_FALSE(shows("history_1/value_6"));

    tapAndSettle("doicau_button");
    EXPECT_FALSE(shows("history_1"));
    // The crab came twice, both in the second roll, and the last symbol not at all.
    EXPECT_EQ(textOf("history_2/value_2"), "2");
    EXPECT_EQ(textOf("history_2/value_5"), "0");
    snap("bau_cua_counts");
    tapAndSettle("doicau_button");
    EXPECT_TRUE(shows("history_1"));

    tapAndSettle("history_button");
    EXPECT_THAT(requests("lobby.get_log_baucua"), SizeIs(1));
    EXPECT_EQ(textOf("phien"), std::to_string(staked));
    EXPECT_EQ(textOf("dat"), "100");
    // 100 staked on a symbol that came up once pays double.
    EXPECT_EQ(textOf("nhan"), "200");
    snap("bau_cua_log");
    tapAndSettle("log_panel/close");
    EXPECT_FALSE(shows("table_info"));

    tapAndSettle("ask_button");
    EXPECT_TRUE(showsText("bầu, tôm, cua, cá, gà và nai"));
    snap("bau_cua_guide");
    tapAndSettle("guide_panel/close");
    EXPECT_FALSE(shows("table_guide"));
}

TEST_F(BauCua, IsDraggedAndLeavesItsRoomOnce) {
    open();
    engine::Node* window = find("mini_main");
    const engine::Vec2 before = window->boundsInScene().center();
    // The window is gripped beside the match number, at a point where no button lies.
    const engine::Vec2 grip = find("order")->boundsInScene().center() + engine::Vec2{0, -40};
    drag(grip, grip + engine::Vec2{-180, -50});
    settle();
    // The window must follow the finger by the same distance, with two units of tolerance.
    const engine::Vec2 moved = window->boundsInScene().center() - before;
    EXPECT_NEAR(moved.x, -180, 2);
    EXPECT_NEAR(moved.y, -50, 2);

    // Another floating game comes in front; a touch on the board brings it back.
    tapAndSettle("mini_game_button");
    tapAndSettle("tai_xiu_arm");
    ASSERT_TRUE(waitFor<MiniTaiXiu_TaiXiu_Controller>());
    settle();
    EXPECT_LT(board()->getView()->localZ(), controller<MiniTaiXiu_TaiXiu_Controller>()->getView()->localZ());
    // The game behind is also drawn smaller: 0.6 against 0.8 for the one in front.
    EXPECT_FLOAT_EQ(window->scaleX(), 0.6f);
    tapAt(find("order")->boundsInScene().center() + engine::Vec2{0, -20});
    settle();
    EXPECT_GT(board()->getView()->localZ(), controller<MiniTaiXiu_TaiXiu_Controller>()->getView()->localZ());
    EXPECT_FLOAT_EQ(window->scaleX(), 0.8f);

    // The answer is held back so that the second tap on the close button falls while the first
    // request is still open.
    server().tap().hold("baucua_leave_room");
    tapAndSettle("close_button");
    tapAndSettle("close_button");
    // The board waits for the server's answer before it closes.
    EXPECT_NE(board(), nullptr);
    server().tap().restore("baucua_leave_room");
    settle();
    EXPECT_THAT(requests("baucua.baucua_leave_room"), SizeIs(1));
    EXPECT_EQ(board(), nullptr);
    EXPECT_FALSE(isIn("Room Bau Cua"));
}

TEST_F(BauCua, DropsDamagedRepliesWithAWarningAndShowsAServerTextAsItStands) {
    open();
    // The state before the bad messages, to which each of them is compared.
    const int match = board()->matchNumber();
    const auto history = board()->history();
    const kit::Object dice{{"hs", kit::Array{kit::Object{{"r", std::vector<int>{0, 1, 2}}}}},
                           {"ihs", std::vector<int>(6, 1)}};
    struct Damaged {
        const char* command;
        kit::Object params;
        const char* warning;
    };
    // Each case breaks one thing in an otherwise usable message: a die out of range, too few dice,
    // a missing field or a list that is too short. The warning must say which.
    const Damaged cases[] = {
        {"baucua_result_match", kit::Object(dice).put("items", std::vector<int>{0, 6, 1}), "outside the six"},
        {"baucua_result_match", kit::Object(dice).put("items", std::vector<int>{0, 1}), "with 2 dice"},
        {"baucua_result_match",
         kit::Object{{"hs", kit::Array{kit::Object{{"r", std::vector<int>{-1, 0, 0}}}}},
                     {"ihs", std::vector<int>(6, 1)},
                     {"items", std::vector<int>{0, 0, 0}}},
         "outside the six"},
        {"baucua_result_match",
         kit::Object{{"ihs", std::vector<int>(6, 1)}, {"items", std::vector<int>{0, 0, 0}}},
         "without \"hs\""},
        {"baucua_new_match", {{"t", 30}}, "without \"im\""},
        {"baucua_bet",
         {{"is", true}, {"type", 1}, {"mr", std::int64_t{5}}, {"bets", std::vector<std::int64_t>{1}}},
         "with 1 stakes"},
        {"baucua_get_table_info",
         kit::Object(dice)
             .put("imp", true)
             .put("m", std::int64_t{1})
             .put("free_chip_money", std::int64_t{1})
             .put("tr", 10)
             .put("unit_bets", std::vector<int>{1, 2, 3})
             .put("total_bets", std::vector<std::int64_t>(6, 0))
             .put("total_bets_free", std::vector<std::int64_t>(6, 0))
             .put("bets", std::vector<std::int64_t>(6, 0))
             .put("bets_free", std::vector<std::int64_t>(6, 0))
             .put("im", std::int64_t{99}),
         "fewer than six"},
        {"baucua_finish_match",
         {{"m", std::int64_t{1}}, {"mw", std::int64_t{1}}},
         "without \"free_chip_money\""},
    };
    // All the cases run on the same board, one after another, so a trace that a bad message leaves
    // behind would also show in the next round.
    for (const Damaged& damaged : cases) {
        SCOPED_TRACE(damaged.warning);
        test::expectWarning(damaged.warning);
        push(damaged.command, damaged.params);
        EXPECT_EQ(board()->state(), Board::betting);
        EXPECT_EQ(board()->matchNumber(), match);
        EXPECT_EQ(board()->history(), history);
        // Some of these messages carry a balance of 1 beside the damaged part. A message must be
        // checked as a whole before anything is taken from it, or the cached money would change.
        EXPECT_EQ(game_model::__user_cache__->money, account().coins);
    }
    // The damaged snapshot offered chips of 1, 2 and 3, but the first button still stands at 100.
    EXPECT_EQ(textOf("coin_button_0/value"), "100");
    EXPECT_FALSE(shows("bowl"));

    // The reason holds {} and %s. It must be shown as plain text, since using it as a format would
    // swallow or misread them.
    push("baucua_bet", {{"is", false}, {"type", 1}, {"r", "Hết giờ {} %s"}});
    EXPECT_EQ(status(), "Hết giờ {} %s");
}

// Starts from a card table instead of the lobby, so the helpers of BauCua are not at hand here.
class FloatingBauCua : public test::RoomScenario {};

TEST_F(FloatingBauCua, OpensAtATableAndLeavesItsRoomWithIt) {
    enter(underWay);
    // The board is opened from the launcher while the player stays at the table beneath.
    openFromLauncher(game_model::GameType::__BAU_CUA__.id);
    ASSERT_TRUE(waitFor<Board>());
    settle();
    EXPECT_EQ(controller<Board>()->state(), Board::betting);
    tap("coin_button_0");
    tap("item_3");
    tap("confirm_button");
    settle();
    EXPECT_EQ(textOf("item_3/user_money"), "100");
    snap("bau_cua_table");
    // Leaving goes through the table's menu and not through the board's close button, yet the
    // board must close and leave its own room, with a single request.
    chooseFromMenu("leave_button");
    settle();
    EXPECT_EQ(controller<Board>(), nullptr);
    EXPECT_THAT(requests("baucua.baucua_leave_room"), SizeIs(1));
}

} // namespace
