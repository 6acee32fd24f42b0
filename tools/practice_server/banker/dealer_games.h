#pragma once

#include "practice_server/tables/table.h"

namespace practice {
class Hall;
}

namespace practice::banker {

/// Opens the tables of the games against the house's dealer: the usual ones for coins, and two for free
/// chips.
void addDealerGames(Hall& hall);

/// What the games against the house's dealer choose: matches on the clock while anybody sits, the house as
/// the only bank, the players known by their accounts' numbers, and one who is sent away told why.
TableRules dealerRules(float countdownSeconds);

/// The table information of a game against the dealer: no host, and its least bet.
void describeDealerTable(kit::Object& info, int leastBet);

} // namespace practice::banker
