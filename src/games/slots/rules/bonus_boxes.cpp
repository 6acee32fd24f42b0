/*
 * Turns the bonus symbols in sight into a number of picks and splits a pool over them, each
 * boxPrize call lowering the pool that the next call must be given.
 */
#include "games/slots/rules/bonus_boxes.h"

#include <algorithm>

#include "games/slots/rules/paylines.h"

namespace slots {

int bonusPicks(std::span<const int> visibleSymbols) {
    const auto inSight = visibleSymbols.first(std::min(visibleSymbols.size(), size_t{cellCount}));
    const auto bonuses = std::count(inSight.begin(), inSight.end(), bonusSymbol);
    return static_cast<int>(std::min<std::ptrdiff_t>(bonuses, mostPicks));
}

std::int64_t boxPrize(std::int64_t& pool, int picksLeft, std::uint64_t roll) {
    if (pool <= 0)
        return 0;
    std::int64_t prize = pool;
    // With a pool of 100 and 4 picks left the share is 25, so a roll of 57 pays 7 and leaves 93. A
    // pool smaller than the picks left has a share of 0 and pays nothing, which also avoids a
    // division by zero.
    if (picksLeft > 0) {
        const std::int64_t share = pool / picksLeft;
        prize = share > 0 ? static_cast<std::int64_t>(roll % static_cast<std::uint64_t>(share)) : 0;
    }
    pool -= prize;
    return prize;
}

} // namespace slots
