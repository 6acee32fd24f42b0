#pragma once

#include <cstddef>
#include <vector>

/// Phỏm's cards, numbered suit × 13 + face, the ace being face 0 and the king 12.
namespace tala_namespace {

using Cards = std::vector<int>;

inline constexpr int deckSize = 52;
inline constexpr int faces = 13;
inline constexpr int suits = 4;
/// The fewest cards of a meld.
inline constexpr size_t minimumMeld = 3;

int faceOf(int card);
int suitOf(int card);
/// What a card is worth in a hand: the ace 1, the king 13.
int pointsOf(int card);
int pointsOf(const Cards& cards);
bool contains(const Cards& cards, int card);
/// `cards` in their order, less those in `taken`.
Cards without(const Cards& cards, const Cards& taken);

} // namespace tala_namespace
