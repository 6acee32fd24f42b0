#pragma once

#include <cstdint>

/// How the practice server writes its own clock into replies: spans as whole milliseconds, and the dates of
/// the rows that its machines and boards log.
namespace practice {

/// A span of seconds as a reply gives it, in whole milliseconds.
constexpr int milliseconds(double seconds) {
    return static_cast<int>(seconds * 1000);
}

/// When the hall's log begins: 1 January 2026, in milliseconds.
inline constexpr std::int64_t logEpoch = 1'767'225'600'000;

/// The date of a log row written at `now` on the server's clock, in milliseconds.
constexpr std::int64_t logDate(double now) {
    return logEpoch + static_cast<std::int64_t>(now * 1000);
}

} // namespace practice
