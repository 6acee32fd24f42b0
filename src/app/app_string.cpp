#include "app/app_string.h"

#include "app/string_cache.h"
#include "platform/engine/core/log.h"

namespace app_string {

const engine::ValueMap& getValueMap(std::string_view file) {
    return string_cache::getValueMap(file);
}

std::string text(std::string_view file, std::string_view key) {
    const auto& value = engine::valueAt(getValueMap(file), key);
    if (value.isNull())
        engine::log::warning("{} has no key \"{}\"", file, key);
    return value.asString();
}

} // namespace app_string
