#pragma once

#include <span>

namespace game_model {
class GameType;
}

/// A game's tile in the lobby.
struct GameButton {
    enum class Leads { ToRoomList, ToCoinAndChipList, ToSlotChooser };

    const game_model::GameType* game;
    /// Its key in the layout; its touch delegate is "touch_" and this.
    const char* name;
    Leads leads = Leads::ToRoomList;

    /// Reported on a tap, unless it is null.
    const char* screenName = nullptr;
};

std::span<const GameButton> gameButtons();
