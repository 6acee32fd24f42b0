// The bots of the betting tables judge their cards by the rules of the game at hand.
#include "practice_server/poker/lieng_table.h"
#include "practice_server/tables/hall.h"
#include "support/line/table_steps.h"

#include <gtest/gtest.h>

namespace {

using namespace practice;
using practice::poker::LiengTable;

constexpr std::int64_t fee = 1'000;
constexpr int raise = 4;
constexpr int call = 2;
constexpr int fold = 3;

TEST(BettingBots, ALiengBotHoldingARunCallsAnAllIn) {
    Server server;
    test::Line line{server};
    LiengTable& table =
        server.find<Hall>()->addTable<LiengTable>({.gameId = 6, .number = 60, .fee = fee, .seats = {0, 1}});
    test::Peer& peer = test::enterTable(line, table.room(), "an");
    test::sendToTable(line, peer, table.room(), "player_seat", {{"seat", 0}, {"money_join", 200 * fee}});
    table.setBots(1);
    // A run of 2, 3 and 4 is a strong hand at Liêng, though two unpaired low cards are a weak one at poker;
    // three aces beat it, so the player stays in money for the next match.
    const auto fixDeal = [&] { table.fixNextDeal({{0, {0, 13, 26}}, {1, {1, 2, 16}}}); };
    fixDeal();
    int allIns = 0;
    size_t turnsSeen = 0;
    size_t betsSeen = 0;
    int calls = 0;
    for (int step = 0; step < 2'000 && allIns < 4; ++step) {
        test::pollFor(server, line, 0.25f);
        const auto turns = peer.replies("bet_turn");
        for (; turnsSeen < turns.size(); ++turnsSeen) {
            if (turns[turnsSeen].integer("bet_turn") != 0)
                continue;
            test::sendToTable(line, peer, table.room(), "player_bet",
                              {{"bet_choice", raise}, {"bet_money", std::int64_t{1'000'000'000}}});
            ++allIns;
            fixDeal();
        }
        const auto bets = peer.replies("player_bet");
        for (; betsSeen < bets.size(); ++betsSeen) {
            if (bets[betsSeen].integer("player_bet") != 1)
                continue;
            EXPECT_NE(bets[betsSeen].integer("bet_choice"), fold) << "match " << allIns;
            calls += bets[betsSeen].integer("bet_choice") == call;
        }
    }
    EXPECT_EQ(allIns, 4);
    EXPECT_GE(calls, 3) << "the bot answered each all-in";
}

} // namespace
