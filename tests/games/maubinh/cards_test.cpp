/*
 * Checks the cards underneath the analysis: their numbering and names, the ways to compare two of
 * them, and the sets that hold, sort and group them. A card is one number, suit times 13 plus rank
 * minus one, so 22 is the ten of suit 1. The comparisons differ in whether the ace is high or low,
 * and the sort functions differ in the same way, so callers have to pick the one that fits.
 */
#include "games/maubinh/hands.h"
#include "games/phom_maubinh_bacay/casino/card_utils.h"

#include <gtest/gtest.h>

namespace casino {
namespace {

using maubinh_test::names;
using maubinh_test::set;

TEST(CasinoCards, NumbersNamesAndComparisons) {
    EXPECT_EQ(Card(22).getCardName(), "10-RO");
    EXPECT_EQ(Card(0).getCardName(), "A-CO");
    EXPECT_EQ(Card(51).getCardName(), "K-BICH");
    EXPECT_EQ(Card(38).getCardName(), "K-CHUAN");
    EXPECT_EQ(getCard(13, 1), 25);
    EXPECT_EQ(CardUtils::getCardValue(1, 3), 39);
    // A card made without a number holds -1, which lies outside the deck.
    EXPECT_EQ(Card().getCardValue(), -1);
    EXPECT_TRUE(isACard(13));
    const Card aceOfHearts(getCard(1, 0));
    const int kingOfSpades = getCard(13, 3);
    // The ace beats the king in compareCardIgnoreTypeOnly and compareCard but is the lowest rank
    // in compareCardIgnoreA. That last comparison breaks ties by suit, with the lower suit number
    // counting as greater.
    EXPECT_EQ(aceOfHearts.compareCardIgnoreTypeOnly(kingOfSpades), 1);
    EXPECT_EQ(aceOfHearts.compareCardIgnoreA(kingOfSpades), -1);
    EXPECT_EQ(aceOfHearts.compareCard(kingOfSpades), 1);
    EXPECT_EQ(Card(getCard(7, 0)).compareCardIgnoreA(getCard(7, 3)), 1);
    EXPECT_EQ(Card(getCard(7, 3)).compareCardIgnoreA(getCard(7, 0)), -1);
    EXPECT_EQ(Card(getCard(7, 3)).compareCardIgnoreA(getCard(7, 3)), 0);
}

TEST(CasinoCards, ASetHoldsEachValueOnceInItsOrder) {
    CardSet cards;
    cards.addCard(5);
    cards.addCard(5);
    EXPECT_EQ(cards.getSize(), 1);
    CardSet other;
    for (const long value : {7, 5, 9})
        other.addCard(value);
    cards.add(other);
    EXPECT_EQ(cards.toValueCards(), (std::vector<int>{5, 7, 9}));
    // Positions outside the set give null instead of failing, on both ends.
    EXPECT_EQ(cards.at(-1), nullptr);
    EXPECT_EQ(cards.at(cards.getSize()), nullptr);
    EXPECT_EQ(cards.peek()->getCardValue(), 9);
    // Taking out a card that is not in the set changes nothing.
    cards.removeCard(Card(40));
    EXPECT_EQ(cards.getSize(), 3);
    EXPECT_EQ(cards.pop()->getCardValue(), 9);
    // The set is subtracted from itself, so the list being read is also the one that shrinks; both
    // cards left, 5 and 7, must still go.
    cards.sub(cards);
    EXPECT_EQ(cards.getSize(), 0);
    EXPECT_EQ(cards.first(), nullptr);
    EXPECT_EQ(cards.peek(), nullptr);
    EXPECT_FALSE(cards.pop());
    EXPECT_TRUE(CardUtils::isSameTypeSet(cards));
    EXPECT_TRUE(CardUtils::filteredByRank(cards).empty());
    EXPECT_EQ(set("Ah Kd").debugSet(), "A-CO K-RO ");
}

TEST(CasinoCards, Orders) {
    CardSet cards = set("5s Ah 5h");
    cards.sortDecrease();
    EXPECT_EQ(names(cards), "Ah 5s 5h");
    // This is not the mirror image of sortDecrease: the ace moves to the end, but 5s stays ahead
    // of 5h.
    cards.sortIncrease();
    EXPECT_EQ(names(cards), "5s 5h Ah");

    const CardSet given = set("Kh As 2d Ah");
    // The ace counts as lowest here and the higher suit leads within a rank. The result is a
    // sorted copy; the set passed in keeps its order.
    EXPECT_EQ(names(CardUtils::sortCardByRank(given)), "As Ah 2d Kh");
    EXPECT_EQ(names(given), "Kh As 2d Ah");
    EXPECT_EQ(names(CardUtils::sortCardByRankAndA(set("Ah 3c Kd 9s"))), "3c 9s Kd Ah");

    CardSet groups = set("Kh 5d Ks Ah 5c");
    // The size of a group outweighs its rank, so the lone ace goes behind the pair of fives. Among
    // groups of equal size the ace is high.
    groups.sortDecreaseRankAndCount();
    EXPECT_EQ(names(groups), "Ks Kh 5c 5d Ah");
    CardSet singles = set("7c Ad 3s");
    singles.sortDecreaseRankAndCount();
    EXPECT_EQ(names(singles), "Ad 7c 3s");
}

// Groups of equal size do not keep their rank order. In the first row the 2 changes places with
// the larger group of fives and then with the nines, which drops it behind the 7: 2 5 7 9 K
// becomes 5 2 7 9 K and then 5 9 7 2 K.
TEST(CasinoCards, RankGroupsPutLargerGroupsFirstByExchanges) {
    const struct {
        const char* cards;
        const char* groups;
    } cases[] = {
        {"2h 5h 5d 7h 9h 9d Kh", "5 9 7 2 K"},
        {"Ah 3h 3d 4h 4d 6h 8h 8d 8c Jh Qh Qd", "8 4 3 Q A J 6"},
        {"2h 2d 3h 5h 5d 9h 9d", "2 5 9 3"},
        {"4h", "4"},
    };
    for (const auto& c : cases) {
        std::string ranks;
        for (const CardSet& group : CardUtils::filteredByRank(set(c.cards)))
            ranks +=
                (ranks.empty() ? "" : " ") + std::string(1, maubinh_test::face(group.first()->getCardRank()));
        EXPECT_EQ(ranks, c.groups) << c.cards;
    }
}

} // namespace
} // namespace casino
