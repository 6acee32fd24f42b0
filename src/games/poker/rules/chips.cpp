#include "games/poker/rules/chips.h"

#include <algorithm>

namespace poker_rules {

ChipCounts convertMoneyToCoin(std::int64_t units) {
    ChipCounts counts{};
    std::int64_t left = std::max<std::int64_t>(units, 0);
    int shown = 0;
    for (size_t kind = 0; kind < denominations.size(); ++kind) {
        const std::int64_t wanted = left / denominations[kind];
        left -= wanted * denominations[kind];
        const auto taken = static_cast<int>(std::min<std::int64_t>(wanted, MAX_NUMBER_COIN - shown));
        counts[kind] = taken;
        shown += taken;
    }
    return counts;
}

int chipTotal(const ChipCounts& counts) {
    int total = 0;
    for (int count : counts)
        total += count;
    return total;
}

std::int64_t toUnits(std::int64_t money, std::int64_t unit) {
    return money / std::max<std::int64_t>(unit, 1);
}

std::int64_t between(std::int64_t least, std::int64_t most, int percent) {
    // Wide enough for any two 64-bit limits.
    const __int128 range = static_cast<__int128>(most) - least;
    return static_cast<std::int64_t>(least + range * percent / 100);
}

std::int64_t midway(std::int64_t least, std::int64_t most) {
    return static_cast<std::int64_t>(most + (static_cast<__int128>(least) - most) / 2);
}

} // namespace poker_rules
