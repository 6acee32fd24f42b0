#pragma once

#include "platform/engine/core/geometry.h"

#include <ostream>

// How a failed expectation shows the engine's values.
namespace engine {

inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << int{color.r} << ' ' << int{color.g} << ' ' << int{color.b};
}

} // namespace engine
