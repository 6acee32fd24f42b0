#pragma once

#include <chrono>
#include <ctime>

/// The time of day. Code asks here and not the system, so that a test can set it. For any thread.
namespace engine::clock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint now();
/// Seconds since the epoch, with their fraction.
double seconds();
std::tm localTime();

/// Stops the clock at `time`; from then on only `advance` moves it.
void set(TimePoint time);
/// Moves a clock that was set. The main loop calls it with each frame's time.
void advance(double seconds);

} // namespace engine::clock
