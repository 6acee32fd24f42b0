/*
 * Builds event names from a prefix for the occasion and the name in the game's record, and passes
 * them to the tracker with the record's value.
 */
#include "lobby/game_analytics.h"

#include "app/analytics.h"
#include "app/game_registry.h"

namespace game_analytics {
namespace {

void report(const std::string& prefix, const game_model::GameType* game) {
    // A null name marks a game without events.
    if (const auto& [name, value] = game_model::recordOf(game).analytics; name)
        AppsFlyerManager::trackingEventJNI(prefix + name, value);
}

} // namespace

void reportChoice(const game_model::GameType* game) {
    report("CHOICE_GAME_", game);
}

void reportJoin(const game_model::GameType* game) {
    report("JOIN_GAME_", game);
}

void reportSeat(const game_model::GameType* game) {
    report("PLAYER_SEAT_GAME_", game);
}

} // namespace game_analytics
