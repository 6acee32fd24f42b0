/*
 * Drives a blackjack table with replies built in the tests and checks what it then shows and
 * holds. The helpers turn a few values into the parameters of one command, and reply hands them
 * straight to the table's listen, with no connection between. Whatever moves or fades needs
 * stepSeconds as well, so the order of replies and steps is often the very thing under test. Hands
 * are written as card text, which cards turns into the codes used both in replies and in expected
 * values.
 */
#include "app/user_cache.h"
#include "games/banker/blackjack_controller.h"
#include "net/messages.h"
#include "platform/engine/widgets/slider.h"
#include "support/base/card_text.h"
#include "support/base/log_watch.h"
#include "support/client/client_rig.h"
#include "support/client/records.h"
#include "table/player_controller.h"
#include "ui/view.h"

namespace {

using card_text::cards;
using test::objects;
using Table = NewBlackJackController;

// The id serves as the nick too, so one short string is enough to name a player.
connection_object player(int seat, const std::string& id, std::int64_t money = 1'000'000) {
    return {{"seat", seat}, {"user_id", id}, {"nick", id}, {"money", money}, {"state", 0}, {"avatar", ""}};
}

connection_object dealt(int seat, const std::string& hand) {
    return {{"seat", seat}, {"cards", cards(hand)}};
}

/// A blackjack table fed by hand, without a server: the local player sits at seat 0 beside "an" at seat 1,
/// and the minimum bet is 100.
class BlackjackTable : public test::Scenario {
protected:
    // The table member already exists when this body runs. The own player is missing from the list
    // passed to describe and takes seat 0 only through the player_seat reply; the last second lets
    // the table settle before a test begins.
    BlackjackTable() {
        start();
        table->init();
        ui::attach(root(), table);
        game_model::__user_cache__->user_id = "7";
        game_model::__user_cache__->nick_name = "Lan Chi";
        describe(100, 10'000, objects({player(1, "an")}));
        reply("player_seat", {{"can_seat", 1}, {"seat", 0}, {"total_money", std::int64_t{1'000'000}}});
        stepSeconds(1);
    }

    // Can be sent again later to change the limits of a running table, as the slider and damage
    // tests do. The own player's details stay the same whatever the list holds.
    void describe(std::int64_t least, std::int64_t most, const connection_array& players) {
        reply("get_table_info", {{"player_info", connection_object{{"nick_name", "Lan Chi"},
                                                                   {"avatar", ""},
                                                                   {"is_vip", 0},
                                                                   {"user_id", std::int64_t{7}},
                                                                   {"money", std::int64_t{1'000'000}}}},
                                 {"list_players", players},
                                 {"bet_min", least},
                                 {"bet_max", most}});
    }

    void reply(const std::string& command, const connection_object& params = {}) {
        table->listen(nullptr, engine::make<extension_data>(command, params));
    }

    // The money left is 900,000 whatever the amount, so a test that follows a player's money must
    // count from there.
    void bet(int seat, std::int64_t amount) {
        reply("bet",
              {{"can_bet", 1}, {"seat", seat}, {"bet_money", amount}, {"money", std::int64_t{900'000}}});
    }

    // Seat 0 gets the first hand and seat 1 the second. Only the first card of the third text is
    // used, as the reply names a single open card of the dealer.
    void deal(const std::string& own, const std::string& other, const std::string& up) {
        reply("deal_card",
              {{"arr_card", objects({dealt(0, own), dealt(1, other)})}, {"dealer_up_card", cards(up)[0]}});
    }

    // The options are the moves on offer. Leaving out 2 dims bt_doubledown, which the first test
    // checks by its opacity.
    void turn(int seat, std::vector<int> options = {0, 1, 2}) {
        reply("bet_option_turn", {{"bet_option_turn", seat}, {"options", options}});
    }

    // A visible panel is not enough: the stand button must have reached full opacity, so a panel
    // that is still fading in, or is dimmed, counts as not up.
    bool playPanelUp() const { return shows("bottom_control_play") && find("bt_stand")->opacity() == 255; }

    engine::Ptr<Table> table = engine::make<Table>();
};

TEST_F(BlackjackTable, AFirstTurnShowsOnceItAndTheEndOfTheDealHaveComeInEitherOrder) {
    // It comes after the deal, with no ace up.
    deal("Th 7d", "9c 9s", "6h");
    // Three seconds let the deal finish, so here the turn is the later of the two events.
    stepSeconds(3);
    turn(0);
    stepSeconds(0.3f);
    EXPECT_TRUE(playPanelUp());
    EXPECT_EQ(table->ownState(), Table::choosing);

    // It comes while the cards are still on their way, before the dealer's ace: the end of the deal shows it.
    reply("new_match");
    stepSeconds(1);
    deal("Th 7d", "9c 9s", "Ah");
    // No time passes between the deal and this turn, so the table has to remember it. After 0.3
    // seconds the panel must still be down, and after three more the end of the deal has to bring
    // it up.
    turn(0, {0, 1});
    stepSeconds(0.3f);
    EXPECT_FALSE(playPanelUp());
    stepSeconds(3);
    ASSERT_TRUE(playPanelUp());
    // The turn offered only 0 and 1, so the double stays on the panel but dimmed, at 150 instead
    // of 255.
    EXPECT_EQ(find("bt_doubledown")->opacity(), 150);
}

// Both answers are tried on the same table, each in a match of its own, as either of them must
// release the turn that was held back.
TEST_F(BlackjackTable, AnOwnTurnThatCameWithTheDealOpensOnceTheInsuranceIsAnswered) {
    for (const char* answer : {"bt_khong", "bt_co"}) {
        reply("new_match");
        reply("begin_bet", {{"time_bet", 10'000}, {"time_option", 10'000}});
        bet(0, 100);
        deal("Th 7d", "9c 9s", "Ah");
        reply("begin_bet_insurance",
              {{"time_bet_insurance", 6'000},
               {"info_bet_insurance", objects({connection_object{{"seat", 0}, {"bet_insurance", 50}}})}});
        // Sent while the insurance is still open. The panel must stay down through the deal and
        // the question, and come up only after the tap.
        turn(0, {0, 1});
        stepSeconds(3);
        ASSERT_TRUE(shows("bottom_control_insurance")) << answer;
        EXPECT_FALSE(playPanelUp());
        tap(answer);
        stepSeconds(0.3f);
        EXPECT_TRUE(playPanelUp()) << answer;
        EXPECT_EQ(table->ownState(), Table::choosing);
    }
}

TEST_F(BlackjackTable, ADoubleDrawsTheStakeOfItsOwnSeat) {
    reply("begin_bet", {{"time_bet", 10'000}, {"time_option", 10'000}});
    bet(0, 100);
    bet(1, 500);
    deal("5h 6d", "3c 8s", "9h");
    stepSeconds(3);
    // Seat 1 staked 500 and seat 0 only 100. Its money goes from 900,000 to 899,500, and its stack
    // must show two equal chips, {2, 2}; a double that took the own seat's stake would add a 1
    // instead. The king brings 3 + 8 to 21.
    reply("double_option", {{"seat", 1}, {"player_card", cards("Kd")[0]}, {"money", std::int64_t{899'500}}});
    stepSeconds(1);
    EXPECT_EQ(table->stackFaces(1, Table::betKey), (std::vector<int>{2, 2}));
    EXPECT_EQ(table->stackFaces(0, Table::betKey), (std::vector<int>{1}));
    EXPECT_EQ(table->playerAt(1)->getMoney(), 899'500);
    EXPECT_EQ(table->badge(1), "21");
}

// Neither begin_bet nor deal_card is sent, so both replies meet empty hands. They must not bring
// cards into being, yet the money in the result still has to reach the player.
TEST_F(BlackjackTable, AMatchJoinedUnderWaySkipsTheCardsItNeverDealtButSettles) {
    // Nothing was dealt here: the split has no second card to move, the dealer no card to turn.
    reply("split", {{"seat", 1},
                    {"split_card_1", cards("8h 3c")},
                    {"split_card_2", cards("8d 2d")},
                    {"bet_split", std::int64_t{100}}});
    stepSeconds(2);
    reply("finish_match",
          {{"dealer_cards", cards("9s Kc")},
           {"dealer_blackjack", false},
           {"dealer_point", 19},
           {"arr_result", objects({connection_object{{"seat", 1},
                                                     {"has_split", false},
                                                     {"total_money_win_insurance", std::int64_t{0}},
                                                     {"money", std::int64_t{1'000'200}},
                                                     {"total_money_return", std::int64_t{0}},
                                                     {"total_money_win", std::int64_t{200}}}})}});
    stepSeconds(12);
    // The result named two dealer cards, but with none dealt there is nothing to turn over and the
    // hand stays empty.
    EXPECT_TRUE(table->hand(Table::dealerId).empty());
    EXPECT_EQ(table->playerAt(1)->getMoney(), 1'000'200);
}

TEST_F(BlackjackTable, ASplitIsPlayedHandByHandAndTheFirstTotalTurnsFinalWhenTheSecondDraws) {
    reply("begin_bet", {{"time_bet", 10'000}, {"time_option", 10'000}});
    bet(0, 100);
    deal("8h 8d", "9c 9s", "6h");
    stepSeconds(3);
    reply("split", {{"seat", 0},
                    {"split_card_1", cards("8h Ac")},
                    {"split_card_2", cards("8d 2d")},
                    {"bet_split", std::int64_t{100}}});
    stepSeconds(1);
    // An ace and an eight count 9 or 19, and both totals show while the hand can still be played.
    // The second index of badge and hand starts at 0, while hand_number in the replies starts at
    // 1.
    EXPECT_EQ(table->badge(0, 0), "9/19");
    EXPECT_EQ(table->badge(0, 1), "10");

    reply("process_when_split", {{"seat", 0}, {"hand_number", 1}, {"options", std::vector<int>{0, 1}}});
    stepSeconds(1.3f);
    ASSERT_TRUE(playPanelUp());
    EXPECT_EQ(table->ownState(), Table::choosingSplit);
    tap("bt_stand");
    reply("stand_option_when_split", {{"seat", 0}, {"hand_number", 1}});
    reply("process_when_split", {{"seat", 0}, {"hand_number", 2}, {"options", std::vector<int>{0, 1}}});
    stepSeconds(1.3f);
    tap("bt_hit");
    reply("hit_option_when_split", {{"seat", 0},
                                    {"hand_number", 2},
                                    {"player_card", cards("5s")[0]},
                                    {"options", std::vector<int>{0, 1}}});
    // The second hand is now 8 + 2 + 5 = 15. Its draw also settles the first hand's badge, from
    // "9/19" to the better total alone, and the panel stays up for another move.
    stepSeconds(0.5f);
    EXPECT_EQ(table->hand(0, 1), cards("8d 2d 5s"));
    EXPECT_EQ(table->badge(0, 1), "15");
    EXPECT_EQ(table->badge(0, 0), "19");
    EXPECT_TRUE(playPanelUp());
    EXPECT_EQ(table->ownState(), Table::choosingSplit);
}

TEST_F(BlackjackTable, TheSliderChoosesInSixtyFourBitsBetweenTheLimits) {
    // Raises the limits set by the constructor. The range is 1,000,000,000 wide, and that times 75
    // is far beyond 32 bits, so a narrow intermediate value would show in the chosen bet.
    describe(1'000'000'000, 2'000'000'000, objects({player(1, "an")}));
    reply("begin_bet", {{"time_bet", 10'000}, {"time_option", 10'000}});
    stepSeconds(0.3f);
    tap("bt_bet");
    const engine::Slider* slider = table->slider();
    ASSERT_TRUE(slider->visibleInScene());
    // A tap at 75.5% of the width gives the whole percent 75, and the bet is 1,000,000,000 + 75%
    // of 1,000,000,000 = 1,750,000,000.
    tapAt(slider->toScene({slider->width() * 0.755f, slider->height() / 2}));
    EXPECT_EQ(slider->percent(), 75);
    EXPECT_EQ(table->selectedBet(), 1'750'000'000);
    // Betting ends unused: the slider goes with the deal.
    deal("5h 6d", "3c 8s", "9h");
    EXPECT_FALSE(slider->visible());
}

TEST_F(BlackjackTable, DropsDamagedRepliesWithAWarning) {
    const std::pair<const char*, connection_object> damaged[]{
        {"The table has no seat 3", {{"can_bet", 1}, {"seat", 3}, {"bet_money", std::int64_t{100}}}},
        {"A hit of card 52", {{"seat", 0}, {"player_card", 52}, {"options", std::vector<int>{}}}},
    };
    // Each expected warning is announced before the reply that causes it, because reply runs the
    // handler at once.
    test::expectWarning(damaged[0].first);
    reply("bet", damaged[0].second);
    test::expectWarning(damaged[1].first);
    reply("hit_option", damaged[1].second);

    test::expectWarning("A deal of 4 hands");
    reply(
        "deal_card",
        {{"arr_card", objects({dealt(0, "2h 3h"), dealt(1, "4h 5h"), dealt(2, "6h 7h"), dealt(0, "8h 9h")})},
         {"dealer_up_card", 0}});
    // Only the one-card hand is dropped; seat 0's hand in the same reply is still dealt. That seat
    // 0 then holds just these two cards shows that the refused deal of four hands left nothing
    // behind.
    test::expectWarning("Left out a dealt hand of seat 1 with 1 cards");
    reply("deal_card", {{"arr_card", objects({dealt(0, "2h 3h"), dealt(1, "4h")})}, {"dealer_up_card", 0}});
    stepSeconds(3);
    EXPECT_EQ(table->hand(0), cards("2h 3h"));
    EXPECT_TRUE(table->hand(1).empty());

    // A match deals 52 cards at most.
    test::expectWarning("A match has dealt all 52 cards");
    for (int card = 0; card < 50; ++card) {
        reply("hit_option", {{"seat", 0}, {"player_card", card}, {"options", std::vector<int>{}}});
        stepSeconds(0.5f);
    }
    // Four of the 52 cards were counted before the hits, two of them in this hand, so 48 hits land
    // and the last two are turned away. The count is what stops them, not the score, which is far
    // past 21 by then.
    EXPECT_EQ(table->hand(0).size(), 2U + 48U);

    test::expectWarning("Kept the bet limits for a minimum of 0");
    describe(0, 100, objects({}));
    // A split result needs a win and a return for each hand, so lists of different lengths cannot
    // be paired.
    test::expectWarning("A split result of 1 wins and 2 returns");
    reply("finish_match",
          {{"dealer_cards", cards("9s Kc")},
           {"dealer_blackjack", false},
           {"dealer_point", 19},
           {"arr_result",
            objects({connection_object{{"seat", 0},
                                       {"has_split", true},
                                       {"money", std::int64_t{5}},
                                       {"money_win_split", std::vector<std::int64_t>{1}},
                                       {"money_return_split", std::vector<std::int64_t>{0, 0}}}})}});
    stepSeconds(5);
}

} // namespace
