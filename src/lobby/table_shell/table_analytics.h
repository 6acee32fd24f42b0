#pragma once

namespace game_model {
class GameType;
}

/// The attribution events of tables. A game that has none reports nothing.
namespace table_analytics {

void reportJoin(const game_model::GameType* game);
/// Sent as the seat is given up.
void reportSeat(const game_model::GameType* game);

} // namespace table_analytics
