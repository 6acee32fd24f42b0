#include "practice_server/banker/dealer_games.h"

#include "practice_server/banker/blackjack_table.h"
#include "practice_server/banker/three_card_poker_table.h"
#include "practice_server/tables/hall.h"

#include <utility>

namespace practice::banker {
namespace {

constexpr int threeCardPokerId = 14;
constexpr int blackjackId = 18;
/// What "player_leave" says of a player who missed too many turns.
constexpr int idleReason = 2;

/// The usual tables of a game against the dealer, and two more for free chips.
template <class T>
void addDealerGame(Hall& hall, int gameId) {
    const TableShape shape{
        .gameId = gameId, .seats = {0, 1, 2}, .fewSeats = {}, .houseSeats = {T::dealerSeat}};
    hall.addGame<T>(shape);
    for (const auto& [number, fee] : {std::pair{11, 1'000}, std::pair{12, 5'000}})
        hall.addTable<T>({.gameId = gameId,
                          .number = number,
                          .fee = fee,
                          .seats = shape.seats,
                          .houseSeats = shape.houseSeats,
                          .chips = true,
                          .bots = 1});
}

} // namespace

void addDealerGames(Hall& hall) {
    addDealerGame<ThreeCardPokerTable>(hall, threeCardPokerId);
    addDealerGame<BlackjackTable>(hall, blackjackId);
}

TableRules dealerRules(float countdownSeconds) {
    return {.start = TableRules::Start::Timer,
            .fewestPlayers = 1,
            .countdownSeconds = countdownSeconds,
            // The house deals, and nobody may take the bank.
            .banker = true,
            .tableInfoReply = "get_table_info",
            .statesKey = "list_player_state",
            .idleReason = idleReason,
            .explainsLeaving = true,
            .numbersAccounts = true};
}

void describeDealerTable(kit::Object& info, int leastBet) {
    // The house deals: there is no host to name.
    info.erase("host_id");
    info.put("bet_min", leastBet);
}

} // namespace practice::banker
