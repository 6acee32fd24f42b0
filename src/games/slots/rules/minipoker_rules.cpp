/*
 * Decides how long each hand holds up the machine and moves a shown amount one step toward its
 * target. The functions keep no state, so the caller passes the last result of easeToward back in
 * for the next frame.
 */
#include "games/slots/rules/minipoker_rules.h"

#include <algorithm>
#include <cmath>

namespace slots::minipoker {

namespace {
constexpr float easing = 0.2f;
constexpr float plainSeconds = 4;
constexpr float fiveCardSeconds = 6;
constexpr float jackpotSeconds = 5;
constexpr float noWinSeconds = 0.5f;
} // namespace

bool isHandType(int type) {
    return type >= noWin && type < handTypeCount;
}

bool isFiveCardHand(int type) {
    return type == straight || type == flush || type == fullHouse || type == straightFlush;
}

float effectSeconds(int type) {
    if (type == royalFlush)
        return jackpotSeconds;
    if (isFiveCardHand(type))
        return fiveCardSeconds;
    if (isHandType(type) && type != noWin)
        return plainSeconds;
    return noWinSeconds;
}

std::int64_t easeToward(std::int64_t shown, std::int64_t target, std::int64_t snap) {
    if (shown == target)
        return target;
    // The distance in floating point, where it cannot overflow.
    const double distance = static_cast<double>(target) - static_cast<double>(shown);
    // Small gaps land at once, so the label does not creep over the last units.
    if (std::fabs(distance) <= static_cast<double>(snap))
        return target;
    // From 100 to 200 the step is 20, giving 120. From 100 to 103 it is cut from 0.6 to 0, and the
    // minimum of one unit below gives 101.
    const float step = std::trunc(static_cast<float>(distance) * easing);
    if (target > shown) {
        // Unsigned subtraction gives the exact gap even where a signed one would overflow; capping
        // the move at it rules out overshooting.
        const auto by = static_cast<std::uint64_t>(target) - static_cast<std::uint64_t>(shown);
        const std::uint64_t move =
            step < 1 ? 1 : std::min<std::uint64_t>(static_cast<std::uint64_t>(step), by);
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(shown) + move);
    }
    const auto by = static_cast<std::uint64_t>(shown) - static_cast<std::uint64_t>(target);
    const std::uint64_t move = -step < 1 ? 1 : std::min<std::uint64_t>(static_cast<std::uint64_t>(-step), by);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(shown) - move);
}

} // namespace slots::minipoker
