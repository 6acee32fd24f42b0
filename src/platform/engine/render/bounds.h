/*
 * Joins, intersects, measures and compares upright rectangles, for merging bounds and clipping.
 */
#pragma once

#include "platform/engine/core/geometry.h"

#include <algorithm>

namespace engine {

// An empty rectangle still counts: its corner stretches the result.
constexpr Rect united(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

constexpr Rect intersected(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    // Without the clamp, rectangles 2 apart across and 3 up would get sides of -2 and -3, and so
    // an area of 6.
    return {x, y, std::max(std::min(a.maxX(), b.maxX()) - x, 0.0f),
            std::max(std::min(a.maxY(), b.maxY()) - y, 0.0f)};
}

constexpr float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// Unlike `Rect::overlaps`, false for rectangles that only touch.
constexpr bool shareArea(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

} // namespace engine
