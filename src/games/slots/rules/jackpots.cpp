/*
 * Matches jackpot entries to label levels by their bet, either for one fixed bet or by ranking the
 * bets received.
 */
#include "games/slots/rules/jackpots.h"

#include <algorithm>

namespace slots {

std::vector<JackpotUpdate> jackpotUpdates(std::span<const JackpotEntry> entries,
                                          std::optional<std::int64_t> fixedBet) {
    const auto counted = entries.first(std::min(entries.size(), size_t{jackpotLevels}));
    if (fixedBet) {
        const auto own = std::find_if(counted.begin(), counted.end(),
                                      [&](const JackpotEntry& entry) { return entry.bet == *fixedBet; });
        // A fixed bet that is not among the counted entries gives no update, so no label is set.
        if (own == counted.end())
            return {};
        return {{jackpotLevels - 1, own->jackpot}};
    }
    std::vector<std::int64_t> bets;
    for (const JackpotEntry& entry : counted)
        bets.push_back(entry.bet);
    // A level is an index into the sorted bets. Bets received as 500, 100, 500 sort to 100, 500,
    // 500, so each entry of 500 sets levels 1 and 2, and the later one comes last in the updates.
    std::sort(bets.begin(), bets.end());
    std::vector<JackpotUpdate> updates;
    for (const JackpotEntry& entry : counted)
        for (const int level : levelsOfBet(bets, entry.bet))
            updates.push_back({level, entry.jackpot});
    return updates;
}

std::vector<int> levelsOfBet(std::span<const std::int64_t> coinBets, std::int64_t bet) {
    std::vector<int> levels;
    const auto count = std::min(coinBets.size(), size_t{jackpotLevels});
    for (size_t level = 0; level < count; ++level)
        if (coinBets[level] == bet)
            levels.push_back(static_cast<int>(level));
    return levels;
}

} // namespace slots
