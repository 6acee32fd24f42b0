#pragma once

#include "platform/engine/core/transform.h"

namespace engine {

/// What a node has been handed down the tree by the time it draws.
struct DrawState {
    /// From the node's own space to the scene's.
    Transform transform;
    Color color = white;
    std::uint8_t opacity = opaque;
    float globalZ = 0;
};

} // namespace engine
