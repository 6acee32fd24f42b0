#pragma once

#include <optional>
#include <vector>

/// Phỏm's rules as this practice server keeps them: melds, what may be eaten and played, and what a hand is
/// worth. Cards are numbered suit × 13 + face, the ace being face 0.
namespace practice::phom {

using Cards = std::vector<int>;
using Melds = std::vector<Cards>;

inline constexpr int deckSize = 52;

int faceOf(int card);
/// Ace 1, king 13.
int pointsOf(int card);
int pointsOf(const Cards& cards);
bool contains(const Cards& cards, int card);
Cards without(const Cards& cards, const Cards& taken);

/// Three or more of one face, or three or more faces in a row of one suit; the king and the ace are not
/// neighbours.
bool isMeld(const Cards& cards);
/// Whether the card extends the meld.
bool fits(const Cards& meld, int card);

/// The melds that leave the fewest points outside them, each eaten card in a meld of its own. None when the
/// eaten cards cannot all be placed so.
std::optional<Melds> bestMelds(const Cards& hand, const Cards& eaten);
/// `cards` split into melds as the rules want them, if they can be.
std::optional<Melds> splitIntoMelds(const Cards& cards, const Cards& eaten);
/// The hand's cards that may be played: after any of them the eaten ones still fit into melds.
Cards playable(const Cards& hand, const Cards& eaten);
/// The cards of the hand that would make a meld with `card`, if it may be eaten.
std::optional<Cards> eatingHint(const Cards& hand, const Cards& eaten, int card);
/// All the hand's cards in melds, but for one at most.
bool isU(const Cards& hand, const Cards& eaten);

} // namespace practice::phom
