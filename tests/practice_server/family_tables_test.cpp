// The practice table as the other families use it: stacks, matches on the table's timer, a house and a
// banker.
#include "practice_server/tables/hall.h"
#include "support/line/table_steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <set>

namespace {

using namespace practice;

/// A referee whose match is over as soon as it is dealt: `settle` moves the money.
class CoinTable : public Table {
public:
    CoinTable(Server& server, Bots& bots, TableSetup setup, TableRules rules)
        : Table(server, bots, std::move(setup), std::move(rules)) {}

    int deals = 0;
    float resultSeconds = 2.5f;
    std::function<void(CoinTable&)> settle;
    std::set<int> inMatch;

    using Table::banker;
    using Table::setBanker;
    using Table::settleWithHouse;
    using Table::transfer;

private:
    void deal() override {
        ++deals;
        for (const auto& [seat, _] : players())
            inMatch.insert(seat);
        if (settle)
            settle(*this);
        room().broadcast("finish_match");
        endMatch(resultSeconds);
    }
    bool takesPart(int seat) const override { return inMatch.contains(seat); }
    void clearMatch() override { inMatch.clear(); }
};

class FamilyTable : public testing::Test {
protected:
    CoinTable& open(TableSetup setup, TableRules rules) {
        table_ = &server.find<Hall>()->addTable<CoinTable>(std::move(setup), std::move(rules));
        return *table_;
    }

    void send(test::Peer& peer, const std::string& command, kit::Object params = {}) {
        test::sendToTable(line, peer, table_->room(), command, std::move(params));
    }

    test::Peer& enter(const std::string& name) { return test::enterTable(line, table_->room(), name); }

    void wait(float seconds) { test::pollFor(server, line, seconds); }

    std::int64_t coins(const std::string& name) { return server.accounts().find(name)->coins; }

    Server server;
    test::Line line{server};
    CoinTable* table_ = nullptr;
};

constexpr std::int64_t fee = 1'000;
const std::int64_t start = Accounts::startingCoins;

TEST_F(FamilyTable, NineSeatsPlayForStacksOnTheTablesOwnTimer) {
    std::vector<int> nine(9);
    std::iota(nine.begin(), nine.end(), 0);
    CoinTable& table = open({.gameId = 40, .fee = fee, .seats = nine}, {.money = TableRules::Money::Stack,
                                                                        .leastStack = 20,
                                                                        .mostStack = 200,
                                                                        .start = TableRules::Start::Timer,
                                                                        .countdownSeconds = 5});
    EXPECT_EQ(table.listing().integer("max_player"), 9);
    table.setBots(0);
    // The payer's whole stack goes to the other seat.
    int payer = 4;
    table.settle = [&](CoinTable& referee) { referee.transfer(payer, 12 - payer, referee.balance(payer)); };

    test::Peer& an = enter("an");
    const kit::Object info = an.replies("table_info").back();
    EXPECT_EQ(info.integer("table_fee"), fee);
    // Each family reads the own picture under its own name.
    const std::string& avatar = server.accounts().find("an")->avatar;
    EXPECT_EQ(info.object("player_info").text("avatar"), avatar);
    EXPECT_EQ(info.object("player_info").text("avatar_img"), avatar);
    send(an, "choose_seat", {{"seat", 9}});
    EXPECT_EQ(an.replies("choose_seat").back().integer("can_seat"), 0);
    send(an, "choose_seat", {{"seat", 4}});
    EXPECT_EQ(an.replies("choose_seat").back(), (kit::Object{{"can_seat", 1},
                                                             {"seat", 4},
                                                             {"des", ""},
                                                             {"total_money", start},
                                                             {"money_join_min", 20 * fee},
                                                             {"money_join_max", 200 * fee}}));
    send(an, "player_seat", {{"seat", 4}, {"money_join", 50'000}});
    EXPECT_EQ(an.replies("player_seat").back().number("money_join"), 50'000);
    EXPECT_EQ(coins("an"), start - 50'000);

    test::Peer& binh = enter("binh");
    // More than the most is the most.
    send(binh, "player_seat", {{"seat", 8}, {"money_join", 1'000'000'000}});
    EXPECT_EQ(table.balance(8), 200 * fee);
    EXPECT_EQ(an.replies("new_player").back().number("player_money"), 200 * fee);
    EXPECT_EQ(coins("binh"), start - 200 * fee);

    // Nobody starts a match here but the clock, which the clients were shown.
    const size_t announced = an.replies("new_match").size();
    EXPECT_EQ(table.dealDue(), server.now() + 5);
    send(an, "ready");
    wait(4.5f);
    EXPECT_EQ(table.deals, 0);
    wait(0.75f);
    EXPECT_EQ(table.deals, 1);

    // Seat 4 has lost everything, and tops up during the results, which waits for their end.
    send(an, "request_exchange_money", {{"seat", 4}});
    EXPECT_EQ(an.replies("request_exchange_money").back(), (kit::Object{{"can_exchange", 1},
                                                                        {"total_money", start - 50'000},
                                                                        {"exchange_min", fee},
                                                                        {"exchange_max", 200 * fee}}));
    send(an, "exchange_money", {{"seat", 4}, {"money_exchange", std::int64_t{30'000}}});
    EXPECT_EQ(table.balance(4), 0);
    EXPECT_EQ(table.balance(8), 250'000);
    wait(2.75f);
    EXPECT_EQ(table.balance(4), 30'000);
    EXPECT_EQ(an.replies("update_state").back().array("update_player_state").size(), 2u);
    EXPECT_EQ(an.replies("new_match").size(), announced + 1);

    // Now binh's stack runs out: an empty one leaves, and what a seat holds goes home with it.
    payer = 8;
    wait(5 + 2.75f);
    EXPECT_EQ(table.deals, 2);
    EXPECT_EQ(an.replies("player_leave").back(), (kit::Object{{"seat", 8}, {"reason", 4}}));
    EXPECT_EQ(coins("binh"), start - 200 * fee);
    EXPECT_EQ(an.replies("reset_match").size(), 1u);
    send(an, "stand_up");
    EXPECT_EQ(coins("an"), start + 200 * fee);
    EXPECT_TRUE(table.players().empty());
}

TEST_F(FamilyTable, ABankersTableHasElevenSeatsAndPlaysWithTheHouseOrAPlayer) {
    std::vector<int> eleven(11);
    std::iota(eleven.begin(), eleven.end(), 0);
    CoinTable& table = open({.gameId = 41, .fee = fee, .seats = eleven, .houseSeats = {11, 12}},
                            {.start = TableRules::Start::Timer,
                             .fewestPlayers = 0,
                             .countdownSeconds = 3,
                             .banker = true,
                             .tableInfoReply = "get_table_info",
                             .statesKey = "list_player_state"});
    // Every seat wins a fee from the bank.
    table.settle = [](CoinTable& referee) {
        for (const auto& [seat, _] : referee.players())
            referee.transfer(referee.banker(), seat, fee);
    };

    // Rounds go on for somebody who only watches.
    test::Peer& an = enter("an");
    EXPECT_EQ(an.replies("get_table_info").back().integer("host_id"), noSeat);
    wait(3.25f);
    EXPECT_EQ(table.deals, 1);
    EXPECT_EQ(table.banker(), 11);

    send(an, "choose_seat", {{"seat", 11}});
    EXPECT_EQ(an.replies("choose_seat").back().integer("can_seat"), 0);
    send(an, "player_seat", {{"seat", 10}});
    // Sitting makes nobody the host: only a registration does.
    EXPECT_EQ(an.replies("player_seat").back().integer("host_id"), noSeat);
    table.setBots(10);
    EXPECT_EQ(table.players().size(), 11u);
    EXPECT_TRUE(table.freeSeats().empty());
    EXPECT_EQ(table.listing().integer("max_player"), 11);

    const std::int64_t before = coins("an");
    wait(2.75f + 3.25f);
    EXPECT_EQ(table.deals, 2);
    EXPECT_EQ(coins("an"), before + fee);
    EXPECT_EQ(an.replies("update_state").back().array("list_player_state").size(), 11u);

    // With a player as banker, the others' winnings are that player's losses.
    table.setBanker(10, {{"message", "An làm cái"}});
    line.settle();
    EXPECT_EQ(an.replies("update_host").back(),
              (kit::Object{{"message", "An làm cái"}, {"host_id", 10}, {"is_playing", true}}));
    wait(2.75f + 3.25f);
    EXPECT_EQ(table.deals, 3);
    EXPECT_EQ(coins("an"), before + fee - 10 * fee);

    // The house banks again when the banker goes.
    send(an, "stand_up");
    EXPECT_EQ(an.replies("update_host").back().integer("host_id"), noSeat);
    EXPECT_EQ(table.banker(), 11);
    // The house takes no more than a seat has.
    const std::int64_t held = table.balance(0);
    EXPECT_EQ(table.settleWithHouse(0, -1'000'000'000'000), -held);
    EXPECT_EQ(table.balance(0), 0);
}

TEST_F(FamilyTable, ARefereeThatAsksForSeatsNoTableHasIsToldAtStart) {
    std::vector<int> twelve(12);
    std::iota(twelve.begin(), twelve.end(), 0);
    const std::vector<int> eleven(twelve.begin(), twelve.end() - 1);
    // A game that no family serves, whose rooms are all this test's.
    constexpr int unserved = 42;
    for (const TableSetup& setup :
         {TableSetup{.gameId = unserved, .seats = twelve}, TableSetup{.gameId = unserved, .seats = {}},
          TableSetup{.gameId = unserved, .seats = {0, 1, 1}},
          TableSetup{.gameId = unserved, .seats = {-1, 0}},
          TableSetup{.gameId = unserved, .seats = eleven, .houseSeats = {10}}})
        EXPECT_THROW(open(setup, {}), std::invalid_argument) << testing::PrintToString(setup.seats);
    EXPECT_EQ(server.findRoom("table_42_1"), nullptr);
    EXPECT_EQ(open({.gameId = unserved, .seats = eleven, .houseSeats = {11}}, {}).freeSeats().size(), 11u);
}

} // namespace
