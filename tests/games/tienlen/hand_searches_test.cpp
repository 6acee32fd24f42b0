/*
 * Checks the hand searches of three rule sets on bare tables, each made of a hand and the cards
 * played, and compares the cards found as text.
 */
#include "games/tienlen/hand_searches.h"

#include "support/base/card_text.h"

#include <gtest/gtest.h>

namespace tienlen {
namespace {

using card_text::card;
using card_text::cards;
using card_text::text;

// The base takes the finished table type as its argument, which lets its searches call getHand and
// getTableCards on the class that derives from it.
template <template <class> class Searches>
struct Table : Searches<Table<Searches>> {
    Table(const std::string& held, const std::string& played = {})
        : hand(cards(held)), table(cards(played)) {}
    const Cards& getHand() const { return hand; }
    const Cards& getTableCards() const { return table; }

    Cards hand, table;
};

TEST(HandSearches, EachTableSearchesItsHandByItsOwnRules) {
    const std::string hand = "3s 3h 4s 4c 5s 5c 2d";
    // Both tables hold the same cards, so differing results come from the rules: asked for a pair
    // after a three, one search returns the threes, the other the fours.
    const Table<TienLenSearches> tienLen(hand);
    const Table<SamSearches> sam(hand);
    EXPECT_EQ(text(tienLen.checkDoi(three)), "3s 3h");
    EXPECT_EQ(text(sam.checkDoi(three)), "4s 4c");
    EXPECT_EQ(text(tienLen.checkDoiThong(cards("3s 3h"))), "3s 3h 4s 4c 5s 5c");
    EXPECT_EQ(text(sam.checkDoiThong(cards("3s 3h"))), "");
    EXPECT_EQ(text(tienLen.checkDay(cards("4s 3s"), 3, card("3s"))), "");
    EXPECT_EQ(text(sam.checkDay(cards("4s 3s"), 3, card("3s"))), "2d 3s 4s");

    const Table<HongKongSearches> hongKong("Ks 3d Kd 3c Kc", "5d 5c 5h");
    EXPECT_EQ(text(hongKong.checkBo3(cards("Kd"))), "Kd Ks Kc");
    EXPECT_EQ(text(hongKong.chooseFullHouseMax()), "Kd Kc Ks 3d 3c");
}

} // namespace

// A member that nothing calls would otherwise go uncompiled.
template class SetSearches<Table<TienLenSearches>>;
template class TienLenSearches<Table<TienLenSearches>>;
template class SamSearches<Table<SamSearches>>;
template class HongKongSearches<Table<HongKongSearches>>;

} // namespace tienlen
