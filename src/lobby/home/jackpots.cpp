/*
 * Reads the server's jackpot list into plain records, raising a negative amount to 0, and orders
 * them from the highest bet down, equal bets staying as they arrived.
 */
#include "lobby/home/jackpots.h"

#include "net/connection_object.h"
#include "net/extparamskey.h"

#include <algorithm>

std::vector<Jackpot> readJackpots(const connection_array& list) {
    std::vector<Jackpot> jackpots;
    for (const connection_object& entry : list.objects()) {
        jackpots.push_back({entry.getInt(extparamskey::__BET__),
                            std::max<std::int64_t>(entry.getMoney(extparamskey::__JACKPOT__), 0)});
    }
    std::ranges::stable_sort(jackpots, std::greater{}, &Jackpot::bet);
    return jackpots;
}
