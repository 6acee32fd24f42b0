/*
 * Checks the blackjack rules on their own, without a table: how a hand is scored and labelled, and
 * how it ends against the dealer's point.
 */
#include "games/banker/rules/blackjack.h"
#include "support/base/card_text.h"

#include <gtest/gtest.h>

namespace {

using blackjack::Outcome;
using card_text::cards;

TEST(BlackjackHands, CountAcesEitherWayUntilTheLast) {
    struct Case {
        const char* hand;
        int best;
        const char* badge;
        const char* finalBadge;
    };
    // The badge shows both totals while an ace can count either way, and the final badge only the
    // better one. Ace, nine and king make 20 or 30, so only "20" is left; four aces make 4 or 14,
    // as just one can count 11.
    const Case cases[]{
        {"Ah Kd", 21, "11/21", "21"}, {"Ah 5d 5c", 21, "11/21", "21"},
        {"Ah 6d", 17, "7/17", "17"},  {"Ah Ad", 12, "2/12", "12"},
        {"Ah 9d Kc", 20, "20", "20"}, {"Kh Qd 5c", 25, "25", "25"},
        {"2h 3d", 5, "5", "5"},       {"Ah Ad Ac As", 14, "4/14", "14"},
        {"Ah 5d 6c", 12, "12", "12"}, {"", 0, "0", "0"},
    };
    for (const auto& [hand, best, badge, finalBadge] : cases) {
        const auto dealt = cards(hand);
        EXPECT_EQ(blackjack::getMaxScore(dealt), best) << hand;
        EXPECT_EQ(blackjack::getScore(dealt, false), badge) << hand;
        EXPECT_EQ(blackjack::getScore(dealt, true), finalBadge) << hand;
    }
    EXPECT_TRUE(blackjack::isBlackjack(cards("Ah Kd")));
    EXPECT_FALSE(blackjack::isBlackjack(cards("Ah 5d 5c")));
}

TEST(BlackjackHands, EndAgainstTheDealersPoint) {
    struct Case {
        const char* hand;
        int dealer;
        bool dealerBlackjack;
        Outcome outcome;
    };
    // Against a dealer's blackjack a two-card 21 is a push, but a 21 of three cards loses. A hand
    // over 21 is bust even when the dealer is over too, and an empty hand has no outcome.
    const Case cases[]{
        {"Ah Kd", 21, true, Outcome::push},  {"Ah 5d 5c", 21, true, Outcome::lose},
        {"Kh 2d", 22, false, Outcome::win},  {"Kh Qd 5c", 23, false, Outcome::bust},
        {"Kh 8d", 18, false, Outcome::push}, {"Kh 7d", 18, false, Outcome::lose},
        {"Kh 9d", 18, false, Outcome::win},  {"", 18, false, Outcome::none},
    };
    for (const auto& [hand, dealer, dealerBlackjack, outcome] : cases)
        EXPECT_EQ(blackjack::outcomeOf(cards(hand), dealer, dealerBlackjack), outcome)
            << hand << " " << dealer;
    EXPECT_STREQ(blackjack::resultFrame(Outcome::bust), "bust.png");
}

} // namespace
