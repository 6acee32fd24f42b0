/*
 * Holds the searches for sets of one face and decides what a selection should grow into. The set
 * searches return the first match in the hand, so "weakest" holds only while the hand is sorted by
 * `sortListCard`. `completeSelection` sorts the selection, wraps it in a `Completion` and asks
 * either `answering`, which follows the shape of the table, or `leading`, which has only the
 * selection to go by. Straights and runs of pairs are handed to the game's own functions in
 * `RunCompletions`.
 */
#include "games/tienlen/rules/sets.h"

#include <cstdlib>

namespace tienlen {
namespace {

// The started cards come first, so the cut to `size` drops spare cards from the hand before any
// selected one. Too few cards of the face give an empty list.
Cards fillSet(const Cards& hand, const Cards& started, int size) {
    const Cards others =
        filter(ofFace(hand, faceOf(started.front())), [&](int card) { return !contains(started, card); });
    return slice(join(started, others), 0, size);
}

/// One completion under way. The selection is sorted and not empty.
struct Completion {
    // These references are only borrowed, so a completion must not outlive the call that builds
    // it.
    const RunCompletions& runs;
    const Cards& hand;
    Cards selection;
    int touched;

    Cards straight(int length) const { return runs.straight(hand, selection, length, touched); }
    Cards pairRun() const { return runs.pairRun ? runs.pairRun(hand, selection) : Cards{}; }
    Cards fourOfAKind() const { return checkTuquy(hand, faceOf(selection.front()), true); }

    Cards answering(const Cards& table) const {
        const int size = count(table);
        const int selected = count(selection);
        switch (size) {
        case 1:
            if (faceOf(table[0]) != two)
                return {};
            // A single two is answered by a bomb: two selected cards lead to a run of pairs where
            // the game has them, any other number to a four.
            return selected == 2 && runs.pairRun ? pairRun() : fourOfAKind();
        case 2:
            return selected == 1 ? checkDoi(hand, selection) : Cards{};
        case 3:
        case 4:
            if (sameFace(table[0], table[1]))
                return size == 3 ? checkVenh3(hand, selection) : fourOfAKind();
            return nextFace(table[0], table[1]) ? straight(size) : Cards{};
        case 6:
        case 8:
            // It takes two cards to tell a run of pairs from a straight.
            if (selected != 2)
                return {};
            if (sameFace(selection[0], selection[1]))
                return pairRun();
            return nextFace(selection[0], selection[1]) ? straight(size) : Cards{};
        default:
            return straight(size);
        }
    }

    Cards leading() const {
        const int selected = count(selection);
        if (selected < 2)
            return {};
        const bool startsWithPair = sameFace(selection[0], selection[1]);
        if (selected == 2) {
            if (startsWithPair)
                return checkVenh3(hand, selection);
            // Neighbours differ by 1, as 5 and 6 do; king (12) and ace (0) differ by 12 and also
            // start a straight.
            const int gap = std::abs(faceOf(selection[0]) - faceOf(selection[1]));
            return gap == 1 || gap == king - ace ? straight(3) : Cards{};
        }
        const bool climbs = nextFace(selection[1], selection[2]);
        // 3-3-4 is on its way to three pairs and 3-3-4-4-5-5-6 to four, since `pairRun` adds cards
        // until the last pair is full.
        if (startsWithPair && climbs && (selected == 3 || selected == 7))
            return pairRun();
        if (startsWithPair && selected == 3)
            return fourOfAKind();
        return climbs ? straight(selected + 1) : Cards{};
    }
};

} // namespace

Cards sortListCard(Cards cards) {
    // The negated suit puts spades (-3) first and hearts (0) last among cards of equal rank.
    return sortedBy(std::move(cards), [](int card) { return std::pair{rankOf(card), -suitOf(card)}; });
}

Cards higherSet(const Cards& hand, int size, int face) {
    return firstSet(hand, size, [face](int held) { return rankOf(held) > rankOf(face); });
}

Cards checkTuquy(const Cards& hand, int face, bool exact) {
    // This must come first: `anyFace` is -1, and `rankOf(-1)` is 10, so it would pass for a king
    // below.
    if (face == anyFace)
        return firstSet(hand, 4);
    return exact ? slice(ofFace(hand, face), 0, 4) : higherSet(hand, 4, face);
}

Cards checkVenh3(const Cards& hand, int face) {
    return higherSet(hand, 3, face);
}

Cards checkDoi(const Cards& hand, const Cards& selection) {
    return selection.empty() ? Cards{} : fillSet(hand, {selection.front()}, 2);
}

Cards checkVenh3(const Cards& hand, const Cards& selection) {
    return selection.empty() || count(selection) > 2 ? Cards{} : fillSet(hand, selection, 3);
}

Cards completeSelection(const RunCompletions& runs, const Cards& hand, const Cards& table,
                        const Cards& selection, int touched) {
    // `Completion` reads the first selected card without asking whether there is one.
    if (selection.empty())
        return {};
    const Completion completion{runs, hand, sortListCard(selection), touched};
    return table.empty() ? completion.leading() : completion.answering(table);
}

} // namespace tienlen
