#pragma once

#include "scenarios/faults/damage_scenario.h"
#include "scenarios/faults/hall_games.h"

#include <functional>

namespace test {

/// A player on whom things go wrong at one of the hall's tables, boards or floating machines.
class GameFaults : public DamageScenario {
protected:
    enum Screen { lobby, roomList, table };

    explicit GameFaults(const Game& game) : game_(game) {}

    const Game& game() const { return game_; }
    const Way& way() const { return game_.way; }
    bool floating() const { return way().floating != 0; }
    bool machine() const { return game_.machine; }
    bool ownScreen() const { return game_.ownScreen; }
    practice::Table& gameTable() { return served(way().table, way().game); }
    /// At the table, or at the window over it, or at the machine or the game's own screen.
    bool atGame() const;
    /// The floating games, and Xèng, which floats without being one of them.
    std::vector<Controller*> windows() const;
    Place place();

    /// From the screen before it.
    void walkTo(Screen screen);
    /// At the game: sits down at a table, and makes the player's moves until its match or the window's
    /// round is over, or until `enough` holds.
    void play(const std::function<bool()>& enough = [] { return false; });

private:
    /// The slot machine's "room list".
    void openChooser();
    /// A floating window over the lobby, by the bar's mini game button and the game's arm.
    void openFromTheBar();
    /// Tài xỉu's room, by its tile in the lobby.
    void openOwnScreen();

    const Game& game_;
};

} // namespace test
