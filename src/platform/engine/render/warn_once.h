#pragma once

#include <string>

namespace engine {

/// Logs a warning unless the very same one has been logged before. For any thread.
void warnOnce(const std::string& message);

} // namespace engine
