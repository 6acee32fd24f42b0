/*
 * Finds the best arrangement of a hand by exhaustive search over small melds. `candidates` lists
 * three-card melds with the help of a grid, `pairUp` combines them, `placeEaten` keeps what can
 * house the eaten cards, and `best` lengthens melds one card at a time while it scores every
 * state. Between these steps travel lists of `phom_S` values, where a card moves from `rest` into
 * a meld and never back, so the searches end. No state outlives a call to `arrange`.
 */
#include "games/phom_maubinh_bacay/rules/phom_arrangement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

namespace tala_namespace {
namespace {

/// Which cards are in the hand, and in which directions a walk may still leave each.
class SortGrid {
public:
    // The values index `Cell::open`.
    enum Direction { right, left, down, up };

    // Numbers outside the deck are left out, since they would index past the grid.
    explicit SortGrid(const Cards& hand) {
        for (int card : hand) {
            if (card >= 0 && card < deckSize)
                cells_[faceOf(card)][suitOf(card)] = {true, {true, true, true, true}};
        }
    }

    /// Walks from the card as far as its groups reach, and gives them when they hold three or more.
    void groupsFrom(int card, std::vector<Cards>& runs, std::vector<Cards>& sets) {
        const int face = faceOf(card);
        const int suit = suitOf(card);
        Cards run{card};
        if (take(face, suit, right))
            walk(face + 1, suit, right, run);
        if (take(face, suit, left))
            walk(face - 1, suit, left, run);
        if (run.size() >= minimumMeld) {
            std::ranges::sort(run);
            runs.push_back(run);
        }
        // A set is gathered along the suits of one face, with its own two directions, so walking
        // the run first does not use up anything it needs.
        Cards set{card};
        if (take(face, suit, down))
            walk(face, suit - 1, down, set);
        if (take(face, suit, up))
            walk(face, suit + 1, up, set);
        if (set.size() >= minimumMeld)
            sets.push_back(set);
    }

private:
    struct Cell {
        bool inHand = false;
        std::array<bool, 4> open{};
    };

    // Closes the direction and tells whether it was still open. Each card is thus left at most
    // once in each direction, which keeps later starts from walking a whole group again.
    bool take(int face, int suit, Direction direction) {
        return std::exchange(cells_[face][suit].open[direction], false);
    }

    // The caller may start one step off the grid, so the bounds are tested before the cell is
    // read. The card where an earlier walk passed is still added before the walk stops.
    void walk(int face, int suit, Direction direction, Cards& group) {
        while (face >= 0 && face < faces && suit >= 0 && suit < suits) {
            if (cells_[face][suit].inHand) {
                group.push_back(suit * faces + face);
                if (!take(face, suit, direction))
                    return;
            } else if (direction == right || direction == left) {
                // A run needs neighbouring faces; a set skips the suits that are missing.
                return;
            }
            face += direction == right ? 1 : direction == left ? -1 : 0;
            suit += direction == up ? 1 : direction == down ? -1 : 0;
        }
    }

    std::array<std::array<Cell, suits>, faces> cells_{};
};

// A group can be found again in part: with faces 2, 1, 4, 3 of one suit in that order, the start
// at 2 gives the run 1 to 4 and the start at 4 gives 2 to 4. The repeated triple costs only work.
std::vector<Cards> candidates(const Cards& hand) {
    SortGrid grid(hand);
    std::vector<Cards> runs;
    std::vector<Cards> sets;
    for (int card : hand) {
        if (card >= 0 && card < deckSize)
            grid.groupsFrom(card, runs, sets);
    }
    std::vector<Cards> found;
    for (const Cards& set : sets) {
        // Four cards of one face give four triples; below, a run of five gives three windows.
        // Longer melds are not listed, as `best` grows them from these.
        for (size_t i = 0; i < set.size(); ++i)
            for (size_t j = i + 1; j < set.size(); ++j)
                for (size_t k = j + 1; k < set.size(); ++k)
                    found.push_back({set[i], set[j], set[k]});
    }
    for (const Cards& run : runs) {
        for (size_t i = 0; i + 2 < run.size(); ++i)
            found.push_back({run[i], run[i + 1], run[i + 2]});
    }
    return found;
}

bool share(const Cards& a, const Cards& b) {
    return std::ranges::any_of(a, [&](int card) { return contains(b, card); });
}

std::vector<phom_S> pairUp(const Cards& hand, const std::vector<Cards>& melds) {
    std::vector<phom_S> arrangements;
    // A single meld has no partner, so the loop below would miss it. With no melds the result is
    // empty, and `arrange` falls back to the bare hand.
    if (melds.size() == 1)
        arrangements.push_back({melds[0], {}, without(hand, melds[0])});
    for (size_t i = 0; melds.size() > 1 && i < melds.size(); ++i) {
        for (size_t j = i + 1; j < melds.size(); ++j) {
            // Two melds cannot use the same card, so each of them is tried alone, with the other's
            // remaining cards back in `rest`.
            if (share(melds[i], melds[j])) {
                arrangements.push_back({melds[i], {}, without(hand, melds[i])});
                arrangements.push_back({melds[j], {}, without(hand, melds[j])});
            } else {
                arrangements.push_back({melds[i], melds[j], without(without(hand, melds[i]), melds[j])});
            }
        }
    }
    return arrangements;
}

phom_S moved(const phom_S& from, size_t restIndex, Cards phom_S::*meld) {
    phom_S copy = from;
    (copy.*meld).push_back(copy.rest[restIndex]);
    copy.rest.erase(copy.rest.begin() + static_cast<std::ptrdiff_t>(restIndex));
    return copy;
}

/// Keeps the arrangements that can take every eaten card into a meld of their own.
std::vector<phom_S> placeEaten(std::vector<phom_S> work, const Cards& eaten) {
    std::vector<phom_S> kept;
    while (!work.empty()) {
        // Moved out first, because the pushes below may reallocate `work` and would invalidate a
        // reference into it.
        const phom_S arrangement = std::move(work.back());
        work.pop_back();
        const int index = first_eaten_index(arrangement.rest, eaten);
        if (index < 0) {
            kept.push_back(arrangement);
            continue;
        }
        const int card = arrangement.rest[static_cast<size_t>(index)];
        // The eaten card may go to either meld, and both choices are followed. If neither takes
        // it, nothing is pushed and the arrangement is dropped. A meld that already holds an eaten
        // card is not offered this one.
        for (Cards phom_S::*meld : {&phom_S::phom_1, &phom_S::phom_2}) {
            const Cards& cards = arrangement.*meld;
            if (first_eaten_index(cards, eaten) < 0 && can_join_phom(cards, card))
                work.push_back(moved(arrangement, static_cast<size_t>(index), meld));
        }
    }
    return kept;
}

int scoreOf(const phom_S& arrangement, const std::vector<Cards>& shownMelds) {
    int score = 0;
    for (const Cards* meld : {&arrangement.phom_1, &arrangement.phom_2}) {
        for (int card : *meld)
            score += pointsOf(card);
    }
    for (int card : arrangement.rest) {
        // Shown melds are not extended in thought: beside a shown 3, 4, 5, a left 6 of that suit
        // counts and a left 7 does not.
        if (std::ranges::any_of(shownMelds, [&](const Cards& shown) { return can_join_phom(shown, card); }))
            score += pointsOf(card);
    }
    return score;
}

phom_S best(std::vector<phom_S> work, const std::vector<Cards>& shownMelds, bool& found) {
    phom_S chosen;
    int bestScore = 0;
    found = false;
    while (!work.empty()) {
        const phom_S arrangement = std::move(work.back());
        work.pop_back();
        // Moving a card into a meld never lowers the score, and on a tie the later state wins. So
        // a card that fits both an own meld and a shown one can still go into the own meld.
        if (const int score = scoreOf(arrangement, shownMelds); score >= bestScore) {
            chosen = arrangement;
            bestScore = score;
            found = true;
        }
        // Longer melds are arrangements of their own.
        for (size_t index = 0; index < arrangement.rest.size(); ++index) {
            for (Cards phom_S::*meld : {&phom_S::phom_1, &phom_S::phom_2}) {
                // An empty second meld refuses every card, so loose cards never start a meld here.
                if (can_join_phom(arrangement.*meld, arrangement.rest[index]))
                    work.push_back(moved(arrangement, index, meld));
            }
        }
    }
    return chosen;
}

Cards byFaceThenSuit(Cards cards) {
    // Sorting by number would put the suit first: cards 1 and 13 come out as 13, 1, the ace before
    // the two.
    std::ranges::sort(cards, {}, [](int card) { return std::pair(faceOf(card), suitOf(card)); });
    return cards;
}

} // namespace

// Does not check whether `card` is already in `meld`, so pass one from outside it.
bool can_join_phom(const Cards& meld, int card) {
    if (meld.size() < minimumMeld)
        return false;
    if (faceOf(meld[0]) == faceOf(meld[1]))
        return faceOf(card) == faceOf(meld[0]);
    // The suit must be compared too: the king 12 and the next suit's ace 13 differ by 1 but are no
    // neighbours.
    return suitOf(card) == suitOf(meld[0]) &&
           std::ranges::any_of(meld, [&](int other) { return std::abs(other - card) == 1; });
}

int first_eaten_index(const Cards& cards, const Cards& eaten) {
    const auto found = std::ranges::find_if(cards, [&](int card) { return contains(eaten, card); });
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

phom_S arrange(const Cards& hand, const Cards& eaten, const std::vector<Cards>& shownMelds) {
    bool found = false;
    phom_S chosen = best(placeEaten(pairUp(hand, candidates(hand)), eaten), shownMelds, found);
    // Reached when the hand has no meld, or when no arrangement can house all the eaten cards.
    if (!found)
        chosen = {{}, {}, hand};
    std::ranges::sort(chosen.phom_1);
    std::ranges::sort(chosen.phom_2);
    chosen.rest = byFaceThenSuit(chosen.rest);
    return chosen;
}

} // namespace tala_namespace
