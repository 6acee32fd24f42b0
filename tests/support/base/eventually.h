#pragma once

#include "platform/engine/core/scheduler.h"

#include <chrono>
#include <thread>

namespace test {

/// Runs what other threads post to the main thread until the condition holds. False after ten real seconds.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
        engine::scheduler().runPosted();
    }
    return true;
}

} // namespace test
