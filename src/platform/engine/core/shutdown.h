#pragma once

#include <functional>

namespace engine {

/// Process-wide objects are never destroyed. One that owns a thread or a device registers here how to stop
/// it, which must take well under a second. For any thread.
void atShutdown(std::function<void()> stop);

/// Runs the registered functions, the latest first, and forgets them.
void shutDown();

} // namespace engine
