#pragma once

#include "ui/view.h"

#include <vector>

/// The lobby's tiles, in two rows beside the jackpot. Many games scroll sideways; of a few, the first get
/// wide banners, so that the shelf is full either way.
namespace game_shelf {

/// Keeps the tiles of these games, in this order, and removes the others for good.
void show(ui::View lobby, const std::vector<int>& gameIds);
/// Centres the shelf, and shrinks it on a low screen. Cheap when nothing has changed.
void fitToScreen(ui::View lobby);

} // namespace game_shelf
