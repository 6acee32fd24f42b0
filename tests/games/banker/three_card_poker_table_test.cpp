/*
 * Drives a three-card poker table by handing replies straight to its listen method, then reads the
 * outcome from the table and its view. The fixture describes the table first and seats the local
 * player second, so a test begins with three seats filled. Time moves on through stepSeconds,
 * which lets a deal run for a chosen span before the checks. One test follows the turn ring
 * against the length of the deal, the other sends damaged replies and expects a warning for each.
 */
#include "app/user_cache.h"
#include "games/banker/three_card_poker_controller.h"
#include "net/messages.h"
#include "support/base/card_text.h"
#include "support/base/log_watch.h"
#include "support/client/client_rig.h"
#include "support/client/records.h"
#include "table/player_controller.h"
#include "table/ratio_circle.h"
#include "ui/view.h"

namespace {

using card_text::cards;
using test::objects;
using Table = NewThreeCardPokerController;

connection_object player(int seat, const std::string& id) {
    return {{"seat", seat}, {"user_id", id}, {"nick", id}, {"money", std::int64_t{1'000'000}},
            {"state", 0},   {"avatar", ""}};
}

// The hand is written as text and turned into the card numbers that a reply carries. The type
// stays 0 whatever the cards are.
connection_object dealt(int seat, const std::string& hand) {
    return {{"seat", seat}, {"cards", cards(hand)}, {"hand_type", 0}};
}

/// A three-card poker table fed by hand, without a server: the local player sits at seat 0 beside "an" at
/// seat 1 and "binh" at seat 2, and the minimum bet is 100.
class ThreeCardPokerTable : public test::Scenario {
protected:
    // The cached user id "7" is the same player as the numeric user_id 7 in the table's
    // description. That description lists only seats 1 and 2; the local player comes in with
    // player_seat. The last second gives whatever these replies started time to run.
    ThreeCardPokerTable() {
        start();
        table->init();
        ui::attach(root(), table);
        game_model::__user_cache__->user_id = "7";
        game_model::__user_cache__->nick_name = "Lan Chi";
        describe(100);
        reply("player_seat", {{"can_seat", 1}, {"seat", 0}, {"total_money", std::int64_t{1'000'000}}});
        stepSeconds(1);
    }

    // The unit is the minimum bet. It is a parameter so that a test can describe the same table
    // again with a bad one.
    void describe(std::int64_t unit) {
        reply("get_table_info", {{"player_info", connection_object{{"nick_name", "Lan Chi"},
                                                                   {"avatar", ""},
                                                                   {"is_vip", 0},
                                                                   {"user_id", std::int64_t{7}},
                                                                   {"money", std::int64_t{1'000'000}}}},
                                 {"list_players", objects({player(1, "an"), player(2, "binh")})},
                                 {"bet_min", unit},
                                 {"rank_card_qualify", 10}});
    }

    void reply(const std::string& command, const connection_object& params = {}) {
        table->listen(nullptr, engine::make<extension_data>(command, params));
    }

    bool ringRuns(int seat) const { return table->playerAt(seat)->getTurnRing()->visible(); }

    engine::Ptr<Table> table = engine::make<Table>();
};

TEST_F(ThreeCardPokerTable, AnOwnFirstTurnOpensTheButtonsHoweverLongTheDealTook) {
    // Nine cards take 3.6 s of the 9: the ring runs on for what is left, and the buttons open.
    reply("deal_card",
          {{"arr_card", objects({dealt(0, "2h 5d 9c"), dealt(1, "Kh 2d 4c"), dealt(2, "Ah 2s 3c")})},
           {"bet_play_turn", 0},
           {"time_bet_play", 9'000}});
    // Four seconds is past the 3.6 of the deal and well short of the 9 of the turn.
    stepSeconds(4);
    EXPECT_TRUE(shows("bottom_control_play"));
    EXPECT_EQ(table->actionState(), Table::acting);
    EXPECT_TRUE(ringRuns(0));
    // This makes 9.5 s since the deal began, so the ring must have ended. Had its 9 s been counted
    // from the end of the deal, it would run until 12.6 s and still be visible here.
    stepSeconds(5.5f);
    EXPECT_FALSE(ringRuns(0));

    // A turn whose time the deal used up still opens them, with no ring.
    reply("new_match");
    reply("deal_card",
          {{"arr_card", objects({dealt(0, "2h 5d 9c"), dealt(1, "Kh 2d 4c"), dealt(2, "Ah 2s 3c")})},
           {"bet_play_turn", 0},
           {"time_bet_play", 3'000}});
    stepSeconds(4);
    EXPECT_TRUE(shows("bottom_control_play"));
    EXPECT_FALSE(ringRuns(0));
}

TEST_F(ThreeCardPokerTable, DropsDamagedRepliesWithAWarning) {
    // Each warning is announced before the reply that causes it.
    test::expectWarning("The table has no seat 3");
    reply("bet_ante", {{"can_bet", 1},
                       {"seat", 3},
                       {"money_bet_ante", 100},
                       {"money_bet_pairmore", 0},
                       {"total_money_bet_ante", 100},
                       {"total_money_bet_pairmore", 0},
                       {"money", std::int64_t{999'900}}});

    // Four hands for three seats, with seat 0 dealt twice.
    test::expectWarning("A deal of 4 hands");
    reply("deal_card", {{"arr_card", objects({dealt(0, "2h 3h 4h"), dealt(1, "5h 6h 7h"),
                                              dealt(2, "8h 9h Th"), dealt(0, "Jh Qh Kh")})}});
    test::expectWarning("Left out a dealt hand of seat 1 with 2 cards");
    test::expectWarning("Left out a dealt hand of seat 2 with 3 cards");
    // This hand keeps its three cards, so its length is right and only a value is wrong: 52 is one
    // past the end of a deck numbered from 0.
    connection_object outOfDeck = dealt(2, "8h 9h Th");
    outOfDeck.put("cards", std::vector<int>{8, 9, 52});
    // Seat 0's hand is sound. The other two are left out one by one, each with its own warning,
    // the first for its length and the second for its card.
    reply("deal_card", {{"arr_card", objects({dealt(0, "2h 3h 4h"), dealt(1, "5h 6h"), outOfDeck})}});
    stepSeconds(4);

    test::expectWarning("The dealer's hand is not three cards");
    reply("finish_match", {{"dealer_card", cards("Ks Qd")},
                           {"dealer_hand_type", 0},
                           {"dealer_qualify", 1},
                           {"arr_result", objects({})}});
    stepSeconds(4);

    test::expectWarning("Kept the chips' values for a minimum bet of 0");
    describe(0);
    // Amounts stay drawn in the last good unit, and however large, in a bounded number of chips.
    reply("bet_ante", {{"can_bet", 1},
                       {"seat", 1},
                       {"money_bet_ante", 100},
                       {"money_bet_pairmore", 0},
                       {"total_money_bet_ante", 2'000'000'000},
                       {"total_money_bet_pairmore", 0},
                       {"money", std::int64_t{5}}});
    stepSeconds(1);
    // The total is 20,000,000 units of 100. The two checks belong together: the pile has to be cut
    // short, but an empty one would also pass the upper bound.
    EXPECT_LE(table->stackFaces(1, Table::anteKey).size(), 30U);
    EXPECT_FALSE(table->stackFaces(1, Table::anteKey).empty());
}

} // namespace
