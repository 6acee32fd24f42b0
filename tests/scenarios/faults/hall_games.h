#pragma once

#include "scenarios/rooms/room_scenario.h"

#include <span>
#include <string_view>

namespace test {

/// Where the player's part is played.
struct Place {
    /// The table, or the one under a floating window.
    practice::Table& table;
    /// Sends the player's requests: the table's panel, or the window.
    Controller* sender;
};

/// A table, board or floating machine of the hall, and how a player there plays a match or a round of it.
struct Game {
    const char* name;
    /// To a table with seat 0 free, where the player sits; or to a floating window, which the player plays.
    Way way;
    /// Sends the request that the player should make now, if any.
    void (*move)(const Place& place);
    /// Optional: stacks the deck, once the player has sat down.
    void (*prepare)(practice::Table& table) = nullptr;
    /// A window's: whether the round that is recorded is over. A table's is over with its match.
    bool (*over)(const Place& place) = nullptr;
    /// The slot machine, reached from the lobby through its chooser rather than by a table.
    bool machine = false;
    /// Where a floating window opens: over the table; over the room list, by its launcher (only the lists of
    /// coin and chip tables have one); or over the lobby, by the bar's mini game button.
    enum class Over { table, roomList, lobby };
    Over floatsOver = Over::table;
    /// Tài xỉu's room, a screen in the lobby's place that the game's tile opens, rather than a table.
    bool ownScreen = false;
};

/// Every table, board and floating machine, each once (and a few in a second shape).
std::span<const Game> hallGames();
/// Throws for a name that no row has.
const Game& hallGame(std::string_view name);
void PrintTo(const Game& game, std::ostream* out);

} // namespace test
