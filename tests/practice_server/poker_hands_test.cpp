/*
 * Checks how the best five of up to seven cards are chosen, typed, ordered and compared. Hands are
 * written as text, turned into cards and passed to bestHand, whose value carries the type, the
 * chosen cards and the ranks used in comparison.
 */
#include "practice_server/poker/hands.h"

#include "support/base/card_text.h"

#include <gtest/gtest.h>

namespace practice::poker {
namespace {

using card_text::cards;
using card_text::text;

TEST(PokerHands, TheBestFiveOfSevenNameTheirType) {
    const std::pair<const char*, HandType> hands[]{
        {"2h 7d 9c Js Kh 3c 4d", highCard},    {"2h 2d 9c Js Kh 3c 4d", onePair},
        {"2h 2d 9c 9s Kh 3c 4d", twoPair},     {"2h 2d 2c Js Kh 3c 4d", threeOfAKind},
        {"Ah 2d 3c 4s 5h 9c Jd", straight},    {"Th Jd Qc Ks Ah 2c 2d", straight},
        {"2h 7h 9h Jh Kh 3c 4d", flush},       {"2h 2d 2c Js Jh 3c 4d", fullHouse},
        {"2h 2d 2c 2s Kh 3c 4d", fourOfAKind}, {"5s 6s 7s 8s 9s Ah Kd", straightFlush},
        {"Ts Js Qs Ks As 2h 2d", royalFlush},
    };
    for (const auto& [hand, type] : hands) {
        SCOPED_TRACE(hand);
        EXPECT_EQ(bestHand(cards(hand)).type, type);
    }
}

TEST(PokerHands, TheCardsThatMakeTheTypeComeFirst) {
    const HandValue twoPairs = bestHand(cards("2h 2d 9c 9s Kh 3c 4d"));
    EXPECT_EQ(text(twoPairs.cards), "9c 9s 2h 2d Kh");
    // Two pairs make four significant cards; the king only fills up the five.
    EXPECT_EQ(twoPairs.significant, 4);
    const HandValue wheel = bestHand(cards("Ah 2d 3c 4s 5h 9c Jd"));
    EXPECT_EQ(text(wheel.cards), "5h 4s 3c 2d Ah");
    // In this straight the ace counts as one, so it comes last and the five leads.
    EXPECT_EQ(wheel.ranks[0], 5);
}

TEST(PokerHands, HandsCompareByTypeThenByRanks) {
    const auto value = [](const char* hand) { return bestHand(cards(hand)); };
    EXPECT_LT(value("Ah 2d 3c 4s 5h 9c Jd"), value("2h 3d 4c 5s 6h 9c Jd"));
    EXPECT_LT(value("9h 9d Ac Js 4h 3c 2d"), value("9c 9s Ah Qs 4d 3s 2h"));
    // Only the kickers A, J and 4 join the pair, so suits and the two lowest cards change nothing.
    EXPECT_EQ(value("9h 9d Ac Js 4h 3c 2d"), value("9c 9s Ah Jd 4d 3s 2h"));
    EXPECT_LT(value("2h 2s 2c Ac Ad 8s 9s"), value("Kh Kd Ks 2c 2d 8h 9h"));
    EXPECT_LT(value("2h 3h 4h 5h 7h Kd Kc"), value("2s 3s 4s 5s 6s Kh Kc"));
    // Fewer than five cards make no hand.
    EXPECT_EQ(bestHand(cards("Ah Kd")).cards.size(), 0u);
}

} // namespace
} // namespace practice::poker
