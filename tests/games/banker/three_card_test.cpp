/*
 * Checks the hand rules of three-card games: naming, sorting, ranking, comparing, the dealer's
 * qualifying hand and the payouts. A hand goes through strengthOf, which yields a type and a value
 * that can be compared, and the later tests build on that value. The naming and sorting tests work
 * on raw card numbers instead, where a card's face is its number modulo 13, with 0 as the ace.
 */
#include "games/banker/rules/three_card.h"
#include "support/base/card_text.h"

#include <gtest/gtest.h>

namespace {

using namespace threecard;

TEST(ThreeCardHands, AreNamedByTheServersTypeOrByTheirHighCard) {
    struct Case {
        std::vector<int> cards;
        int type;
        const char* name;
    };
    // The given type is believed even if the cards don't form it, as with 1, 4, 8 called a flush.
    // An unknown type such as 9 falls back to the high card, and two cards have no high-card name.
    // Card 24 is face 11, the queen. Numbers are followed by two spaces and letters by one, and
    // the comparison is exact.
    const Case cases[]{
        // Two, five, nine: face 8 names itself.
        {{1, 4, 8}, highCard, "9  is high"},
        {{12, 1, 3}, highCard, "K is high"},
        {{0, 1, 2}, highCard, "A is high"},
        {{10, 14, 3}, highCard, "J is high"},
        {{24, 2, 5}, highCard, "Q is high"},
        {{9, 2, 5}, highCard, "10  is high"},
        {{0, 13}, highCard, ""},
        {{0, 13, 2}, pair, "PAIR"},
        {{1, 4, 8}, flush, "FLUSH"},
        {{1, 4, 8}, straight, "STRAIGHT"},
        {{1, 14, 27}, threeOfAKind, "THREE OF A KIND"},
        {{1, 2, 3}, straightFlush, "STRAIGHT FLUSH"},
        {{1, 4, 8}, 9, "9  is high"},
    };
    for (const auto& [cards, type, name] : cases)
        EXPECT_EQ(getRankCards(cards, type), name) << type << " of " << cards.size();
}

TEST(ThreeCardHands, SortHighestFirstWithTheAceOnTop) {
    std::vector<int> cards{1, 0, 12, 4};
    sortCards(cards);
    EXPECT_EQ(cards, (std::vector<int>{0, 12, 4, 1}));
}

TEST(ThreeCardHands, RankAsThePayTablesSay) {
    struct Case {
        const char* cards;
        HandType type;
    };
    // The ace ends a straight at either side but doesn't join the two: king, ace, two is only a
    // high card.
    const Case cases[]{
        {"2s 5h 9d", highCard},      {"2s 2h 9d", pair},         {"2s 5s 9s", flush},
        {"4s 5h 6d", straight},      {"As 2h 3d", straight},     {"Qs Kh Ad", straight},
        {"Ks Ah 2d", highCard},      {"7s 7h 7d", threeOfAKind}, {"9h Th Jh", straightFlush},
        {"Ah 2h 3h", straightFlush},
    };
    for (const auto& [cards, type] : cases)
        EXPECT_EQ(strengthOf(card_text::cards(cards)).type, type) << cards;
}

TEST(ThreeCardHands, CompareByTypeThenByCards) {
    const auto strength = [](const char* cards) { return strengthOf(card_text::cards(cards)); };
    EXPECT_GT(strength("2s 2h 3d"), strength("As Kh Jd"));
    // The pair decides before the odd card, so eights with a two beat sevens with an ace.
    EXPECT_GT(strength("8s 8h 2d"), strength("7s 7h Ad"));
    EXPECT_GT(strength("8s 8h 4d"), strength("8c 8d 3h"));
    // Suits don't break a tie.
    EXPECT_EQ(strength("8s 8h 4d"), strength("8c 8d 4h"));
    // The ace runs low below the two, three, four.
    EXPECT_LT(strength("As 2h 3d"), strength("2s 3h 4d"));
    EXPECT_GT(strength("Qs Kh Ad"), strength("Js Qh Kd"));
    EXPECT_GT(strength("As 9h 3d"), strength("Ks Qh 9d"));
}

TEST(ThreeCardHands, TheDealerPlaysFromAQueenHigh) {
    EXPECT_TRUE(qualifies(strengthOf(card_text::cards("Qs 4h 2d")), queenKey));
    // The same jack-high hand fails against the queen and passes against the jack, so the key
    // alone sets the threshold.
    EXPECT_FALSE(qualifies(strengthOf(card_text::cards("Js Th 8d")), queenKey));
    EXPECT_TRUE(qualifies(strengthOf(card_text::cards("Js Th 8d")), jackKey));
    EXPECT_TRUE(qualifies(strengthOf(card_text::cards("2s 2h 3d")), queenKey));
}

TEST(ThreeCardHands, PayBesideTheStake) {
    // The stake itself is not in these sums: a pair pays 100 on 100, a straight flush 40 times the
    // bet. The ante bonus starts at a straight.
    EXPECT_EQ(pairPlusWin(highCard, 100), 0);
    EXPECT_EQ(pairPlusWin(pair, 100), 100);
    EXPECT_EQ(pairPlusWin(straightFlush, 100), 4000);
    EXPECT_EQ(anteBonus(flush, 100), 0);
    EXPECT_EQ(anteBonus(straight, 100), 100);
    EXPECT_EQ(anteBonus(threeOfAKind, 100), 400);
}

} // namespace
