/*
 * Looks doors up in the fixed table and settles bets on them, by parity or by the exact count of
 * white coins.
 */
#include "games/banker/rules/doors.h"

namespace xocdia {

int key_from_cua(int cua, int type) {
    for (const Door& door : doors) {
        if (door.type == type && door.cua == cua)
            return door.key;
    }
    return -1;
}

std::optional<int> doorAt(std::size_t index) {
    if (index >= doorOrder.size())
        return std::nullopt;
    return doorOrder[index];
}

bool wins(const Door& door, int white) {
    if (door.type == parity)
        return white % 2 == door.cua;
    return white == door.cua;
}

std::int64_t winningReturn(const Door& door, std::int64_t stake) {
    // The odd unit is worked out apart: 5 at 7 halves gives 14 + 3 = 17.
    return stake / 2 * door.halfReturn + stake % 2 * door.halfReturn / 2;
}

} // namespace xocdia
