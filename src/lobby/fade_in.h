#pragma once

namespace engine {
class Node;
}

/// Makes the node transparent, and fades it in after `delay`.
void fadeInAfter(engine::Node* node, float delay, float seconds);
/// How the small popups appear.
void fadeInPopup(engine::Node* view);
/// The `position`-th row of a list appears `stagger` seconds after the one above it.
void fadeInRow(engine::Node* row, int position, float stagger, float seconds);
