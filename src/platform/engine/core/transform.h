#pragma once

#include "platform/engine/core/geometry.h"

#include <algorithm>
#include <optional>

namespace engine {

/// An affine map of the plane: where the two unit vectors and the origin land.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Transform translation(Vec2 by) { return {{1, 0}, {0, 1}, by}; }
    static constexpr Transform scaling(float x, float y) { return {{x, 0}, {0, y}, {}}; }

    constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }

    /// The upright box around a mapped rectangle.
    Rect bounds(const Rect& rect) const {
        const Vec2 corner = apply(rect.origin());
        const Vec2 across = xAxis * rect.width;
        const Vec2 up = yAxis * rect.height;
        return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f),
                std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    }

    /// None when the map flattens the plane.
    std::optional<Transform> inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (!std::isnormal(determinant))
            return std::nullopt;
        Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        back.origin = -back.turn(origin);
        return back;
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }
    bool operator==(const Transform&) const = default;
};

} // namespace engine
