// Damaged replies that name seats, cards and counts the table does not have: each is dropped with a warning,
// and nothing beyond it changes.
#include "games/poker/xito_controller.h"
#include "scenarios/poker/poker_scenario.h"
#include "support/base/log_watch.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

namespace test {
namespace {

// Helpers for the damaged replies. In the tests a warning is expected before the message that
// provokes it is announced.
class BettingBadInput : public PokerScenario {
protected:
    // Enters without taking a seat, then sends a round of three cards and a hint for a hand that
    // the watcher does not hold. The hint's node must still be hidden after 7 seconds, so one that
    // came late would be noticed too. Poker and xito share these steps.
    void watchHint(const GameType* game) {
        enter(game, nobody);
        announce("new_round", {{"bet_round", 1}, {"total_bet", std::int64_t{0}}, {"cards", Cards{1, 2, 3}}});
        expectWarning("A hand hint for one who only watches");
        announce("card_hint",
                 {{"hand_type", 1}, {"number_signicant_cards", 2}, {"highest_card", Cards{1, 2, 3, 4, 5}}});
        stepSeconds(7);
        EXPECT_FALSE(ui::find(&table(), "lbCardHint")->visible());
    }
    // A showdown entry that is sound in itself, with two cards and no money moved, so that only
    // the number of entries can be at fault.
    kit::Object result(int seat) {
        return {{"seat", seat},
                {"show_card", 1},
                {"cards", Cards{1, 2}},
                {"money_win", std::int64_t{0}},
                {"money_finish", std::int64_t{0}},
                {"update_money", std::int64_t{0}}};
    }
};

TEST_F(BettingBadInput, ThePokerTableDropsWhatItCannotShow) {
    enter(poker, nobody);
    buyIn(0);
    // Kept to show later that a bet from a seat that does not exist leaves this stack alone.
    const std::int64_t stack = table().playerAt(0)->getMoney();

    expectWarning("No card 60");
    announce("new_round", {{"bet_round", 1}, {"total_bet", std::int64_t{4000}}, {"cards", Cards{60, 3, 4}}});
    stepSeconds(2);
    // The bad card costs only its own place: the first card reads 52 instead of 60, while the
    // second takes its 3 as usual.
    EXPECT_EQ(pokerTable()->communityCard(0)->getValue(), 52);
    EXPECT_EQ(pokerTable()->communityCard(1)->getValue(), 3);

    // An empty list for a round that has one place to fill.
    expectWarning("0 cards for 1 places");
    announce("new_round", {{"bet_round", 2}, {"total_bet", std::int64_t{4000}}, {"cards", Cards{}}});
    expectWarning("A deal of 1 cards");
    announce("deal_card", {{"cards", Cards{7}}});

    // Seats are tried on both sides of the range: 42 is above it and -3, further down, is below
    // zero.
    expectWarning("no seat 42");
    announce("bet_turn", {{"bet_turn", 42},
                          {"money_for_call", std::int64_t{0}},
                          {"bet_option", 0},
                          {"raise_max", std::int64_t{0}},
                          {"raise_min", std::int64_t{0}}});
    expectWarning("no seat -3");
    announce("player_bet", {{"player_bet", -3},
                            {"bet_choice", 2},
                            {"bet_money", std::int64_t{1000}},
                            {"player_total_bet_money", std::int64_t{1000}},
                            {"player_bet_money", std::int64_t{0}}});
    // The dropped bet carried a remaining stack of 0, which would show here if it had been booked
    // on the player's seat.
    EXPECT_EQ(table().playerAt(0)->getMoney(), stack);

    kit::Array results;
    // i % 9 runs through seats 0 to 8 and then 0, 1 and 2 again, which makes 12 entries without
    // naming a seat above 8.
    for (int i = 0; i < 12; ++i)
        results.emplace_back(result(i % 9));
    expectWarning("A showdown of 12 results");
    announce("finish_match", {{"total_bet", std::int64_t{0}}, {"game_result", std::move(results)}});
    stepSeconds(5);

    // A chip unit below 1 counts as 1.
    announce("player_role", {{"dealer_id", 0},
                             {"small_id", 0},
                             {"big_id", 0},
                             {"small_bet_money", 0},
                             {"small_player_total_money", stack},
                             {"big_bet_money", std::int64_t{0}},
                             {"big_player_total_money", stack},
                             {"bet_time", 20000}});
    // A sound bet after all the dropped messages: 5000 leaves the stack, and the table must still
    // lay chips for it.
    announce("player_bet", {{"player_bet", 0},
                            {"bet_choice", 4},
                            {"bet_money", std::int64_t{5000}},
                            {"player_total_bet_money", std::int64_t{5000}},
                            {"player_bet_money", stack - 5000}});
    stepSeconds(1);
    int chips = 0;
    // Coins that were made may be hidden, so only visible ones count. The bet must lie there as a
    // single chip worth 5000.
    table().data().coins.at(0).forEachMade([&](const CoinController* coin) {
        if (coin->getView()->visible()) {
            ++chips;
            EXPECT_EQ(coin->getValue(), 5000);
        }
    });
    EXPECT_EQ(chips, 1);
}

TEST_F(BettingBadInput, OneWhoOnlyWatchesIsGivenNoHandHint) {
    watchHint(poker);
}

TEST_F(BettingBadInput, OneWhoOnlyWatchesXitoIsGivenNoHandHint) {
    watchHint(xito);
}

TEST_F(BettingBadInput, XitoDealsNoCardBeyondTheFifth) {
    enter(xito, nobody);
    buyIn(0);
    // From here on the name `xito` means the table and hides the fixture's game type, which is why
    // enter comes first. The cast to a reference throws if the table is of another kind.
    auto& xito = dynamic_cast<XitoController&>(table());
    // Sends one open card for seat 0, as the server does for each new card.
    const auto open = [&](int card) {
        announce("new_card_open", {{"new_card_info", kit::Array{kit::Object{{"seat", 0}, {"card_id", card}}}},
                                   {"total_bet", std::int64_t{0}}});
    };
    open(10);
    open(11);
    open(12);
    // Three opened cards bring the count to five, so it stood at two before them.
    EXPECT_EQ(xito.dealtCards(), 5);
    expectWarning("A card beyond the fifth");
    open(13);
    // Index 4 is the fifth card. It keeps the 12 of the last accepted message, and the 13 is
    // dropped.
    EXPECT_EQ(xito.cardValue(0, 4), 12);
    // The same limit by another road: a whole table state, in which the player's own seat lists
    // six cards. The count must stay at five.
    expectWarning("Seat 0 shows 6 cards");
    announce("table_info",
             {{"is_playing", true},
              {"table_fee", 1000},
              {"list_players", kit::Array{kit::Object{{"seat", 0},
                                                      {"user_id", account().name},
                                                      {"nick", "Lan"},
                                                      {"money", std::int64_t{9000}},
                                                      {"state", 1}}}},
              {"match_info", kit::Object{{"total_bet", std::int64_t{0}},
                                         {"fight_turn", -1},
                                         {"list_player_state",
                                          kit::Array{kit::Object{{"seat", 0},
                                                                 {"play_state", 0},
                                                                 {"list_cards", Cards{1, 2, 3, 4, 5, 6}},
                                                                 {"bet_money", std::int64_t{0}}}}}}}});
    EXPECT_EQ(xito.dealtCards(), 5);
}

} // namespace
} // namespace test
