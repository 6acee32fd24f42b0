#pragma once

#include "platform/engine/scene/node.h"

namespace engine {

/// An area filled with the node's colour: a convex outline, or else the whole content rectangle.
class Shape : public Node {
public:
    explicit Shape(Size size = {}) { Node::setContentSize(size); }
    explicit Shape(std::vector<Vec2> outline) : outline_(std::move(outline)) {}

    static Shape* circle(Vec2 center, float radius, int segments);

protected:
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    std::vector<Vec2> outline_;
};

} // namespace engine
