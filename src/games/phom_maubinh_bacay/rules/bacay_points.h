#pragma once

#include <span>

/// Ba cây's points: each card counts its face, the ace 1 and the jack, queen and king 11, 12 and 13; a hand
/// is worth the sum of its three modulo 10, where 0 counts as 10. Three cards of one face are "sáp", above
/// every points. Cards are numbered suit × 13 + face.
namespace bacay_rules {

inline constexpr int handSize = 3;

int cardCount(int card);
/// 1 to 10.
int points(std::span<const int> cards);
/// Three cards of one face.
bool checkSap(std::span<const int> cards);

} // namespace bacay_rules
