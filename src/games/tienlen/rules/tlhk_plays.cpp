/*
 * Sorts five-card plays into kinds and decides which of two plays wins. `kindOf` gives a play
 * exactly one kind, and the public checks and `compare2ListCard` all build on it. Different kinds
 * are settled by the order of `Kind`; equal kinds go to a rule of their own for straights, flushes
 * or sets. Suits here run diamonds, clubs, hearts, spades, so the sorts of this namespace differ
 * from the shared `sortListCard`.
 */
#include "games/tienlen/rules/tlhk_plays.h"

#include <array>

namespace tienlen::tlhk {
namespace {

/// From the weakest up.
enum class Kind { none, straight, flush, fullHouse, fourOfAKind, straightFlush };

bool isRun(const Cards& five) {
    // With five different faces, a distance of 4 between the ends proves a run; with a pair among
    // them it would not.
    if (!firstSet(five, 2).empty())
        return false;
    const Cards byRank = sortListCard(five);
    const Cards aceFirst = sortListCardA2345(five);
    // By rank 10-J-Q-K-A spans 7 to 11 and passes, while J-Q-K-A-2 spans 8 to 12 and is stopped by
    // its two. A-2-3-4-5 and 2-3-4-5-6 pass by plain face, 0 to 4 and 1 to 5.
    return (rankOf(byRank.back()) - rankOf(byRank.front()) == 4 && faceOf(byRank.back()) != two) ||
           faceOf(aceFirst.back()) - faceOf(aceFirst.front()) == 4;
}

Kind kindOf(const Cards& cards) {
    if (count(cards) != handOfFive)
        return Kind::none;
    // Filtering keeps the order, so the lists are equal only when no card was dropped. This test
    // comes before the one for a straight, which would otherwise claim straight flushes too.
    if (ofSuit(cards, suitOf(cards.front())) == cards)
        return isRun(cards) ? Kind::straightFlush : Kind::flush;
    if (isRun(cards))
        return Kind::straight;
    if (!firstSet(cards, 4).empty())
        return Kind::fourOfAKind;
    const Cards triple = firstSet(cards, 3);
    const bool withPair = !triple.empty() && !firstSet(exceptFace(cards, faceOf(triple[0])), 2).empty();
    return withPair ? Kind::fullHouse : Kind::none;
}

bool higherSuit(int card, int other) {
    return orderSuitCard(card) > orderSuitCard(other);
}

/// Not an order: straights that hold an ace or a two can each beat the other.
bool straightBeats(const Cards& candidate, const Cards& table) {
    const Cards ours = sortListCardA2345(candidate);
    const Cards theirs = sortListCardA2345(table);
    const bool weHaveAce = faceOf(ours[0]) == ace;
    // When both hold an ace, the suit of the second card by plain face can decide: the two in
    // A-2-3-4-5, the ten in 10-J-Q-K-A.
    if (weHaveAce && faceOf(theirs[0]) == ace && higherSuit(ours[1], theirs[1]))
        return true;

    const int ourLowest = sortListCard23456(candidate).front();
    const int theirLowest = sortListCard23456(table).front();
    if (faceOf(theirLowest) == two &&
        (weHaveAce || (faceOf(ourLowest) == two && higherSuit(ourLowest, theirLowest))))
        return true;
    return outranks(orderValueCardFromList(candidate), orderValueCardFromList(table));
}

bool flushBeats(const Cards& candidate, const Cards& table) {
    const int ours = orderValueCardFromList(candidate);
    const int theirs = orderValueCardFromList(table);
    // The suit goes before the rank: any flush in spades beats one in hearts, and the highest card
    // counts only within one suit.
    return suitOf(ours) == suitOf(theirs) ? outranks(ours, theirs) : higherSuit(ours, theirs);
}

/// The middle card of a sorted full house or four always belongs to its larger part.
int middleCard(const Cards& five) {
    // Sorted, 3-3-K-K-K has a king in the middle and 3-3-3-K-K a three; a four covers the middle
    // from either side.
    return sortListCard(five)[2];
}

} // namespace

int orderValueCard(int card) {
    return rankOf(card);
}

int orderSuitCard(int card) {
    constexpr std::array strengths{2, 0, 1, 3};
    // The cast turns a negative suit into a huge number, so the range check catches it as well and
    // it counts 0.
    const auto suit = static_cast<size_t>(suitOf(card));
    return suit < strengths.size() ? strengths[suit] : 0;
}

int orderValueCardFromList(const Cards& cards) {
    return cards.empty() ? noCard : sortListCard(cards).back();
}

bool outranks(int card, int other) {
    return sameFace(card, other) ? higherSuit(card, other) : orderValueCard(card) > orderValueCard(other);
}

Cards sortListCard(Cards cards) {
    // The sort is stable, so the key sorted last leads and the earlier one only breaks ties.
    // Swapping the two calls would order by suit first.
    return sortedBy(sortedBy(std::move(cards), orderSuitCard), orderValueCard);
}

Cards sortListCardBySuit(Cards cards) {
    return sortedBy(sortedBy(std::move(cards), orderValueCard), orderSuitCard);
}

Cards sortListCardA2345(Cards cards) {
    return sortedBy(sortedBy(std::move(cards), orderSuitCard), faceOf);
}

Cards sortListCard23456(Cards cards) {
    // Adding 12 turns the faces round: a two becomes 13 % 13 = 0, a king 11 and an ace 12.
    return sortedBy(sortedBy(std::move(cards), orderSuitCard), [](int card) { return faceOf(card + king); });
}

bool checkCardFightIsStraight(const Cards& cards) {
    return kindOf(cards) == Kind::straight;
}

bool checkCardFightIsFlush(const Cards& cards) {
    return kindOf(cards) == Kind::flush;
}

bool checkCardFightIsFullHouse(const Cards& cards) {
    return kindOf(cards) == Kind::fullHouse;
}

bool checkCardFightIsFourOfAKind(const Cards& cards) {
    return kindOf(cards) == Kind::fourOfAKind;
}

bool checkCardFightIsStraightFlush(const Cards& cards) {
    return kindOf(cards) == Kind::straightFlush;
}

bool compare2ListCard(const Cards& candidate, const Cards& table) {
    const Kind kind = kindOf(table);
    // This also covers tables that do not hold five cards, so nothing beats them here.
    if (kind == Kind::none)
        return false;
    if (kindOf(candidate) != kind)
        return kindOf(candidate) > kind;
    if (kind == Kind::straight || kind == Kind::straightFlush)
        return straightBeats(candidate, table);
    if (kind == Kind::flush)
        return flushBeats(candidate, table);
    // Only the larger part counts; the pair or the odd card beside it never decides.
    return orderValueCard(middleCard(candidate)) > orderValueCard(middleCard(table));
}

bool checkListCardContainListCard(const Cards& cards, const Cards& wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [&](int card) { return contains(cards, card); });
}

Cards arrangePlay(const Cards& play) {
    const Cards sorted = sortListCard(play);
    if (!checkCardFightIsFullHouse(play) && !checkCardFightIsFourOfAKind(play))
        return sorted;
    const int face = faceOf(middleCard(play));
    // 3-3-K-K-K is laid as K-K-K-3-3, and 4-9-9-9-9 as 9-9-9-9-4.
    return join(ofFace(sorted, face), exceptFace(sorted, face));
}

} // namespace tienlen::tlhk
