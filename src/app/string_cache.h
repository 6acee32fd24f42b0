#pragma once

#include "platform/engine/files/value.h"

#include <string_view>

/// Property lists, each read once and kept for the life of the process. Main thread only.
namespace string_cache {

/// A missing or damaged file warns once and reads as empty.
const engine::ValueMap& getValueMap(std::string_view path);

} // namespace string_cache
