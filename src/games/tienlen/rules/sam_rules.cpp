/*
 * Finds Sâm plays that beat the table or grow out of the selected cards, comparing ranks and never
 * suits. A straight is grown in one pass over the hand, so the hand must come sorted weakest first
 * or later cards are missed. Selected straights are sorted by plain face instead, which puts the
 * ace in front and forces special care wherever it belongs after a king. An empty list means that
 * nothing fits.
 */
#include "games/tienlen/rules/sam_rules.h"

namespace tienlen::sam {
namespace {

// Needs a run that is not empty and is sorted by `sortDay`, where Q-K-A stands as A-Q-K.
bool aceOnTop(const Cards& run) {
    return faceOf(run.front()) == ace && faceOf(run.back()) == king;
}

// A-Q-K would break between the ace and the queen, so an ace that belongs on top is left out of
// the comparison.
bool isRun(const Cards& run) {
    const auto breaks = [](int lower, int card) { return !nextFace(lower, card); };
    return std::adjacent_find(run.begin() + (aceOnTop(run) ? 1 : 0), run.end(), breaks) == run.end();
}

bool extendsStraight(const Cards& run, int card, int touched) {
    const bool below = nextFace(card, run.front());
    const bool above = nextFace(run.back(), card);
    if (faceOf(card) == ace && faceOf(run.back()) == king)
        return faceOf(run.front()) != ace;
    // The touched end sets the direction: with 5-6 selected and the 5 touched, only a 4 fits.
    if (count(run) >= 2 && touched == run.front())
        return below;
    if (count(run) >= 2 && touched == run.back())
        return above;
    return above || below;
}

} // namespace

Cards sortDay(Cards cards) {
    return sortedBy(std::move(cards), faceOf);
}

Cards checkDoi(const Cards& hand, int face) {
    return higherSet(hand, 2, face);
}

Cards checkDay(const Cards& hand, int length, int firstFace) {
    for (int start : hand) {
        if (faceOf(start) <= firstFace)
            continue;
        Cards run{start};
        for (int card : exceptFace(hand, two)) {
            if (nextFace(run.back(), card) || continuesRun(run.back(), card))
                run.push_back(card);
        }
        if (count(run) >= length)
            return slice(run, 0, length);
    }
    return {};
}

Cards checkDay(const Cards& hand, const Cards& selection, int length, int touched) {
    Cards run = sortDay(selection);
    if (run.empty() || !isRun(run))
        return {};
    if (aceOnTop(run)) {
        if (count(run) == length)
            return run;
        // Nothing fits below the ace in front of A-K, so the loop could never make Q-K-A; the
        // queen is added here.
        if (const Cards queens = ofFace(hand, queen); count(run) == 2 && length == 3 && !queens.empty())
            return join(run, {queens.front()});
    }
    const Cards firstAce = slice(ofFace(hand, ace), 0, 1);
    for (int card : hand) {
        if (sameFace(card, run.back()))
            continue;
        if (extendsStraight(run, card, touched))
            run = sortDay(join(run, {card}));
        // The hand holds its aces after the kings, too late for a low straight, so one is put
        // before a leading two at once. With 2-3 selected, the two touched and a length of 3, this
        // gives A-2-3. Without an ace in the hand `firstAce` is empty and the run stays as it is.
        if (count(run) != length && faceOf(run.front()) == two)
            run = join(firstAce, run);
        if (count(run) == length)
            return run;
    }
    return {};
}

Cards findAnswer(const Cards& hand, const Cards& table) {
    const int size = count(table);
    if (size == 0)
        return {};
    const int face = faceOf(table.front());
    // A two, or a pair of them, has no higher rank above it, so only a four of a kind answers.
    if (size <= 2 && face == two)
        return checkTuquy(hand, anyFace, false);
    if (size <= 2)
        return size == 1 ? higherSet(hand, 1, face) : checkDoi(hand, face);
    if (sameFace(table[0], table[1])) {
        switch (size) {
        case 3:
            return checkVenh3(hand, face);
        case 4:
            return checkTuquy(hand, face, false);
        case 6:
            return checkTuquy(hand, anyFace, false);
        case 8:
            return {};
        }
    }
    return checkDay(hand, size, face);
}

Cards complete(const Cards& hand, const Cards& table, const Cards& selection, int touched) {
    // The member's type picks the `checkDay` that takes a selection.
    return completeSelection({.straight = checkDay, .pairRun = nullptr}, hand, table, selection, touched);
}

} // namespace tienlen::sam
