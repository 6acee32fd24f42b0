#pragma once

#include "platform/engine/actions/action.h"

/// How nodes come and go. Those that take a node first stop whatever it was doing.
namespace ui {

/// Shows the node transparent, and runs `fade`.
void reveal(engine::Node* node, const engine::Action& fade);
/// Runs `exit`, and then hides the node.
void conceal(engine::Node* node, const engine::Action& exit);

/// How the small popups appear.
void fadeInPopup(engine::Node* view);
/// The `position`-th row of a list appears `stagger` seconds after the one above it.
void fadeInRow(engine::Node* row, int position, float stagger, float seconds);

engine::Action removeAfter(float seconds);

} // namespace ui
