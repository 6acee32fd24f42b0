/*
 * Reads pairs of line and count into wins, looks up the cells of a win, and grades a win by its
 * ratio to the bet.
 */
#include "games/slots/rules/paylines.h"

#include <algorithm>

namespace slots {

std::optional<std::vector<LineWin>> lineWins(std::span<const std::int64_t> pairs) {
    if (pairs.size() % 2 != 0)
        return std::nullopt;
    std::vector<LineWin> wins;
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const std::int64_t line = pairs[i];
        const std::int64_t count = pairs[i + 1];
        if (line < 1 || line > lineCount || count < 1 || count > reelCount)
            return std::nullopt;
        wins.push_back({static_cast<int>(line), static_cast<int>(count)});
    }
    return wins;
}

std::vector<int> winningCells(const LineWin& win) {
    if (!isLine(win.line))
        return {};
    const Line& cells = paylines[static_cast<size_t>(win.line - 1)];
    const auto count = static_cast<size_t>(std::clamp(win.count, 0, reelCount));
    return {cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(count)};
}

WinSize winSize(std::int64_t win, std::int64_t totalBet) {
    constexpr std::int64_t bigFrom = 150;
    constexpr std::int64_t superFrom = 500;
    constexpr std::int64_t megaFrom = 1000;
    // Measured without multiplying, so a huge win cannot overflow.
    const std::int64_t stake = std::max<std::int64_t>(totalBet, 1);
    const std::int64_t times = win / stake;
    const bool beyond = win % stake != 0;
    // The limit itself does not count: at a bet of 100, a win of 15000 is exactly 150 times and
    // stays a plain win, while 15001 leaves a remainder and is big.
    const auto above = [&](std::int64_t factor) { return times > factor || (times == factor && beyond); };
    // Tested from the largest factor down, because a mega win is also above the lower limits.
    if (above(megaFrom))
        return WinSize::megaWin;
    if (above(superFrom))
        return WinSize::superWin;
    if (above(bigFrom))
        return WinSize::bigWin;
    return WinSize::win;
}

} // namespace slots
