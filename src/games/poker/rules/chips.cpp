/*
 * Breaks an amount into a limited stack of chips, largest first, and converts money to chip units.
 */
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
        // 18 units give 10, 5, 2 and 1. For 1300000, 13 chips of 100000 are wanted but 12 taken,
        // which leaves no room for smaller kinds.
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

} // namespace poker_rules
