#pragma once

#include "app/game_registry.h"

#include <vector>

/// The records of the games that have a tile in the lobby, in the order of the games. A tile's key is its
/// record's `tile.name`.
std::vector<const game_model::GameRecord*> gameButtons();
