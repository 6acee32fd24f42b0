#pragma once

#include "practice_server/tienlen/match.h"

/// Who owes whom at the end of a match, counted in table fees.
namespace practice::tienlen {

struct Debt {
    int from;
    int to;
    int fees;
};

struct Settlement {
    int winner = noSeat;
    std::vector<Debt> debts;
    /// Sâm: the seat that went out on a two, and pays instead of winning.
    int finedForTwo = noSeat;
};

/// What a bomb costs the player whose cards it beat.
constexpr int chopFees = 4;

/// Of a match that is over and has at least one player left.
Settlement settle(const Match& match);
Settlement settleSpecial(const Match& match, int winner);
/// What a player owes for leaving a match that is not over.
std::vector<Debt> forfeitDebts(const Match& match, int seat);

/// Miền Nam's places as the protocol counts them: 1 to 3, -1 for the last, -2 for a frozen player, and 0 for
/// one who is still playing.
int placeOf(const Match& match, int seat);

} // namespace practice::tienlen
