/*
 * Arithmetic and linear searches on card numbers; no function here checks that a number lies in
 * the deck, so callers filter first.
 */
#include "games/phom_maubinh_bacay/rules/phom_cards.h"

#include <algorithm>
#include <iterator>

namespace tala_namespace {

int faceOf(int card) {
    return card % faces;
}

// Card 27 is suit 2, face 1, as 27 = 2 × 13 + 1.
int suitOf(int card) {
    return card / faces;
}

int pointsOf(int card) {
    return faceOf(card) + 1;
}

int pointsOf(const Cards& cards) {
    int points = 0;
    for (int card : cards)
        points += pointsOf(card);
    return points;
}

bool contains(const Cards& cards, int card) {
    return std::ranges::find(cards, card) != cards.end();
}

Cards without(const Cards& cards, const Cards& taken) {
    Cards left;
    std::ranges::copy_if(cards, std::back_inserter(left), [&](int card) { return !contains(taken, card); });
    return left;
}

} // namespace tala_namespace
