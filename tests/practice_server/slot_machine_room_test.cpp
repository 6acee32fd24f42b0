/*
 * Checks the slot machine first as a pure rule, which turns rows of symbols into paid lines, and
 * then as a room that a logged-in player bets in. The room tests fix the outcome of the next spin,
 * send the bet as a client would and compare the answer with the account on the server. Between
 * them they cover the stake, wins, free spins, jackpots and granted credits.
 */
#include "practice_server/slots/slot_machine_room.h"

#include "practice_server/accounts.h"
#include "practice_server/server.h"
#include "support/line/line.h"

#include <gmock/gmock.h>

namespace {

using practice::SlotMachineRoom;
using Outcome = SlotMachineRoom::Outcome;
using testing::SizeIs;

// By the time the constructor body runs, the members are built and "an" is logged in, so the body
// only has to enter the room.
class SlotMachineRoomTest : public testing::Test {
protected:
    SlotMachineRoomTest() {
        peer.client.joinRoom(SlotMachineRoom::roomName);
        line.settle();
    }

    SlotMachineRoom& room() { return *server.find<SlotMachineRoom>(); }
    practice::Account& account() { return *server.accounts().find("an"); }
    // Fixes the outcome before the bet is sent, since it applies to the next result. A loss is the
    // default, so the balance changes by the stake alone; std::nullopt leaves the draw to the
    // room. The last reply is returned, which lets a test spin several times in a row.
    kit::Object spin(int lines, int bet, int kind, std::optional<Outcome> outcome = Outcome::loss) {
        if (outcome)
            room().fixNextResult(account(), *outcome);
        peer.client.sendExtension("slotmachine.slotmachine_bet",
                                  {{"bet_number_lines", lines}, {"bet_money", bet}, {"type", kind}},
                                  room().room().id());
        line.settle();
        return peer.replies("slotmachine_bet").back();
    }

    // The order of these members matters: the line is built on the server and the peer comes from
    // the line.
    practice::Server server;
    test::Line line{server};
    test::Peer& peer = line.logIn("an");
};

TEST(SlotMachineRoomRule, PaysLinesFromTheLeftWithTheWildStandingInForPlainSymbols) {
    using Rows = SlotMachineRoom::Rows;
    struct Case {
        const char* what;
        Rows rows;
        int lines;
        std::vector<std::pair<int, int>> paid; // Line and count.
    };
    const Case cases[]{
        {"nothing in a row", SlotMachineRoom::rowsOf(Outcome::loss), 20, {}},
        {"a wild in the middle", {{{1, 3, 6, 7, 8}, {2, 9, 2, 2, 6}, {3, 5, 8, 6, 7}}}, 1, {{1, 4}}},
        {"a wild first", {{{1, 3, 6, 7, 8}, {9, 4, 4, 1, 6}, {3, 5, 8, 6, 7}}}, 1, {{1, 3}}},
        {"only the chosen lines", {{{4, 4, 4, 4, 4}, {1, 3, 6, 7, 8}, {3, 5, 8, 6, 7}}}, 1, {}},
        {"free spins among themselves", {{{1, 3, 6, 7, 8}, {10, 10, 9, 10, 6}, {3, 5, 8, 6, 7}}}, 1, {}},
        {"bonus symbols pay on no line", {{{1, 3, 6, 7, 8}, {11, 11, 11, 11, 11}, {3, 5, 8, 6, 7}}}, 1, {}},
    };
    for (const Case& each : cases) {
        std::vector<std::pair<int, int>> paid;
        for (const auto& line : SlotMachineRoom::linesOf(each.rows, each.lines))
            paid.emplace_back(line.line, line.count);
        // Compares the whole list, so an extra line fails as surely as a missing one.
        EXPECT_EQ(paid, each.paid) << each.what;
    }
    // Two free-spin symbols give no spins, three give two.
    EXPECT_THAT(SlotMachineRoom::linesOf(SlotMachineRoom::rowsOf(Outcome::freeSpins), 1), SizeIs(1));
}

TEST_F(SlotMachineRoomTest, ChargesTheStakeRefusesWhatTheWalletCannotPayAndPaysWinsAtOnce) {
    const std::int64_t coins = account().coins;
    kit::Object answer = spin(20, 100, SlotMachineRoom::coins);
    EXPECT_EQ(answer.integer("can_bet"), 1);
    // The stake is lines times bet: 20 * 100 = 2,000.
    EXPECT_EQ(answer.number("money"), coins - 2'000);

    // The fixed win pays 40 times the bet on each of the 20 lines, 80,000 in all. The answer's
    // balance is compared with the account to show that the win is already booked when the reply
    // arrives.
    answer = spin(20, 100, SlotMachineRoom::chips, Outcome::win);
    EXPECT_EQ(answer.number("money"), account().chips);
    EXPECT_EQ(answer.integer("money_win"), 20 * 40 * 100);
    EXPECT_EQ(answer.integer("total_money_win"), answer.integer("money_win"));

    // Half the stake of 2,000. The refused spin must leave the chips untouched.
    account().chips = 1'000;
    EXPECT_EQ(spin(20, 100, SlotMachineRoom::chips).integer("can_bet"), 0);
    EXPECT_EQ(account().chips, 1'000);
    // No lines at all, one line more than the 20 there are, and a bet of 150, which isn't among
    // the accepted ones.
    const std::pair<int, int> badSpins[]{{0, 100}, {21, 100}, {5, 150}};
    for (const auto& [lines, bet] : badSpins)
        EXPECT_EQ(spin(lines, bet, SlotMachineRoom::coins).integer("can_bet"), 0) << lines << " at " << bet;
    // One line at 100 would be a valid bet; here the fixed outcome is what refuses it.
    EXPECT_EQ(spin(1, 100, SlotMachineRoom::coins, Outcome::refusal).integer("can_bet"), 0);
}

TEST_F(SlotMachineRoomTest, DrawsWonFreeSpinsAtOnceAndCountsThemInTheBalance) {
    const std::int64_t coins = account().coins;
    const kit::Object answer = spin(20, 100, SlotMachineRoom::coins, Outcome::freeSpins);
    EXPECT_EQ(answer.integer("number_free_spin"), 2);
    EXPECT_THAT(answer.array("free_spin_result"), SizeIs(2));
    // The expected balance is built from the totals in the same answer, because the test fixes the
    // first spin and not what the two free spins bring. Those cost nothing: the stake is taken off
    // once.
    EXPECT_EQ(answer.number("money"),
              coins - 2'000 + answer.integer("total_money_win") + answer.integer("total_money_bonus"));
    EXPECT_EQ(account().coins, answer.number("money"));
}

TEST_F(SlotMachineRoomTest, AJackpotGoesToItsLevelAndStartsItAgain) {
    const std::int64_t opening = room().jackpot(1);
    spin(20, 1'000, SlotMachineRoom::coins);
    // The share is in thousandths of the stake, here of 20 * 1,000 = 20,000 coins, and goes to
    // level 1, the level of the 1,000 bet.
    EXPECT_EQ(room().jackpot(1), opening + 20 * 1'000 * SlotMachineRoom::jackpotShare / 1000);
    const std::int64_t grown = room().jackpot(1);
    spin(20, 1'000, SlotMachineRoom::chips, Outcome::jackpot);
    EXPECT_EQ(room().jackpot(1), grown) << "free chips win no jackpot";
    const kit::Object answer = spin(20, 1'000, SlotMachineRoom::coins, Outcome::jackpot);
    // The winning spin pays its own share into the pot before the pot is paid out. That is 400
    // from its stake of 20,000, on top of what had grown before.
    EXPECT_EQ(answer.number("money_win_jackpot"), grown + 400);
    EXPECT_EQ(room().jackpot(1), opening);
    // One announcement and, below, one log entry: the jackpot drawn with chips left no trace in
    // either.
    ASSERT_THAT(peer.replies("slotmachine_win_jackpot"), SizeIs(1));
    EXPECT_EQ(peer.replies("slotmachine_win_jackpot")[0].integer("bet"), 1'000);
    peer.client.sendExtension("lobby.slotmachine_jackpot_log", {});
    line.settle();
    EXPECT_THAT(peer.replies("slotmachine_jackpot_log").back().array("jackpots"), SizeIs(1));
}

TEST_F(SlotMachineRoomTest, ACreditCostsNothingAndCountsDown) {
    // Two spins on 9 lines at 100 each, which is why the spins below use just these numbers.
    room().grantCredit(account(), 2, 9, 100);
    peer.client.sendExtension("slotmachine.slotmachine_get_table_info", {}, room().room().id());
    line.settle();
    EXPECT_EQ(peer.replies("slotmachine_get_table_info").back().integer("free_spin"), 2);
    // With an empty wallet, a spin can go through only on the credit. It counts down from 2 to 1
    // to 0, and the third spin is refused.
    account().coins = 0;
    EXPECT_EQ(spin(9, 100, SlotMachineRoom::coins).integer("free_spin"), 1);
    EXPECT_EQ(spin(9, 100, SlotMachineRoom::coins).integer("free_spin"), 0);
    EXPECT_EQ(spin(9, 100, SlotMachineRoom::coins).integer("can_bet"), 0) << "the credit is spent";
}

} // namespace
