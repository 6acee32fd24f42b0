#pragma once

#include "games/phom_maubinh_bacay/rules/phom_cards.h"

#include <optional>
#include <vector>

/// How the practice server referees Phỏm on the family's cards and melds: the best melds of a hand, what
/// may be eaten and played, and Ù.
namespace practice::phom {

using tala_namespace::Cards;
using Melds = std::vector<Cards>;

using tala_namespace::contains;
using tala_namespace::deckSize;
using tala_namespace::pointsOf;
using tala_namespace::without;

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
