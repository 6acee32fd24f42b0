/*
 * Splits a card number into rank and suit by 13 and builds the comparisons from those two. Some
 * comparisons return the plain rank difference; the others go through compareRanksThenSuits and
 * return -1, 0 or 1, with the suit breaking ties. In both kinds the ace counts as 1 or, through
 * aceHigh, as 14, so the method chosen decides where an ace lands in a sort.
 */
#include "games/phom_maubinh_bacay/casino/card.h"

#include <array>

namespace casino {

namespace {

constexpr int RANKS = 13;
constexpr int ACE = 1;
constexpr int ACE_HIGH = 14;

int byOrder(int difference) {
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

// The suits are subtracted the other way round from the ranks: at equal rank, suit 3 against suit
// 0 gives -1 and so comes first in ascending order.
int compareRanksThenSuits(int rank, int suit, int otherRank, int otherSuit) {
    if (rank != otherRank)
        return byOrder(rank - otherRank);
    return byOrder(otherSuit - suit);
}

} // namespace

int getRankOfCard(long value) {
    // Card 25 gives 25 % 13 + 1 = 13. The -1 of a card without a value gives rank 0, which no real
    // card has.
    return static_cast<int>(value % RANKS + 1);
}

int getTypeOfCard(long value) {
    return static_cast<int>(value / RANKS);
}

int getCard(long rank, long suit) {
    // The inverse of the two functions above: rank 13 and suit 1 give 13 + 13 - 1 = 25.
    return static_cast<int>(rank + suit * RANKS - 1);
}

bool isACard(long value) {
    return getRankOfCard(value) == ACE;
}

int aceHigh(int rank) {
    return rank == ACE ? ACE_HIGH : rank;
}

Card::Card(long value) : value_(static_cast<int>(value)) {}

void Card::setCardValue(long value) {
    value_ = static_cast<int>(value);
}

int Card::getCardValue() const {
    return value_;
}

int Card::getCardType() const {
    return getTypeOfCard(value_);
}

int Card::getCardRank() const {
    return getRankOfCard(value_);
}

std::string Card::getCardName() const {
    static const std::array<const char*, 4> suits{"CO", "RO", "CHUAN", "BICH"};
    const int rank = getCardRank();
    std::string rankPart;
    switch (rank) {
    case 1:
        rankPart = "A";
        break;
    case 11:
        rankPart = "J";
        break;
    case 12:
        rankPart = "Q";
        break;
    case 13:
        rankPart = "K";
        break;
    default:
        rankPart = std::to_string(rank);
    }
    const int suit = getCardType();
    // A number of 52 or more has a suit beyond the table and gets an empty suit part.
    const std::string suitPart = suit >= 0 && suit < static_cast<int>(suits.size()) ? suits[suit] : "";
    return rankPart + "-" + suitPart;
}

int Card::compareCardIgnoreTypeOnly(long other) const {
    return aceHigh(getCardRank()) - aceHigh(getRankOfCard(other));
}

int Card::compareCardIgnoreA(long other) const {
    return compareRanksThenSuits(getCardRank(), getCardType(), getRankOfCard(other), getTypeOfCard(other));
}

int Card::compareCardIgnoreA(const Card& other) const {
    return compareCardIgnoreA(other.getCardValue());
}

int Card::compareCard(long other) const {
    return compareRanksThenSuits(aceHigh(getCardRank()), getCardType(), aceHigh(getRankOfCard(other)),
                                 getTypeOfCard(other));
}

int Card::compareCard(const Card& other) const {
    return compareCard(other.getCardValue());
}

int Card::compareCardIgnoreTypeAndA(long other) const {
    return getCardRank() - getRankOfCard(other);
}

} // namespace casino
