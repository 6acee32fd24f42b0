#include "games/banker/roulette_cells.h"
#include "platform/engine/core/log.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    return 0;
}

// What the table reads of a cell file: the cells, and where each key's chips land on them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::vector<roulette::Cell> cells =
        roulette::cellsFrom({reinterpret_cast<const char*>(data), size}, "input");
    for (int index = -1; index <= roulette::keyCount; ++index)
        roulette::chipPoint(index, cells);
    return 0;
}
