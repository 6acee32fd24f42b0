/*
 * Grows runs of consecutive ranks one card at a time and bases the straight searches on them.
 * runFrom repeats a step, getNextCard or getPreviousCard, from a starting card; findStraight and
 * getAllStraightSet choose the starts and keep runs of the wanted length. findThreeStraight takes
 * one run from a hand, a second from what is left, and tests the remainder with checkStraight.
 * Sets must arrive sorted with the ace first, because aces and kings are looked for at the ends.
 */
#include "games/phom_maubinh_bacay/casino/straights.h"

#include <algorithm>

namespace casino {

namespace {

constexpr int ACE = 1;
constexpr int KING = 13;
constexpr int HIGHEST_START = 10;
constexpr int MIN_REMAINING = 2;
constexpr int RUN_OF_FIVE = 5;
constexpr int RUN_OF_THREE = 3;
// Only the order of these flags counts: a run ending on an ace beats one starting on it, and a run
// with neither has 0.
constexpr int TOP_ACE_FLAG = 1000;
constexpr int LOW_ACE_FLAG = 100;

int rankAt(const CardSet& set, int index) {
    return set.at(index)->getCardRank();
}

bool consecutive(const CardSet& set, int from) {
    for (int i = from; i + 1 < set.getSize(); ++i) {
        if (rankAt(set, i + 1) - rankAt(set, i) != 1)
            return false;
    }
    return true;
}

// Each step continues from the card added last, which peek returns. The run ends at `limit`, at a
// missing rank, or on a card it already holds, since king to ace lets the ranks go round.
template <typename Step>
CardSet runFrom(const Card& card, const CardSet& set, int limit, Step step) {
    CardSet run;
    run.addCard(card);
    while (run.getSize() < limit) {
        const std::optional<Card> next = step(*run.peek(), set);
        if (!next || run.isContainCard(*next))
            break;
        run.addCard(*next);
    }
    return run;
}

int flagOf(const CardSet& set) {
    return (set.peek()->getCardRank() == ACE ? TOP_ACE_FLAG : 0) +
           (set.first()->getCardRank() == ACE ? LOW_ACE_FLAG : 0);
}

} // namespace

std::optional<Card> getNextCard(const Card& card, const CardSet& set) {
    if (set.getSize() == 0)
        return std::nullopt;
    if (card.getCardRank() == KING) {
        // The ace sorts lowest, so if the set has one it is the first card; the search below would
        // look for rank 14 and find nothing.
        if (set.first()->getCardRank() == ACE)
            return *set.first();
        return std::nullopt;
    }
    for (const Card& held : set.getCards()) {
        if (held.getCardRank() == card.getCardRank() + 1)
            return held;
    }
    return std::nullopt;
}

std::optional<Card> getPreviousCard(const Card& card, const CardSet& set) {
    if (set.getSize() == 0)
        return std::nullopt;
    const int wanted = aceHigh(card.getCardRank()) - 1;
    for (const Card& held : set.getCards()) {
        if (held.getCardRank() == wanted)
            return held;
    }
    return std::nullopt;
}

bool checkStraight(const CardSet& set) {
    if (set.getSize() == 0)
        return false;
    // Beside a king the ace may stand on top, so it is left out of the test: A 10 J Q K checks 10
    // J Q K, while A 2 3 K fails between 3 and K.
    if (set.first()->getCardRank() == ACE && set.peek()->getCardRank() == KING)
        return consecutive(set, 1);
    return consecutive(set, 0);
}

std::optional<CardSet> findStraight(const CardSet& set, int length) {
    std::vector<CardSet> candidates;
    for (int i = 0; i < set.getSize(); ++i) {
        if (set.getSize() - i <= MIN_REMAINING || rankAt(set, i) > HIGHEST_START)
            continue;
        // The run goes as far up as the ranks go, so only the top stretch of a longer sequence fits.
        CardSet run = runFrom(*set.at(i), set, set.getSize(), getNextCard);
        // With ranks 3 to 8 and length 5, the run from 3 has six cards and is rejected; the run
        // from 4 has five and is kept.
        if (run.getSize() == length)
            candidates.push_back(std::move(run));
    }
    if (candidates.empty())
        return std::nullopt;
    std::ranges::stable_sort(candidates, compareFlushSet{});
    // The greatest run comes last; among equals, stable sorting leaves the one found last.
    return candidates.back();
}

std::vector<CardSet> getAllStraightSet(const Card& card, const CardSet& set, bool want3, bool want5) {
    std::vector<CardSet> runs;
    const CardSet up = runFrom(card, set, RUN_OF_FIVE, getNextCard);
    if (want5 && up.getSize() == RUN_OF_FIVE)
        runs.push_back(up);
    if (want3) {
        CardSet three = up;
        while (three.getSize() > RUN_OF_THREE)
            three.pop();
        if (three.getSize() == RUN_OF_THREE)
            runs.push_back(three);
    }
    const CardSet down = runFrom(card, set, RUN_OF_FIVE, getPreviousCard);
    if (want5 && down.getSize() == RUN_OF_FIVE)
        runs.push_back(down);
    if (want3) {
        CardSet three = down;
        while (three.getSize() > RUN_OF_THREE)
            three.removeCard(*three.first());
        if (three.getSize() == RUN_OF_THREE)
            runs.push_back(three);
    }
    return runs;
}

std::optional<CardSet> findThreeStraight(const BranchAnalyzed& analysis) {
    const CardSet all = analysis.getSortedSet();
    if (all.getSize() == 0)
        return std::nullopt;
    for (const CardSet& p : getAllStraightSet(*all.first(), all, true, true)) {
        CardSet rest = all.getClone().sub(p);
        if (rest.getSize() == 0)
            continue;
        const bool five = p.getSize() == RUN_OF_FIVE;
        for (const CardSet& q : getAllStraightSet(*rest.first(), rest, five, !five)) {
            CardSet last = rest.getClone().sub(q);
            // An empty remainder fails too, so two runs that use up all the cards are no answer.
            if (!checkStraight(last))
                continue;
            std::vector<CardSet> straights{p, q, last};
            for (CardSet& straight : straights)
                straight.sortDecrease();
            // The sets must already be in decreasing order here, because the comparison starts at
            // their last card.
            std::ranges::stable_sort(straights, compare_straight{});
            CardSet hand;
            for (const CardSet& straight : straights)
                hand.add(straight);
            return hand;
        }
    }
    return std::nullopt;
}

bool compareFlushSet::operator()(const CardSet& a, const CardSet& b) const {
    const int flagA = flagOf(a);
    const int flagB = flagOf(b);
    if (flagA != 0 || flagB != 0)
        return flagA < flagB;
    for (int i = 1; i < a.getSize() && i < b.getSize(); ++i) {
        const int rankA = rankAt(a, a.getSize() - i);
        const int rankB = rankAt(b, b.getSize() - i);
        if (rankA != rankB)
            return rankA < rankB;
    }
    return false;
}

bool compare_straight::operator()(const CardSet& a, const CardSet& b) const {
    if (a.getSize() == 0 || b.getSize() == 0)
        return false;
    int d = a.getSize() - b.getSize();
    // The first difference ends the loop: 10 9 8 7 6 against 9 8 7 6 5 gives 6 - 5 = 1, so the
    // first set goes ahead.
    for (int i = 1; d == 0 && i <= a.getSize() && i <= b.getSize(); ++i)
        d = aceHigh(rankAt(a, a.getSize() - i)) - aceHigh(rankAt(b, b.getSize() - i));
    return d > 0;
}

} // namespace casino
