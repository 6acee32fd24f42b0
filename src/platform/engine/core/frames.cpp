/*
 * Keeps only the shortest wait asked for; infinity stands for none, so a plain minimum merges the
 * requests, and zero beats them all.
 */
#include "platform/engine/core/frames.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr double none = std::numeric_limits<double>::infinity();

double wanted = none;

} // namespace

void wantFrame() {
    wanted = 0;
}

void wantFrameIn(double seconds) {
    wanted = std::min(wanted, std::max(seconds, 0.0));
}

double takeWantedFrame() {
    const double soonest = wanted;
    wanted = none;
    return soonest;
}

} // namespace engine
