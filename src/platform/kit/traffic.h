#pragma once

#include <cstddef>

namespace kit {

/// One end's count of a connection's bytes. Nothing is under way when each end has received what the other
/// has sent.
struct Traffic {
    /// The same at both ends; 0 while connecting.
    int clientPort = 0;
    size_t sent = 0;
    size_t received = 0;
};

} // namespace kit
