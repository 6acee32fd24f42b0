// The practice referee of Mậu binh: the deal, the arrangements and their shows, and the results.
#include "practice_server/phom_maubinh_bacay/maubinh_table.h"
#include "practice_server/tables/hall.h"
#include "support/line/table_steps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace practice;
using practice::maubinh::Cards;
using practice::maubinh::MauBinhTable;

// Seats players at a table without bots, fixes their cards and moves the server's time on, so that
// each stage of a match can be reached at will. Tests act through the players' requests and judge
// by the replies and by the table's own state.
class MauBinhReferee : public testing::Test {
protected:
    MauBinhReferee() {
        table_ = &server.find<Hall>()->addTable<MauBinhTable>(
            {.gameId = MauBinhTable::gameId, .number = 50, .fee = fee, .seats = {0, 1, 2}});
        // Without bots, the match is played only by those whom a test seats, and the result list
        // has one entry for each of them.
        table_->setBots(0);
    }

    void send(test::Peer& peer, const std::string& command, kit::Object params = {}) {
        test::sendToTable(line, peer, table_->room(), command, std::move(params));
    }

    test::Peer& sit(const std::string& name, int seat) {
        test::Peer& peer = test::enterTable(line, table_->room(), name);
        send(peer, "player_seat", {{"seat", seat}});
        return peer;
    }

    void wait(float seconds) { test::pollFor(server, line, seconds); }

    /// The request's branches: "branch1" is the three-card one.
    static kit::Object branches(const Cards& cards, int seat) {
        // The hand must hold thirteen cards with the five-card branch for "branch3" first.
        // Positions 0 to 4 go to "branch3", 5 to 9 to "branch2" and 10 to 12 to "branch1".
        return {{"seat", seat},
                {"branch1", Cards(cards.begin() + 10, cards.end())},
                {"branch2", Cards(cards.begin() + 5, cards.begin() + 10)},
                {"branch3", Cards(cards.begin(), cards.begin() + 5)}};
    }

    std::int64_t coins(const std::string& name) { return server.accounts().find(name)->coins; }

    static constexpr std::int64_t fee = 1'000;
    Server server;
    test::Line line{server};
    MauBinhTable* table_ = nullptr;
};

TEST_F(MauBinhReferee, DealsSortsAndComparesEveryPairBranchByBranch) {
    test::Peer& an = sit("an", 0);
    test::Peer& binh = sit("binh", 1);
    EXPECT_EQ(an.replies("table_info").back().integer("table_fee"), fee);
    // Four of a kind, a full house and three of a kind against nothing much.
    table_->fixNextDeal({{0, Cards{0, 13, 26, 39, 1, 9, 22, 35, 14, 27, 10, 23, 36}},
                         {1, Cards{2, 16, 30, 44, 5, 19, 33, 47, 8, 50, 24, 12, 38}}});
    // The extra half second carries the time past the end of the countdown, so the deal has surely
    // been made.
    wait(MauBinhTable::countdownSeconds + 0.5f);
    const kit::Object dealt = an.replies("deal_card").back();
    EXPECT_EQ(dealt.integer("sort_time"), 60'000);
    EXPECT_EQ(dealt.integers("cards").size(), 13u);
    EXPECT_NE(binh.replies("deal_card").back().integers("cards"), dealt.integers("cards"));
    EXPECT_TRUE(table_->sorting());

    // Cards of one rank leave the same remainder when divided by 13: 0, 13, 26 and 39 give 0,
    // while 9, 22 and 35 give 9 beside the pair 14 and 27. The other hand has just one pair in
    // each branch: 44 and 5, 47 and 8, 12 and 38.
    const Cards mine{0, 13, 26, 39, 1, 9, 22, 35, 14, 27, 10, 23, 36};
    // Cards that are not the seat's own are not taken.
    Cards wrong = mine;
    // Card 51 takes the place of 36 and was not dealt to this seat. One foreign card is enough for
    // the whole arrangement to be refused.
    wrong.back() = 51;
    send(an, "show_cards", branches(wrong, 0).put("is_bao", 0));
    EXPECT_FALSE(table_->hands().at(0).shown);
    send(an, "show_cards", branches(mine, 0).put("is_bao", 0));
    EXPECT_EQ(binh.replies("show_cards").back().integer("seat"), 0);
    // A player who has shown may go back to sorting, and the others are told. The hand is then
    // shown once more before the opponent's.
    send(an, "sort_again", {{"seat", 0}});
    EXPECT_EQ(binh.replies("sort_again").back().integer("seat"), 0);
    send(an, "show_cards", branches(mine, 0).put("is_bao", 0));

    // The sum is taken before the second player shows, because that show completes the hands and
    // settles the match at once, without waiting for the sorting time to end.
    const std::int64_t before = coins("an") + coins("binh");
    const Cards theirs{2, 16, 30, 44, 5, 19, 33, 47, 8, 50, 24, 12, 38};
    send(binh, "show_cards", branches(theirs, 1).put("is_bao", 0));
    ASSERT_EQ(an.replies("finish_match").size(), 1u);
    const kit::Array results = an.replies("finish_match").back().array("game_result");
    ASSERT_EQ(results.size(), 2u);
    const kit::Object winner = *results[0].as<kit::Object>();
    const kit::Object loser = *results[1].as<kit::Object>();
    // This local name hides the fixture's helper from here on, so no further arrangement can be
    // built with it below. The reply lists the branches in the reverse of the request's numbering:
    // index 0 is the first five cards and index 2 the three-card branch.
    const kit::Array branches = winner.array("branch_info");
    EXPECT_EQ(branches[0].as<kit::Object>()->integer("type"), 21);
    EXPECT_EQ(branches[2].as<kit::Object>()->integers("cards"), (Cards{10, 23, 36}));
    EXPECT_GT(winner.number("money_change"), 0);
    // What one player wins the other loses, with nothing kept by the house, so the sum of both
    // balances stays the same.
    EXPECT_EQ(winner.number("money_change"), -loser.number("money_change"));
    EXPECT_EQ(winner.integers("list_bat_sap"), (Cards{1}));
    EXPECT_EQ(loser.integers("list_bi_sap"), (Cards{0}));
    EXPECT_EQ(winner.number("total_money"), coins("an"));
    EXPECT_EQ(loser.number("total_money"), coins("binh"));
    EXPECT_EQ(coins("an") + coins("binh"), before);
    EXPECT_NE(winner.integer("money_ace"), 0);

    // The next match is announced when the comparison and the aces have been seen.
    const size_t announced = an.replies("new_match").size();
    wait(MauBinhTable::comparisonSeconds + MauBinhTable::aceSeconds + 0.5f);
    EXPECT_EQ(an.replies("new_match").size(), announced + 1);
    EXPECT_EQ(an.replies("new_match").back().integer("count_time"), 5'000);
}

TEST_F(MauBinhReferee, TimeUpDecidesForASilentSpecialHandAndOneLeftEndsTheMatch) {
    test::Peer& an = sit("an", 0);
    test::Peer& binh = sit("binh", 2);
    // Thirteen hearts.
    Cards hearts(13);
    for (int card = 0; card < 13; ++card)
        hearts[static_cast<size_t>(card)] = card;
    // Only seat 2 has its cards fixed; the other seat's hand is left to the table.
    table_->fixNextDeal({{2, hearts}});
    wait(MauBinhTable::countdownSeconds + 0.5f);
    EXPECT_EQ(binh.replies("show_bao").size(), 1u);
    EXPECT_TRUE(an.replies("show_bao").empty());
    // Nobody shows a hand, so the match ends by time alone. The half second left over from the
    // previous wait carries this one past the deadline.
    wait(MauBinhTable::sortSeconds + MauBinhTable::graceSeconds);
    ASSERT_EQ(an.replies("finish_match").size(), 1u);
    const kit::Array results = an.replies("finish_match").back().array("game_result");
    // The index is the position in the list, not the seat: with seats 0 and 2 taken, entry 1
    // belongs to seat 2.
    EXPECT_EQ(results[1].as<kit::Object>()->integer("special_set"), 1);
    EXPECT_GT(results[1].as<kit::Object>()->number("money_change"), 0);

    // The special hand's display and the next countdown must both pass before a second match is
    // being sorted.
    wait(MauBinhTable::specialSeconds + MauBinhTable::countdownSeconds + 1);
    ASSERT_TRUE(table_->sorting());
    const kit::Object info = [&] {
        send(an, "get_table_info");
        return an.replies("table_info").back();
    }();
    EXPECT_EQ(info.object("match_info").array("state_info").size(), 2u);
    // The remaining time is in milliseconds. Out of 60,000, more than 50,000 must be left, since
    // sorting has only just begun.
    EXPECT_GT(info.object("match_info").integer("time_wait"), 50'000);
    send(binh, "stand_up");
    EXPECT_EQ(an.replies("finish_match_remain_one").size(), 1u);
    EXPECT_FALSE(table_->sorting());
}

} // namespace
