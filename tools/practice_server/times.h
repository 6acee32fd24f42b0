#pragma once

#include <cstdint>

/// How the practice server writes its own clock into replies: spans as whole milliseconds, and the day on
/// which its calendar begins unless it is told another.
namespace practice {

/// A span of seconds as a reply gives it, in whole milliseconds.
constexpr int milliseconds(double seconds) {
    return static_cast<int>(seconds * 1000);
}

/// 1 January 2026, in milliseconds: the first day of a server that is told no other, so that what it dates
/// is the same from run to run.
inline constexpr std::int64_t fixedCalendarStart = 1'767'225'600'000;

} // namespace practice
