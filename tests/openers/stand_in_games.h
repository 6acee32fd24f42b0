#pragma once

#include "net/game_room_controller.h"

/// What the records of the dice games and slot machines make in this program.
class StandInGame : public GameRoomController {
public:
    /// What it stands in for, with the arguments that it was made with.
    std::string description;

    explicit StandInGame(std::string description);
    void onLinked() override;
    void onRemove() override;
};

/// Registers the games, puts stand-ins in the place of the dice games and slot machines, and installs the
/// client's screens without the jackpot banner. Before the client starts.
void installStandInGames();
