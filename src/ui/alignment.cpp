/*
 * Converts between a node's position, which refers to its anchor, and one of nine named points of
 * its box. The setters subtract the distance from offsetOf and the getters add it, so reading a
 * point back gives what was set, up to rounding.
 */
#include "ui/alignment.h"

#include "platform/engine/scene/node.h"

namespace {

engine::Vec2 fractionOf(Align align) {
    using enum Align;
    const auto isOneOf = [align](Align a, Align b, Align c) {
        return align == a || align == b || align == c;
    };
    // The low side wins, then the high one, and what is neither lies in the middle: Top gives 0.5
    // across and 1 up.
    const auto between = [](bool low, bool high) { return low ? 0.0f : high ? 1.0f : 0.5f; };
    return {between(isOneOf(Left, BottomLeft, TopLeft), isOneOf(Right, BottomRight, TopRight)),
            between(isOneOf(Bottom, BottomLeft, BottomRight), isOneOf(Top, TopLeft, TopRight))};
}

/// From the node's position to the named point.
engine::Vec2 offsetOf(const engine::Node* node, Align align) {
    // A node that ignores its anchor is placed by its bottom left corner, hence the zero.
    // Otherwise, with a width of 100 and an anchor of 0.5, Right lies 50 past the position, so
    // setX to 200 stores 150.
    const engine::Vec2 fraction =
        fractionOf(align) - (node->ignoresAnchor() ? engine::Vec2{} : node->anchor());
    return {fraction.x * node->width(), fraction.y * node->height()};
}

} // namespace

namespace Alignment {

void setX(engine::Node* node, float x, Align align) {
    node->setPositionX(x - offsetOf(node, align).x);
}

void setY(engine::Node* node, float y, Align align) {
    node->setPositionY(y - offsetOf(node, align).y);
}

void setPosition(engine::Node* node, float x, float y, Align align) {
    setX(node, x, align);
    setY(node, y, align);
}

float getX(const engine::Node* node, Align align) {
    return getPosition(node, align).x;
}

float getY(const engine::Node* node, Align align) {
    return getPosition(node, align).y;
}

engine::Vec2 getPosition(const engine::Node* node, Align align) {
    return node->position() + offsetOf(node, align);
}

} // namespace Alignment
