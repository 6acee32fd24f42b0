#pragma once

#include "games/phom_maubinh_bacay/rules/phom_cards.h"

#include <vector>

/// Phỏm's melds: three or more cards of one face, or three or more faces in a row of one suit (the ace is
/// face 0 and the king 12, and they are not neighbours).
namespace tala_namespace {

/// One arrangement of a hand: two melds at most, and the cards in none.
struct phom_S {
    Cards phom_1;
    Cards phom_2;
    Cards rest;

    bool operator==(const phom_S&) const = default;
};

/// Whether `card` extends `meld`: a set by its face, a run by a neighbour of its suit. Never a meld of fewer
/// than three.
bool can_join_phom(const Cards& meld, int card);
/// The index in `cards` of the first that is in `eaten`; -1 for none.
int first_eaten_index(const Cards& cards, const Cards& eaten);

/// The arrangement of `hand` (in the order shown) that scores most: the points of its melds (ace 1 to king
/// 13), and those of the left-over cards that would fit one of `shownMelds`, the melds of the other players.
/// Every card in `eaten` ends up in a meld that holds no other eaten card, or the hand has no melds. The
/// melds come sorted by card number, the rest by face, then suit.
phom_S arrange(const Cards& hand, const Cards& eaten, const std::vector<Cards>& shownMelds);

} // namespace tala_namespace
