#pragma once

#include "platform/engine/files/value.h"

#include <optional>
#include <string>
#include <string_view>

/// XML property lists whose root is a dictionary. For any thread.
namespace engine::plist {

/// Nothing when the bytes are no such list; `problem` then says why. Data and dates read as their text.
std::optional<ValueMap> parse(std::string_view bytes, std::string* problem = nullptr);
std::string serialize(const ValueMap& map);

/// Reads a file along the search paths. A missing or damaged one gives a warning and an empty map.
ValueMap read(std::string_view name);
/// Replaces the file in one step.
bool write(const std::string& path, const ValueMap& map);

} // namespace engine::plist
