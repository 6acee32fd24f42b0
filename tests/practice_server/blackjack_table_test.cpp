// The practice dealer of blackjack, spoken to over the wire.
#include "practice_server/banker/blackjack_table.h"
#include "practice_server/tables/hall.h"
#include "support/base/card_text.h"
#include "support/line/table_steps.h"

#include <gtest/gtest.h>

namespace {

using namespace practice;
using banker::BlackjackTable;
using card_text::cards;

// Plays at one table with seats 0 to 2 for players and a dealer in a house seat. Requests go
// through test::sendToTable, and the tests then compare replies with account balances.
class BlackjackReferee : public testing::Test {
protected:
    void send(test::Peer& peer, const std::string& command, kit::Object params = {}) {
        test::sendToTable(line, peer, table.room(), command, std::move(params));
    }

    test::Peer& sitDown(const std::string& name, int seat) {
        test::Peer& peer = test::enterTable(line, table.room(), name);
        send(peer, "player_seat", {{"seat", seat}});
        return peer;
    }

    void wait(float seconds) { test::pollFor(server, line, seconds); }
    /// Until the dealer is in that phase, at most a minute.
    void waitFor(BlackjackTable::Phase phase) {
        // The phase is checked before each quarter-second step, so no time passes when the table
        // is already there. The ASSERT below ends this helper alone; the test itself goes on after
        // a failure.
        for (float waited = 0; table.phase() != phase && waited < 60; waited += 0.25f)
            wait(0.25f);
        ASSERT_EQ(table.phase(), phase);
    }

    /// The peer's own record of the last "finish_match".
    static kit::Object result(const test::Peer& peer) {
        // Needs at least one finish_match to have come, so it is called once the Result phase is
        // reached.
        return *peer.replies("finish_match").back().array("arr_result").front().as<kit::Object>();
    }

    std::int64_t coins(const std::string& name) { return server.accounts().find(name)->coins; }

    static constexpr int fee = 1'000;
    Server server;
    test::Line line{server};
    // Bound last, since the initializer looks up the hall in the server declared above.
    BlackjackTable& table =
        server.find<Hall>()->addTable<BlackjackTable>({.gameId = 18,
                                                       .number = 81,
                                                       .fee = fee,
                                                       .seats = {0, 1, 2},
                                                       .houseSeats = {BlackjackTable::dealerSeat}});
};

TEST_F(BlackjackReferee, KnowsEveryPlayerByTheAccountsNumber) {
    test::Peer& an = sitDown("an", 0);
    test::Peer& binh = sitDown("binh", 1);
    const std::int64_t anNumber = server.accounts().find("an")->number;
    const std::int64_t binhNumber = server.accounts().find("binh")->number;
    EXPECT_NE(anNumber, binhNumber);
    EXPECT_GT(anNumber, 0);
    // A number of its own for the newcomer, and its text in each seat's record.
    const kit::Object info = binh.replies("get_table_info").back();
    EXPECT_EQ(info.object("player_info").number("user_id"), binhNumber);
    EXPECT_EQ(info.array("list_players").front().as<kit::Object>()->text("user_id"),
              std::to_string(anNumber));
    // "an" was seated first and so is told of the newcomer.
    EXPECT_EQ(an.replies("new_player").back().text("user_id"), std::to_string(binhNumber));
    EXPECT_FALSE(info.has("host_id"));
    EXPECT_EQ(info.integer("bet_min"), fee);
}

TEST_F(BlackjackReferee, PaysANaturalThreeToTwoAndInsuranceTwoToOne) {
    test::Peer& an = sitDown("an", 0);
    waitFor(BlackjackTable::Phase::Betting);
    // The cards are fixed before the deal, while betting is still open.
    table.fixNextDeal({{0, cards("Ah Kh")}, {BlackjackTable::dealerSeat, cards("9s 7c")}});
    send(an, "bet", {{"bet_money", 2 * fee}});
    EXPECT_EQ(coins("an"), Accounts::startingCoins - 2 * fee);
    waitFor(BlackjackTable::Phase::Result);
    const kit::Object won = result(an);
    // The winnings include the stake: 2 fees back plus 3/2 of them, 3 fees, make 5. As the stake
    // was taken when bet, the balance ends 3 fees up.
    EXPECT_EQ(won.number("total_money_win"), 5 * fee);
    EXPECT_EQ(coins("an"), Accounts::startingCoins + 3 * fee);

    // Against an ace the insurance is offered, and pays when the dealer holds a blackjack.
    waitFor(BlackjackTable::Phase::Betting);
    table.fixNextDeal({{0, cards("8h 8d")}, {BlackjackTable::dealerSeat, cards("As Kd")}});
    send(an, "bet", {{"bet_money", 2 * fee}});
    waitFor(BlackjackTable::Phase::Insurance);
    const kit::Object offer =
        *an.replies("begin_bet_insurance").back().array("info_bet_insurance").front().as<kit::Object>();
    // The insurance offered is half the stake of 2 fees.
    EXPECT_EQ(offer.number("bet_insurance"), fee);
    send(an, "bet_insurance", {{"bet_insurance", fee}});
    // A second insurance is refused, with can_bet 0, and must not be paid: 3 fees come back below,
    // the one staked and 2 more, not 6.
    send(an, "bet_insurance", {{"bet_insurance", fee}});
    EXPECT_EQ(an.replies("bet_insurance").back().integer("can_bet"), 0);
    waitFor(BlackjackTable::Phase::Result);
    const kit::Object insured = result(an);
    EXPECT_TRUE(an.replies("finish_match").back().flag("dealer_blackjack"));
    EXPECT_EQ(insured.number("total_money_win_insurance"), 3 * fee);
    EXPECT_EQ(insured.number("total_money_win"), 0);
    // This hand breaks even: 2 fees staked and 1 insured go out, 3 come back, and the 3 won in the
    // first hand remain.
    EXPECT_EQ(coins("an"), Accounts::startingCoins + 3 * fee);
}

} // namespace
