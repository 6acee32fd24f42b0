/*
 * Finds the best way to split a hand into melds, and answers the other questions through it.
 * allMelds lists the candidates, and Search tries each combination of melds that share no card and
 * hold at most one eaten card apiece, keeping the one that leaves the fewest points. What may be
 * eaten or played is found by running bestMelds on the hand as it would be after the move. From
 * bestMelds, nullopt means that the eaten cards cannot all be placed, while an empty list is a
 * valid answer for a hand without melds.
 */
#include "practice_server/phom_maubinh_bacay/phom_rules.h"

#include <algorithm>
#include <functional>

namespace practice::phom {
namespace {

using tala_namespace::faceOf;
using tala_namespace::faces;
using tala_namespace::minimumMeld;
using tala_namespace::suits;

/// Every meld that can be made of the hand's cards.
Melds allMelds(const Cards& hand) {
    Melds melds;
    for (int face = 0; face < faces; ++face) {
        Cards same;
        for (int card : hand) {
            if (faceOf(card) == face)
                same.push_back(card);
        }
        if (same.size() >= minimumMeld)
            melds.push_back(same);
        if (same.size() == 4) {
            // The triples are listed too, so that the fourth card can go into a run instead.
            for (size_t left = 0; left < same.size(); ++left)
                melds.push_back(without(same, {same[left]}));
        }
    }
    for (int suit = 0; suit < suits; ++suit) {
        // Every start and length is listed: with a minimum of three, five in a row give three runs
        // of three, two of four and one of five.
        for (int first = 0; first < faces; ++first) {
            Cards run;
            for (int face = first; face < faces && contains(hand, suit * faces + face); ++face) {
                run.push_back(suit * faces + face);
                if (run.size() >= minimumMeld)
                    melds.push_back(run);
            }
        }
    }
    return melds;
}

int countEaten(const Cards& meld, const Cards& eaten) {
    return static_cast<int>(std::ranges::count_if(meld, [&](int card) { return contains(eaten, card); }));
}

struct Search {
    const Cards& eaten;
    const Melds& melds;
    /// Cards outside the melds count; `cover` says whether every card must be in one.
    std::optional<Melds> best;
    int bestLeft = 1 << 30;

    // Going on from index + 1 meets each combination once. The empty one comes first, and a tie
    // keeps the earlier find.
    void from(size_t next, Cards used, Melds chosen, const Cards& hand) {
        if (std::ranges::all_of(eaten, [&](int card) { return contains(used, card); })) {
            const int left = pointsOf(without(hand, used));
            if (!best || left < bestLeft) {
                best = chosen;
                bestLeft = left;
            }
        }
        for (size_t index = next; index < melds.size(); ++index) {
            const Cards& meld = melds[index];
            if (countEaten(meld, eaten) > 1 ||
                std::ranges::any_of(meld, [&](int card) { return contains(used, card); }))
                continue;
            Cards more = used;
            more.insert(more.end(), meld.begin(), meld.end());
            chosen.push_back(meld);
            from(index + 1, more, chosen, hand);
            chosen.pop_back();
        }
    }
};

} // namespace

std::optional<Melds> bestMelds(const Cards& hand, const Cards& eaten) {
    const Melds melds = allMelds(hand);
    Search search{eaten, melds};
    search.from(0, {}, {}, hand);
    return search.best;
}

std::optional<Melds> splitIntoMelds(const Cards& cards, const Cards& eaten) {
    const auto melds = bestMelds(cards, eaten);
    if (!melds)
        return std::nullopt;
    // An empty list passes when nothing was eaten, so onShow has to turn it away itself.
    size_t covered = 0;
    for (const Cards& meld : *melds)
        covered += meld.size();
    return covered == cards.size() ? melds : std::nullopt;
}

Cards playable(const Cards& hand, const Cards& eaten) {
    Cards cards;
    for (int card : hand) {
        if (!contains(eaten, card) && bestMelds(without(hand, {card}), eaten))
            cards.push_back(card);
    }
    return cards;
}

std::optional<Cards> eatingHint(const Cards& hand, const Cards& eaten, int card) {
    Cards more = hand;
    more.push_back(card);
    Cards withCard = eaten;
    // Counting the card as eaten already makes bestMelds refuse any split that leaves it loose.
    withCard.push_back(card);
    const auto melds = bestMelds(more, withCard);
    if (!melds)
        return std::nullopt;
    // The hand must still have a card to play afterwards.
    if (playable(more, withCard).empty())
        return std::nullopt;
    for (const Cards& meld : *melds) {
        if (contains(meld, card))
            return without(meld, {card});
    }
    return std::nullopt;
}

bool isU(const Cards& hand, const Cards& eaten) {
    const auto melds = bestMelds(hand, eaten);
    if (!melds)
        return false;
    size_t covered = 0;
    for (const Cards& meld : *melds)
        covered += meld.size();
    // Ten cards with nine in melds pass, and so do ten with all in melds.
    return covered + 1 >= hand.size();
}

} // namespace practice::phom
