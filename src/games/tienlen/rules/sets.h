#pragma once

#include "games/tienlen/rules/cards.h"

/// What Tiến lên and Sâm have in common: the order of the hand, sets of one face, and the choice of the
/// combination into which a selection grows. A `hand` is always in the order of `sortListCard`.
namespace tienlen {

inline constexpr int anyFace = -1;

/// Weakest first: by rank, then spades, clubs, diamonds, hearts.
Cards sortListCard(Cards cards);

/// The weakest four of a kind that has `face` (when `exact`) or ranks above it, or any for `anyFace`.
Cards checkTuquy(const Cards& hand, int face, bool exact);
/// The weakest three of a kind that ranks above `face`.
Cards checkVenh3(const Cards& hand, int face);
/// The weakest `size` cards of one face that ranks above `face`.
Cards higherSet(const Cards& hand, int size, int face);

/// The first selected card with a partner.
Cards checkDoi(const Cards& hand, const Cards& selection);
/// One or two selected cards made up to three of a kind.
Cards checkVenh3(const Cards& hand, const Cards& selection);

/// How one game grows a selection into the combinations that span several faces.
struct RunCompletions {
    Cards (*straight)(const Cards& hand, const Cards& selection, int length, int touched);
    /// Null where pairs do not form runs.
    Cards (*pairRun)(const Cards& hand, const Cards& selection);
};

/// The combination that the player seems to be picking, judged by the shape of the play on the table, or by
/// the selection alone when the table is empty.
Cards completeSelection(const RunCompletions& runs, const Cards& hand, const Cards& table,
                        const Cards& selection, int touched);

} // namespace tienlen
