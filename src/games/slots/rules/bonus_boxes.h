#pragma once

#include <cstdint>
#include <span>

/// The bonus game: a pick for each bonus symbol in sight, and the bonus shared among the boxes opened.
namespace slots {

inline constexpr int mostPicks = 6;

/// The picks a result gives: one per bonus symbol on its three visible rows (five symbols each), six at most.
/// Symbols past fifteen are not in sight.
int bonusPicks(std::span<const int> visibleSymbols);

/// The prize of the box just opened, taken out of `pool`. With no pick left after it the box takes the rest;
/// otherwise an amount below the pool's share per pick left, chosen by `roll` (any number from the dice), so
/// the pool always lasts. Never negative, never more than the pool.
std::int64_t boxPrize(std::int64_t& pool, int picksLeft, std::uint64_t roll);

} // namespace slots
