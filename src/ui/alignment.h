#pragma once

#include "platform/engine/core/geometry.h"

namespace engine {
class Node;
}

/// The nine points of a node's box.
enum class Align { Left, BottomLeft, Bottom, BottomRight, Right, TopRight, Top, TopLeft, Center };

/// Places a node by a point of its unscaled box, whatever its anchor. Coordinates are in the parent's space.
namespace Alignment {

void setX(engine::Node* node, float x, Align align);
void setY(engine::Node* node, float y, Align align);
void setPosition(engine::Node* node, float x, float y, Align align);

float getX(const engine::Node* node, Align align);
float getY(const engine::Node* node, Align align);
engine::Vec2 getPosition(const engine::Node* node, Align align);

} // namespace Alignment
