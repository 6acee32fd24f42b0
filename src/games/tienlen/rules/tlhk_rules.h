#pragma once

#include "games/tienlen/rules/tlhk_plays.h"

/// The hints of Tiến lên Hồng Kông. A `hand` is in whatever order the player keeps it.
namespace tienlen::tlhk {

// Each of these grows the selection into a play of its kind that beats the table.

Cards checkDoiTLHK(const Cards& hand, const Cards& selection, int tableCard);
Cards checkBo3(const Cards& hand, const Cards& selection, const Cards& table);
Cards checkStraight(const Cards& hand, const Cards& selection, const Cards& table);
Cards checkFlush(const Cards& hand, const Cards& selection, const Cards& table);
Cards checkFullHouse(const Cards& hand, const Cards& selection, const Cards& table);
Cards checkFourOfAKind(const Cards& hand, const Cards& selection, const Cards& table);
Cards checkStraightFlush(const Cards& hand, const Cards& selection, const Cards& table);

// Each of these gives the hand's best play of its kind.

Cards chooseStraightMax(const Cards& hand);
/// May be a straight flush.
Cards chooseFlushMax(const Cards& hand);
Cards chooseFullHouseMax(const Cards& hand);
Cards chooseFourOfAKindMax(const Cards& hand);
/// Finds runs from three to seven up to nine to king only.
Cards chooseStraightFlushMax(const Cards& hand);

/// A play that beats `table`.
Cards findAnswer(const Cards& hand, const Cards& table);
/// The play that the player seems to be picking; none when the selection could become several.
Cards complete(const Cards& hand, const Cards& table, const Cards& selection);

} // namespace tienlen::tlhk
