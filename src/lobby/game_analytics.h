#pragma once

namespace game_model {
class GameType;
}

/// The attribution events of games. A game that has none reports nothing.
namespace game_analytics {

/// Sent for a tap on its tile in the lobby.
void reportChoice(const game_model::GameType* game);
void reportJoin(const game_model::GameType* game);
/// Sent as the seat is given up.
void reportSeat(const game_model::GameType* game);

} // namespace game_analytics
