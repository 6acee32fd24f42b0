#pragma once

#include "app/controller.h"

#include <vector>

namespace ui {

/// Frees trees that have left the scene, with the controllers that drove them, in a spare moment after the
/// next frame rather than in the frame that let them go; or when the main loop closes, if that comes first.
/// Each tree is emptied first, as `closeView` empties a view, unless somebody has put it in a tree again.
/// Whatever the controllers scheduled stops at once.
void dismantleLater(std::vector<engine::Ptr<engine::Node>> trees,
                    std::vector<engine::Ptr<Controller>> controllers = {});

} // namespace ui
