#pragma once

#include <array>
#include <cstdint>

/// How the betting tables show an amount as chips.
namespace poker_rules {

inline constexpr int NUMBER_VALUE_COIN = 15;
/// Chips in a stack, and the most that any amount is shown with.
inline constexpr int MAX_NUMBER_COIN = 12;
/// Largest first.
inline constexpr std::array<int, NUMBER_VALUE_COIN> denominations{
    100000, 50000, 10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};

/// How many chips of each denomination show an amount of chip units: the largest first, at most 12 in all,
/// and whatever is left over is not shown.
using ChipCounts = std::array<int, NUMBER_VALUE_COIN>;
ChipCounts convertMoneyToCoin(std::int64_t units);
int chipTotal(const ChipCounts& counts);

/// Money in chip units; a unit below 1 counts as 1.
std::int64_t toUnits(std::int64_t money, std::int64_t unit);

} // namespace poker_rules
