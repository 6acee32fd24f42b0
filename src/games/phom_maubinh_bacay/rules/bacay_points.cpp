/*
 * Scores a hand from its card numbers alone and keeps no state; `points` does not notice three
 * cards of one face, which `checkSap` tests separately.
 */
#include "games/phom_maubinh_bacay/rules/bacay_points.h"

#include <algorithm>

namespace bacay_rules {
namespace {

constexpr int faces = 13;
constexpr int pointsBase = 10;

} // namespace

int cardCount(int card) {
    return card % faces + 1;
}

int points(std::span<const int> cards) {
    int sum = 0;
    for (int card : cards)
        sum += cardCount(card);
    // Faces 7, 8 and 5 sum to 20, so the hand is worth 10.
    const int rest = sum % pointsBase;
    return rest == 0 ? pointsBase : rest;
}

bool checkSap(std::span<const int> cards) {
    return std::ssize(cards) == handSize &&
           std::ranges::all_of(cards, [&](int card) { return card % faces == cards.front() % faces; });
}

} // namespace bacay_rules
