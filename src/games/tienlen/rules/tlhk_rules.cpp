/*
 * Suggests plays for Tiến lên Hồng Kông, either the answer to a table or the completion of a
 * selection. The `check` functions grow a selection and return only plays that they have compared
 * with the table, while the `choose` functions build a strong play of one kind from the whole hand
 * and leave the comparison to `findAnswer`. Both sides share the helpers that list runs, keep one
 * card per face and fill a set up to five cards. An empty list stands for no play throughout, and
 * `compare2ListCard` never lets one win.
 */
#include "games/tienlen/rules/tlhk_rules.h"

namespace tienlen::tlhk {
namespace {

// Must stay in step with `orderSuitCard`, which gives these suits 3, 2, 1 and 0.
constexpr Suit strongestSuitFirst[]{spades, hearts, clubs, diamonds};

bool oneFace(const Cards& cards) {
    // An empty list is refused, so callers may read the first card after a true result.
    return !cards.empty() && ofFace(cards, faceOf(cards.front())) == cards;
}

bool oneSuit(const Cards& cards) {
    return !cards.empty() && ofSuit(cards, suitOf(cards.front())) == cards;
}

Cards reversed(const Cards& cards) {
    return Cards(cards.rbegin(), cards.rend());
}

Cards ifBeats(const Cards& play, const Cards& table) {
    return compare2ListCard(play, table) ? play : Cards{};
}

// These two take five sorted cards of different faces.

bool runsByRank(const Cards& five) {
    // The upper test keeps out J-Q-K-A-2, whose ranks 8 to 12 also span 4.
    return rankOf(five.back()) - rankOf(five.front()) == 4 && faceOf(five.back()) != two;
}

bool runsByFace(const Cards& five) {
    return faceOf(five.back()) - faceOf(five.front()) == 4;
}

/// Every five neighbours of a sorted pool that make a run, the lowest first.
std::vector<Cards> runsIn(const Cards& pool, bool (*isRun)(const Cards&)) {
    std::vector<Cards> runs;
    // The pool needs one card per face, since a second one would sit between neighbours and hide a
    // run. From 3-4-5-6-7-8 the windows at 0 and 1 both make runs; a pool of fewer than five cards
    // gives none.
    for (int start = 0; start + handOfFive <= count(pool); ++start) {
        if (Cards five = slice(pool, start, handOfFive); isRun(five))
            runs.push_back(std::move(five));
    }
    return runs;
}

Cards runAround(const Cards& pool, const Cards& selection, const Cards& table) {
    // The order by rank finds runs up to 10-J-Q-K-A; the order by plain face adds A-2-3-4-5 and
    // 2-3-4-5-6.
    for (const auto& runs :
         {runsIn(sortListCard(pool), runsByRank), runsIn(sortListCardA2345(pool), runsByFace)}) {
        for (const Cards& run : runs) {
            if (checkListCardContainListCard(run, selection) && compare2ListCard(run, table))
                return run;
        }
    }
    return {};
}

/// `pool` with the first card of each face that it lacks.
Cards withMissingFaces(Cards pool, const Cards& cards) {
    // Cards already in the pool keep their face, and among the new ones the earlier card wins, so
    // the order of `cards` decides which suit gets in.
    for (int card : cards) {
        if (ofFace(pool, faceOf(card)).empty())
            pool.push_back(card);
    }
    return pool;
}

/// `set` with the lowest set of another face that brings it to five cards.
Cards filledUp(const Cards& set, const Cards& hand) {
    if (set.empty())
        return {};
    const Cards rest = sortListCard(exceptFace(hand, faceOf(set.front())));
    // Three cards look for a pair, four for a single card and two for a triple. If none is found,
    // the list stays shorter than five and `slice` returns nothing.
    return slice(join(set, firstSet(rest, handOfFive - count(set))), 0, handOfFive);
}

Cards highestSet(const Cards& hand, int size) {
    // Searching from the strongest card down finds the highest set; the second reversal puts its
    // strongest card last, where `findAnswer` reads it.
    return reversed(firstSet(reversed(sortListCard(hand)), size));
}

Cards partnersOf(const Cards& hand, int card) {
    return filter(ofFace(hand, faceOf(card)), [card](int other) { return other != card; });
}

Cards completeFive(const Cards& hand, const Cards& table, const Cards& selection) {
    std::vector<Cards> plays;
    for (auto search : {checkStraight, checkFlush, checkFullHouse, checkFourOfAKind, checkStraightFlush}) {
        if (Cards play = search(hand, selection, table); !play.empty())
            plays.push_back(std::move(play));
    }
    // A hint is given only when exactly one kind fits. If the selection could become both a flush
    // and a full house, the choice is left open and nothing is returned.
    return plays.size() == 1 ? sortListCard(plays.front()) : Cards{};
}

} // namespace

Cards checkDoiTLHK(const Cards& hand, const Cards& selection, int tableCard) {
    if (selection.empty())
        return {};
    const int card = selection.front();
    for (int partner : partnersOf(hand, card)) {
        // A pair is as strong as its higher card, so either one may do it. Against a top card of 9
        // of hearts, the 9 of diamonds needs the 9 of spades as its partner.
        if (outranks(card, tableCard) || outranks(partner, tableCard))
            return {card, partner};
    }
    return {};
}

Cards checkBo3(const Cards& hand, const Cards& selection, const Cards& table) {
    // Ranks are enough here, because one deck cannot hold two triples of the same face.
    if (selection.empty() || table.empty() || orderValueCard(selection[0]) <= orderValueCard(table[0]))
        return {};
    return slice(join({selection[0]}, partnersOf(hand, selection[0])), 0, 3);
}

Cards checkStraight(const Cards& hand, const Cards& selection, const Cards& table) {
    if (!checkCardFightIsStraight(table) || !firstSet(selection, 2).empty())
        return {};
    // The selection goes into the pool first, so a card of the same face from the hand cannot push
    // a selected one out.
    return runAround(withMissingFaces(selection, hand), selection, table);
}

Cards checkFlush(const Cards& hand, const Cards& selection, const Cards& table) {
    if (!oneSuit(selection) || count(selection) >= handOfFive)
        return {};
    // Selected cards lead the list and survive the cut to five.
    const Cards play = slice(withMissingFaces(selection, ofSuit(hand, suitOf(selection[0]))), 0, handOfFive);
    // Straight flushes are left to `checkStraightFlush`; returned here too, they would count as
    // two plays in `completeFive` and cancel the hint.
    return checkCardFightIsStraightFlush(play) ? Cards{} : ifBeats(play, table);
}

Cards checkFullHouse(const Cards& hand, const Cards& selection, const Cards& table) {
    const Cards group = oneFace(selection) ? ofFace(hand, faceOf(selection[0])) : Cards{};
    // The group is every card of the face in the hand, not just the selected ones. A pair is
    // filled up with a triple and a triple with a pair; four cards belong to `checkFourOfAKind`.
    return count(group) == 2 || count(group) == 3 ? ifBeats(filledUp(group, hand), table) : Cards{};
}

Cards checkFourOfAKind(const Cards& hand, const Cards& selection, const Cards& table) {
    const Cards group = oneFace(selection) ? ofFace(hand, faceOf(selection[0])) : Cards{};
    return count(group) == 4 ? ifBeats(filledUp(group, hand), table) : Cards{};
}

Cards checkStraightFlush(const Cards& hand, const Cards& selection, const Cards& table) {
    // With the pool limited to one suit, each run found in it is a straight flush.
    return oneSuit(selection) ? runAround(ofSuit(hand, suitOf(selection[0])), selection, table) : Cards{};
}

Cards chooseStraightMax(const Cards& hand) {
    // The hand is walked from the strongest card down, so each face is represented by its highest
    // suit.
    const Cards pool = withMissingFaces({}, reversed(sortListCard(hand)));
    const Cards lowest = slice(sortListCardA2345(pool), 0, handOfFive);
    // A-2-3-4-5 and 2-3-4-5-6 are tried before the runs by rank, as `straightBeats` favours
    // straights with an ace or a two. The pool may be too small, so the emptiness test must come
    // before `front`.
    if (!lowest.empty() && faceOf(lowest.front()) <= two && runsByFace(lowest))
        return lowest;
    const auto runs = runsIn(sortListCard(pool), runsByRank);
    return runs.empty() ? Cards{} : runs.back();
}

Cards chooseFlushMax(const Cards& hand) {
    for (Suit suit : strongestSuitFirst) {
        // `flushBeats` looks at the suit first, so the first suit with five cards is taken, with
        // its five highest cards.
        if (const Cards cards = sortListCard(ofSuit(hand, suit)); count(cards) >= handOfFive)
            return slice(cards, count(cards) - handOfFive, handOfFive);
    }
    return {};
}

Cards chooseFullHouseMax(const Cards& hand) {
    // The highest triple decides the comparison, so the lowest pair is enough to go with it.
    return filledUp(highestSet(hand, 3), hand);
}

Cards chooseFourOfAKindMax(const Cards& hand) {
    return filledUp(highestSet(hand, 4), hand);
}

Cards chooseStraightFlushMax(const Cards& hand) {
    for (Suit suit : strongestSuitFirst) {
        if (const auto runs = runsIn(sortListCard(ofSuit(hand, suit)), runsByFace); !runs.empty())
            return runs.back();
    }
    return {};
}

Cards findAnswer(const Cards& hand, const Cards& table) {
    if (count(table) >= 1 && count(table) <= 3) {
        const Cards set = highestSet(hand, count(table));
        // The set is sorted upwards, so its last card is compared with the highest one on the
        // table.
        return !set.empty() && outranks(set.back(), orderValueCardFromList(table)) ? set : Cards{};
    }
    // The kinds are tried from the weakest up, so a stronger kind is spent only when the weaker
    // ones fail. A table of any size other than five ends with nothing, because `compare2ListCard`
    // refuses it.
    for (auto choose : {chooseStraightMax, chooseFlushMax, chooseFullHouseMax, chooseFourOfAKindMax,
                        chooseStraightFlushMax}) {
        if (Cards play = choose(hand); compare2ListCard(play, table))
            return play;
    }
    return {};
}

Cards complete(const Cards& hand, const Cards& table, const Cards& selection) {
    // Five-card tables come first because they accept several selected cards, while pairs and
    // triples grow from exactly one.
    if (count(table) == handOfFive && !selection.empty())
        return completeFive(hand, table, selection);
    if (count(selection) != 1)
        return {};
    if (count(table) == 3 && sameFace(table[0], table[1]))
        return checkBo3(hand, selection, table);
    return count(table) == 2 ? checkDoiTLHK(hand, selection, orderValueCardFromList(table)) : Cards{};
}

} // namespace tienlen::tlhk
