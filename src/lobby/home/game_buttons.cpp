/*
 * Keeps the records that have a tile name, in the registry's order.
 */
#include "lobby/home/game_buttons.h"

std::vector<const game_model::GameRecord*> gameButtons() {
    std::vector<const game_model::GameRecord*> buttons = game_model::gameRecords();
    std::erase_if(buttons, [](const auto* record) { return !record->tile.name; });
    return buttons;
}
