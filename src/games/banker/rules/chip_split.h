#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace banker {

/// The chips that a stack or a flight draws, in units of the table's smallest chip.
inline constexpr std::int64_t denominations[]{1,   2,    5,    10,   20,    50,    100,  200,
                                              500, 1000, 2000, 5000, 10000, 20000, 50000};
/// However much money moves, no more chips than this are drawn for it.
inline constexpr std::size_t maxDrawnChips = 40;

/// The greedy split of `amount` into chips of `unit` times the denominations, largest first, then listed
/// smallest first. Less than one unit, or a unit of 0 or less, draws nothing; past `limit` chips the
/// smallest remainders are left out.
std::vector<std::int64_t> splitChips(std::int64_t amount, std::int64_t unit,
                                     std::span<const std::int64_t> denominations = banker::denominations,
                                     std::size_t limit = maxDrawnChips);

} // namespace banker
