/*
 * Turns money into a short list of chips by counting whole units and taking the largest chips
 * first; the list holds denominations, not money, so 1870 at a unit of 10 is 187 and gives 2, 5,
 * 10, 20, 50, 100.
 */
#include "games/banker/rules/chip_split.h"

#include <algorithm>

namespace banker {

std::vector<std::int64_t> splitChips(std::int64_t amount, std::int64_t unit,
                                     std::span<const std::int64_t> denominations, std::size_t limit) {
    std::vector<std::int64_t> chips;
    if (unit <= 0 || amount < unit)
        return chips;
    std::int64_t units = amount / unit;
    std::vector<std::int64_t> largestFirst(denominations.begin(), denominations.end());
    std::ranges::sort(largestFirst, std::greater{});
    for (const std::int64_t value : largestFirst) {
        if (units == 0 || chips.size() >= limit)
            break;
        // Skipping values of 0 or less also keeps the division below from dividing by zero.
        if (value <= 0 || value > units)
            continue;
        const auto count =
            std::min<std::int64_t>(units / value, static_cast<std::int64_t>(limit - chips.size()));
        chips.insert(chips.end(), static_cast<std::size_t>(count), value);
        units -= count * value;
    }
    std::ranges::sort(chips);
    return chips;
}

} // namespace banker
