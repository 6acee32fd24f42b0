#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The three progressive jackpots, one per coin bet level, the smallest bet's first.
namespace slots {

inline constexpr int jackpotLevels = 3;

struct JackpotEntry {
    std::int64_t bet = 0;
    std::int64_t jackpot = 0;
};

/// A jackpot amount for the label of a level.
struct JackpotUpdate {
    int level = 0;
    std::int64_t jackpot = 0;
    friend bool operator==(const JackpotUpdate&, const JackpotUpdate&) = default;
};

/// Which labels the server's entries set. The levels are the entries' bets from the smallest, and each entry
/// sets every level of its bet, in the order received. Only the first three entries count: one per level.
/// A machine with a fixed bet shows one jackpot, that bet's, in the last label.
std::vector<JackpotUpdate> jackpotUpdates(std::span<const JackpotEntry> entries,
                                          std::optional<std::int64_t> fixedBet);

/// The levels whose coin bet is `bet`, from the lowest.
std::vector<int> levelsOfBet(std::span<const std::int64_t> coinBets, std::int64_t bet);

} // namespace slots
