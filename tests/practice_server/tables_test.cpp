/*
 * Runs the same table tests for four games, with real clients sitting beside the server's bots.
 * Commands go to the table's room, time is moved on in small steps, and the results are read from
 * the replies, from the table itself and from the accounts. The tests cover the run of matches,
 * idle and leaving players, the hiring of bots and the countdown before a deal.
 */
#include "practice_server/tables/bots.h"
#include "practice_server/tables/hall.h"
#include "practice_server/tienlen/bot.h"
#include "practice_server/tienlen/tienlen_table.h"
#include "support/line/table_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace practice;

class PracticeTable : public testing::TestWithParam<int> {
protected:
    void send(test::Peer& peer, const std::string& command, kit::Object params = {}) {
        test::sendToTable(line, peer, table.room(), command, std::move(params));
    }

    test::Peer& enter(const std::string& name) { return test::enterTable(line, table.room(), name); }

    // Steps of half a second let server and clients react along the way. Times tested to within
    // half a second of a deadline rely on this.
    void wait(float seconds) { test::pollFor(server, line, seconds, 0.5f); }

    // Sums over whoever is seated now, bots included, so a payment from one seat to another leaves
    // it unchanged.
    std::int64_t moneyAtTable() const {
        std::int64_t sum = 0;
        for (const auto& [seat, _] : table.players())
            sum += table.balance(seat);
        return sum;
    }

    Server server;
    test::Line line{server};
    // The cast is to a reference, so a table of another kind throws std::bad_cast instead of
    // giving a null pointer. The parameter is the number of the game.
    tienlen::TienLenTable& table =
        dynamic_cast<tienlen::TienLenTable&>(*server.find<Hall>()->table(GetParam(), 1));
};

TEST_P(PracticeTable, MatchesFollowOneAnotherAndNoMoneyIsLost) {
    test::Peer& peer = enter("an");
    send(peer, "player_seat", {{"seat", 0}});
    const auto money = moneyAtTable();

    // Ends at the fourth deal, or after 900 seconds if the matches stop following one another.
    for (int seconds = 0; seconds < 900 && peer.replies("deal_card").size() < 4; ++seconds) {
        wait(1);
        // table.match() is used only once the table is taking turns; the other seats are left to
        // play for themselves.
        if (!table.takingTurns() || table.match()->turn() != 0)
            continue;
        // The player chooses as a bot would and skips when there is no move to make.
        const auto play = tienlen::chooseMove(*table.match());
        play ? send(peer, "fight", {{"cards", play->cards}}) : send(peer, "skip");
    }
    EXPECT_EQ(peer.replies("deal_card").size(), 4u);
    // Without this, the check of the sum would also pass if no money had moved at all.
    EXPECT_NE(table.balance(0), Accounts::startingCoins);
    EXPECT_EQ(moneyAtTable(), money);
}

TEST_P(PracticeTable, AnIdlePlayerLosesTheSeatAndABotMakesRoomForANewcomer) {
    test::Peer& idler = enter("an");
    send(idler, "player_seat", {{"seat", 0}});
    test::Peer& watcher = enter("binh");
    wait(2);
    // With the idler seated, the bots must still leave one seat open for a newcomer.
    EXPECT_EQ(table.freeSeats().size(), 1u);

    for (int seconds = 0; seconds < 900 && table.players().contains(0); seconds += 5)
        wait(5);
    EXPECT_EQ(idler.replies("player_leave").back(), (kit::Object{{"seat", 0}, {"reason", 0}}));
    // The watcher came in after the seat was taken and saw nobody sit down since. The deal reaches
    // a watcher too, but without cards.
    EXPECT_TRUE(watcher.replies("player_seat").empty());
    EXPECT_TRUE(watcher.replies("deal_card").front().integers("cards").empty());
}

TEST_P(PracticeTable, NoBotSitsDownBesideItsTwin) {
    Bots bots(server.web());
    const Account& first = bots.takeUnlike({});
    for (int count = 0; count < 20; ++count) {
        // Twenty draws, because a single one could differ from the first by chance.
        const Account& next = bots.takeUnlike({&first});
        EXPECT_NE(next.avatar, first.avatar);
        EXPECT_NE(next.nick, first.nick);
    }
    // However many are hired, no two share a nick, as the rankings list them side by side, and every one
    // shows whole at a seat.
    bots.hireUpTo(300);
    std::set<std::string> nicks;
    for (const Account& bot : bots.all()) {
        EXPECT_TRUE(nicks.insert(bot.nick).second) << bot.nick;
        // Counts characters and not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
        // left out, so a Vietnamese letter of two or three bytes counts once.
        EXPECT_LE(std::ranges::count_if(bot.nick, [](char byte) { return (byte & 0xC0) != 0x80; }), 10)
            << bot.nick;
    }
}

TEST_P(PracticeTable, LeavingInTheMiddleIsPaidForAndTheOthersPlayOn) {
    test::Peer& peer = enter("an");
    send(peer, "player_seat", {{"seat", 0}});
    // Half a second past the countdown, so the match has just begun when the player stands up.
    wait(table.rules().countdownSeconds + 0.5f);
    ASSERT_TRUE(table.playing());

    send(peer, "stand_up");
    EXPECT_EQ(peer.replies("player_leave").back().integer("reason"), 3);
    EXPECT_LT(server.accounts().find("an")->coins, Accounts::startingCoins);
    // Standing up gives up the seat but not the room, so the player still sees the next deal. Once
    // they leave the room as well, nobody is left to play for and the table stops.
    wait(150);
    EXPECT_GE(peer.replies("deal_card").size(), 2u);

    send(peer, "leave_room");
    EXPECT_FALSE(table.playing());
}

TEST_P(PracticeTable, WhoeverLeavesOnceTheMatchIsDecidedIsPaidOrPaysAsIfTheyHadStayed) {
    // Without bots there is just one loser, so the whole prize moves between two known accounts.
    table.setBots(0);
    test::Peer& winner = enter("an");
    test::Peer& loser = enter("binh");
    send(winner, "player_seat", {{"seat", 0}});
    send(loser, "player_seat", {{"seat", 1}});
    const bool sam = GetParam() == 7;
    // A run of twelve cards that decides the match as soon as it is dealt. For game 7 the last two
    // are cut off, which leaves ten, from 2 to 11.
    const tienlen::Cards dragon{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};
    table.fixNextDeal({{0, {dragon.begin(), dragon.end() - (sam ? 2 : 0)}}});
    send(winner, "ready");

    // Both go before the result is shown. The winner leaves the room and the loser merely gives up
    // the seat, which is why the loser can still receive finish_special below.
    send(winner, "leave_room");
    send(loser, "stand_up");
    const int prize = (sam ? 20 : 26) * table.setup().fee;
    EXPECT_EQ(server.accounts().find("an")->coins, Accounts::startingCoins + prize);
    EXPECT_EQ(server.accounts().find("binh")->coins, Accounts::startingCoins - prize);
    wait(10);
    EXPECT_EQ(loser.replies("finish_special").size(), 1u);
    EXPECT_FALSE(table.playing());
}

TEST_P(PracticeTable, PlaysOnForAClientThatSitsWithoutAskingForTheTable) {
    test::Peer& peer = line.logIn("an");
    // Joins the room directly instead of through enter, so the client sits down without having
    // asked for the table first.
    peer.client.joinRoom(table.room().name());
    send(peer, "player_seat", {{"seat", 0}});
    wait(table.rules().countdownSeconds + 0.5f);
    EXPECT_TRUE(table.playing());
}

TEST_P(PracticeTable, SittingDuringTheCountdownKeepsTheDealWhenTheCountSaid) {
    test::Peer& peer = enter("an");
    ASSERT_EQ(peer.replies("new_match").size(), 1u);
    const float countdown = table.rules().countdownSeconds;
    // Sits down with 5 seconds left. After 4.5 more the deal must still be outstanding, and one
    // second later it must have happened; a countdown started again by the newcomer would miss
    // that window.
    wait(countdown - 5);
    send(peer, "player_seat", {{"seat", 0}});
    EXPECT_EQ(peer.replies("new_match").size(), 1u);
    wait(4.5f);
    EXPECT_FALSE(table.playing());
    wait(1);
    EXPECT_TRUE(table.playing());
    EXPECT_EQ(peer.replies("deal_card").size(), 1u);
}

// The four numbers are games, and each test runs once for each of them. The one about leaving a
// decided match treats 7 differently.
INSTANTIATE_TEST_SUITE_P(Games, PracticeTable, testing::Values(1, 2, 7, 10));

} // namespace
