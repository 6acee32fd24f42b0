/*
 * Keeps a list of strokes and turns each into triangles when drawn: two for the body and a fan at
 * either end. A stroke goes to the canvas in a call of its own, since its tint travels in the draw
 * state and not in the vertices. Later strokes are drawn after earlier ones.
 */
#include "platform/engine/render/segments.h"

#include "platform/engine/core/frames.h"
#include "platform/engine/render/canvas.h"

#include <cmath>

namespace engine {

namespace {

/// The corners of a round end's half-circle.
constexpr int capSteps = 6;

// Multiplies two channels as fractions of 255, rounded to the nearest: 255 leaves the other as it
// is, and 128 with 128 gives 16511 / 255 = 64.
std::uint8_t tint(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

} // namespace

void Segments::add(Vec2 from, Vec2 to, float radius, Color color) {
    // Put as a negation so that a NaN radius is turned away along with zero and negative ones.
    if (!(radius > 0))
        return;
    segments_.push_back({from, to, radius, color});
    wantFrame();
}

void Segments::clear() {
    if (segments_.empty())
        return;
    segments_.clear();
    wantFrame();
}

void Segments::draw(Canvas& canvas, const DrawState& state) {
    std::vector<MeshVertex> triangles;
    for (const Segment& segment : segments_) {
        const Vec2 along = segment.to - segment.from;
        const float length = std::hypot(along.x, along.y);
        // A stroke of no length is a dot; its direction is any.
        const Vec2 direction = length > 0 ? along * (1 / length) : Vec2{1, 0};
        const Vec2 side = Vec2{-direction.y, direction.x} * segment.radius;

        triangles.clear();
        const auto triangle = [&](Vec2 a, Vec2 b, Vec2 c) {
            triangles.push_back({a});
            triangles.push_back({b});
            triangles.push_back({c});
        };
        triangle(segment.from + side, segment.from - side, segment.to - side);
        triangle(segment.from + side, segment.to - side, segment.to + side);
        // The round ends: a fan of each half-circle, bulging away from the stroke.
        for (const auto& [centre, outward] : {std::pair{segment.to, 1.0f}, std::pair{segment.from, -1.0f}}) {
            for (int step = 0; step < capSteps; ++step) {
                const auto corner = [&](int i) {
                    // With 6 steps the corners lie 30 degrees apart. Corner 0 is at `centre +
                    // side` and corner 6 at `centre - side`, so the fan meets the body's edges
                    // without a gap.
                    const float angle = radians(180.0f * static_cast<float>(i) / capSteps);
                    return centre + side * std::cos(angle) +
                           direction * (outward * segment.radius * std::sin(angle));
                };
                triangle(centre, corner(step), corner(step + 1));
            }
        }

        DrawState stroke = state;
        stroke.color = {tint(state.color.r, segment.color.r), tint(state.color.g, segment.color.g),
                        tint(state.color.b, segment.color.b)};
        canvas.drawTriangles(stroke, triangles, nullptr);
    }
}

} // namespace engine
