/*
 * Reads a property list at the first request for its path and answers later ones from memory.
 */
#include "app/string_cache.h"

#include "platform/engine/files/plist.h"

namespace string_cache {

const engine::ValueMap& getValueMap(std::string_view path) {
    // A `std::map` never moves its entries, so references given out stay valid as others are
    // added.
    static auto& __value_maps__ = *new std::map<std::string, engine::ValueMap, std::less<>>;
    auto entry = __value_maps__.find(path);
    if (entry == __value_maps__.end())
        entry = __value_maps__.emplace(path, engine::plist::read(path)).first;
    return entry->second;
}

} // namespace string_cache
