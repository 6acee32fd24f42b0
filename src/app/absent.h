#pragma once

#include "platform/engine/core/log.h"

#include <cstddef>

namespace navigation {

/// What the way to a screen does when this build does not have the screen.
inline std::nullptr_t absent(std::string_view screen) {
    engine::log::info("This build has no {}", screen);
    return nullptr;
}

} // namespace navigation
