#pragma once

#include <cmath>
#include <numbers>

/// The sine curves by which the machine's pulses and banners move, for `act::ease`.
namespace slots {

inline double sineOut(double progress) {
    return std::sin(progress * std::numbers::pi / 2);
}

inline double sineIn(double progress) {
    return 1 - std::cos(progress * std::numbers::pi / 2);
}

} // namespace slots
