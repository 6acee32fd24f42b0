/*
 * Parses the input as a property list, converts each value to both number types, and aborts if the
 * map cannot be parsed again once serialized.
 */
#include "platform/engine/files/plist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto map = engine::plist::parse({reinterpret_cast<const char*>(data), size});
    if (!map)
        return 0;
    for (const auto& [key, value] : *map) {
        value.asInt();
        value.asFloat();
    }
    // Whatever was read can be written, and read again.
    if (!engine::plist::parse(engine::plist::serialize(*map)))
        std::abort();
    return 0;
}
