#pragma once

#include "app/app_string.h"
#include "app/navigation.h"
#include "platform/engine/core/log.h"

#include <cstddef>

namespace navigation {

/// What the way to a screen does when this build does not have the screen.
inline std::nullptr_t absent(std::string_view screen) {
    engine::log::info("This build has no {}", screen);
    return nullptr;
}

/// The same for a screen that the player asked for, whose button must not seem broken.
inline std::nullptr_t notYet(std::string_view screen) {
    toast(app_string::text("config/strings.plist", "NOT_YET"));
    return absent(screen);
}

} // namespace navigation
