/*
 * Keeps a stack of stop functions under a mutex and unwinds it from the top.
 */
#include "platform/engine/core/shutdown.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex stopsMutex;
std::vector<std::function<void()>> stops;

std::function<void()> takeLatest() {
    const std::lock_guard lock(stopsMutex);
    if (stops.empty())
        return {};
    auto stop = std::move(stops.back());
    stops.pop_back();
    return stop;
}

} // namespace

void atShutdown(std::function<void()> stop) {
    const std::lock_guard lock(stopsMutex);
    stops.push_back(std::move(stop));
}

void shutDown() {
    // The lock is released before each call, so a function may register another, which then runs
    // next.
    while (const auto stop = takeLatest())
        stop();
}

} // namespace engine
