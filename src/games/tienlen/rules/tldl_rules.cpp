/*
 * Finds plays that beat the table, or that a selection can grow into, in the games where suits
 * break ties and runs of pairs count. Hearts are the strongest suit and have the lowest number, so
 * a smaller `suitOf` wins. The searches lean on the order of the hand: the first match is the
 * weakest, and within a face the last card is the strongest. `findAnswer` picks the search by the
 * size and shape of the table, while `complete` passes this game's straights and pair runs to the
 * shared `completeSelection`.
 */
#include "games/tienlen/rules/tldl_rules.h"

#include <initializer_list>

namespace tienlen::tldl {
namespace {

constexpr int shortestPairRun = 6;

// The order of the list is the order of preference. All searches have already run when this is
// called, so an early hit saves no work.
Cards firstFound(std::initializer_list<Cards> searches) {
    for (const Cards& found : searches) {
        if (!found.empty())
            return found;
    }
    return {};
}

bool holdsTwo(const Cards& cards) {
    return !ofFace(cards, two).empty();
}

// An even count means that the last pair is full and the next rank must follow; an odd count means
// that the last card still needs a partner. After 3-3 a four fits, after 3-3-4 only another four.
// The run must not be empty.
bool fitsPairRun(const Cards& run, int card) {
    if (count(run) % 2 == 0)
        return continuesRun(run.back(), card);
    return sameFace(card, run.back()) && card != run.back();
}

Cards pairRunFrom(const Cards& hand, int start, int size) {
    Cards run{start};
    for (int card : hand) {
        if (fitsPairRun(run, card))
            run.push_back(card);
    }
    return slice(run, 0, size);
}

Cards straightFrom(const Cards& hand, int start, int length, int lastFace, int lastSuit) {
    Cards run{start};
    for (int card : hand) {
        if (!continuesRun(run.back(), card))
            continue;
        // The last place is treated apart, because only the top card is measured against the
        // table. Against 3-4-5 of clubs (suit 2), a hand with 3, 4, the five of spades (3) and the
        // five of diamonds (1) passes over the spade and ends in the diamond.
        if (count(run) + 1 < length)
            run.push_back(card);
        else if (faceOf(card) != lastFace)
            return rankOf(card) > rankOf(lastFace) ? join(run, {card}) : Cards{};
        else if (suitOf(card) < lastSuit)
            return join(run, {card});
    }
    return {};
}

bool extendsStraight(const Cards& run, int card, int touched) {
    const bool below = nextFace(card, run.front());
    const bool above = nextFace(run.back(), card);
    if (faceOf(card) == ace)
        return faceOf(run.back()) == king;
    if (count(run) >= 2 && touched == run.front())
        return below;
    if (count(run) >= 2 && touched == run.back())
        return above;
    // An ace at the end has plain face 0, so no card is lower by face: a run that ends in an ace
    // grows downwards only when its front was touched.
    return above || (below && faceOf(card) < faceOf(run.back()));
}

Cards answerSingle(const Cards& hand, int played) {
    // The filter keeps the order of the hand, so these cards run from the weakest suit to the
    // strongest.
    const Cards stronger =
        filter(ofFace(hand, faceOf(played)), [played](int card) { return suitOf(card) < suitOf(played); });
    if (faceOf(played) == two) {
        return firstFound({checkTuquy(hand, anyFace, false), checkDoiThong(hand, 3, three, anySuit),
                           slice(stronger, 0, 1)});
    }
    // Against an ace the weakest stronger ace is taken, otherwise the strongest card of the face:
    // 7 of spades against 7 of clubs and 7 of hearts gives the heart. With no stronger card the
    // index is -1 or past the end, and `slice` returns nothing.
    const int choice = faceOf(played) == ace ? 0 : count(stronger) - 1;
    return firstFound({slice(stronger, choice, 1), higherSet(hand, 1, faceOf(played))});
}

} // namespace

Cards checkDoi(const Cards& hand, int face) {
    const Cards equal = ofFace(hand, face);
    // The hand keeps hearts last within a face, so looking at the last card is enough. The count
    // is tested first because an empty list has no last card.
    if (count(equal) >= 2 && suitOf(equal.back()) == hearts)
        return {equal.front(), equal.back()};
    return higherSet(hand, 2, face);
}

Cards checkDoiThong(const Cards& hand, int pairs, int face, int suit) {
    for (int start : hand) {
        // After K-K only A-A can follow, and nothing continues a two, so neither can start three
        // pairs. An ace has plain face 0 and drops out as lower than `face`.
        if (faceOf(start) == two || faceOf(start) == king || faceOf(start) < face)
            continue;
        const Cards run = pairRunFrom(hand, start, 2 * pairs);
        if (run.empty())
            continue;
        const bool endsInHeart = !ofSuit(slice(run, count(run) - 2, 2), hearts).empty();
        // `suit` is only compared with `anySuit`; any other value just demands the heart when both
        // runs start on the same face.
        if (faceOf(start) != face || endsInHeart || suit == anySuit)
            return run;
    }
    return {};
}

Cards checkDay(const Cards& hand, int length, int firstFace, int lastFace, int lastSuit) {
    for (int start : hand) {
        if (faceOf(start) < firstFace)
            continue;
        if (Cards run = straightFrom(hand, start, length, lastFace, lastSuit); !run.empty())
            return run;
    }
    return {};
}

Cards checkDoiThong(const Cards& hand, const Cards& selection) {
    if (selection.empty() || holdsTwo(selection))
        return {};
    Cards run = selection;
    // Each round adds the weakest fitting card, upwards only. The body runs before the test, so a
    // selection of six full pairs' cards goes on to eight. Twos never fit, which leaves the ace as
    // the highest pair.
    do {
        const Cards fitting = filter(hand, [&](int card) { return fitsPairRun(run, card); });
        if (fitting.empty())
            return {};
        run.push_back(fitting.front());
    } while (count(run) < shortestPairRun || count(run) % 2 != 0);
    return run;
}

Cards checkDay(const Cards& hand, const Cards& selection, int length, int touched) {
    Cards run = sortListCard(selection);
    const auto breaks = [](int lower, int card) { return !continuesRun(lower, card); };
    if (run.empty() || holdsTwo(run) || std::adjacent_find(run.begin(), run.end(), breaks) != run.end())
        return {};
    if (faceOf(run.back()) == ace) {
        if (count(run) == length)
            return run;
        if (const Cards queens = ofFace(hand, queen); count(run) == 2 && length == 3 && !queens.empty())
            return join(run, {queens.front()});
    }
    // With a lone 5 selected, a length of 3 and 4-5-6 in the hand, the 4 joins first; the touched
    // 5 then ends the run, so only the 6 may follow.
    for (int card : exceptFace(hand, two)) {
        if (sameFace(card, run.back()))
            continue;
        if (extendsStraight(run, card, touched))
            run = sortListCard(join(run, {card}));
        if (count(run) == length)
            return run;
    }
    return {};
}

Cards findAnswer(const Cards& hand, const Cards& table) {
    const int size = count(table);
    if (size <= 1)
        return size == 0 ? Cards{} : answerSingle(hand, table[0]);

    const int face = faceOf(table.front());
    const int topSuit = suitOf(table.back());
    // Four of a kind and four pairs in a row answer several shapes, so both are searched before
    // the shape is known.
    const Cards anyFour = checkTuquy(hand, anyFace, false);
    const Cards fourPairs = checkDoiThong(hand, 4, three, anySuit);
    if (size == 2)
        return face == two ? firstFound({checkDoi(hand, two), anyFour, fourPairs}) : checkDoi(hand, face);
    if (sameFace(table[0], table[1])) {
        switch (size) {
        case 3:
            return checkVenh3(hand, face);
        case 4:
            return firstFound({checkTuquy(hand, face, false), fourPairs});
        case 6:
            return firstFound({anyFour, checkDoiThong(hand, 3, face, topSuit), fourPairs});
        case 8:
            return checkDoiThong(hand, 4, face, topSuit);
        }
    }
    return checkDay(hand, size, face, faceOf(table.back()), topSuit);
}

Cards complete(const Cards& hand, const Cards& table, const Cards& selection, int touched) {
    return completeSelection({.straight = checkDay, .pairRun = checkDoiThong}, hand, table, selection,
                             touched);
}

} // namespace tienlen::tldl
