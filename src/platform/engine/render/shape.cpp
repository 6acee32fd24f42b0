/*
 * Fills either the content rectangle or an outline, which is cut into triangles that all share its
 * first corner.
 */
#include "platform/engine/render/shape.h"

#include "platform/engine/render/canvas.h"

namespace engine {

Shape* Shape::circle(Vec2 center, float radius, int segments) {
    std::vector<Vec2> outline;
    for (int i = 0; i < segments; ++i) {
        const float angle = radians(360.0f * i / segments);
        outline.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return create<Shape>(std::move(outline));
}

void Shape::draw(Canvas& canvas, const DrawState& state) {
    if (outline_.empty())
        canvas.fillRect(state, Rect::of(contentSize()));
    // Five corners make three triangles; one or two make none. The fan matches the outline only
    // while that is convex.
    for (size_t i = 2; i < outline_.size(); ++i) {
        const MeshVertex triangle[] = {{outline_[0]}, {outline_[i - 1]}, {outline_[i]}};
        canvas.drawTriangles(state, triangle, nullptr);
    }
}

} // namespace engine
