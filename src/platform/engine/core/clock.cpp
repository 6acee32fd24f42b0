/*
 * Reads the system's clock until set stores a time, and the stored one from then on. That is kept
 * as a count of ticks, which fits an atomic.
 */
#include "platform/engine/core/clock.h"

#include <atomic>

namespace engine::clock {
namespace {

using Seconds = std::chrono::duration<double>;

std::atomic<bool> stopped = false;
std::atomic<TimePoint::rep> stoppedAt = 0;

} // namespace

TimePoint now() {
    return stopped ? TimePoint(TimePoint::duration(stoppedAt.load())) : std::chrono::system_clock::now();
}

double seconds() {
    return Seconds(now().time_since_epoch()).count();
}

std::tm localTime() {
    const std::time_t time = std::chrono::system_clock::to_time_t(now());
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

void set(TimePoint time) {
    // Stored before the flag, so that a thread that sees the clock stopped finds this time.
    stoppedAt = time.time_since_epoch().count();
    stopped = true;
}

void advance(double seconds) {
    stoppedAt += std::chrono::duration_cast<TimePoint::duration>(Seconds(seconds)).count();
}

} // namespace engine::clock
