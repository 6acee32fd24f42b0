#pragma once

#include "net/game_room_controller.h"

/// What this program's `navigation::create…` give in place of the dice games and slot machines.
class StandInGame : public GameRoomController {
public:
    /// What it stands in for, with the arguments that it was made with.
    std::string description;

    explicit StandInGame(std::string description);
    void onLinked() override;
    void onRemove() override;
};
