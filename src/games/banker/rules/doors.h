#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// The six doors of Xóc đĩa: four coins are shaken under a bowl, and a bet names the parity of the coins that
/// show their white face, or their exact count.
namespace xocdia {

inline constexpr int doorCount = 6;
inline constexpr int coinCount = 4;

/// How a bet names a door.
enum BetType { exactCount = 0, parity = 1 };
/// The "cua" of a parity bet.
enum Parity { even = 0, odd = 1 };

struct Door {
    int key;
    BetType type;
    int cua;
    /// Its total in the server's replies.
    std::string_view totalKey;
    /// What a winning bet brings back, in halves of the stake.
    int halfReturn;
};

/// By door key: even, odd, no white coin, four, three, one.
inline constexpr std::array<Door, doorCount> doors{{
    {0, parity, even, "money_big_even", 4},
    {1, parity, odd, "money_big_odd", 4},
    {2, exactCount, 0, "money_small_0", 30},
    {3, exactCount, 4, "money_small_4", 30},
    {4, exactCount, 3, "money_small_3", 7},
    {5, exactCount, 1, "money_small_1", 7},
}};

/// The order of the server's lists of one entry per door: even, odd, then the counts 0, 1, 3, 4.
inline constexpr std::array<int, doorCount> doorOrder{0, 1, 2, 5, 4, 3};

/// -1 for what names no door, a count of two among them.
constexpr int key_from_cua(int cua, int type) {
    for (const Door& door : doors) {
        if (door.type == type && door.cua == cua)
            return door.key;
    }
    return -1;
}

/// The door of that place in the server's lists, when there is one.
constexpr std::optional<int> doorAt(std::size_t index) {
    if (index >= doorOrder.size())
        return std::nullopt;
    return doorOrder[index];
}

/// Whether a door wins when `white` of the four coins show their white face.
constexpr bool wins(const Door& door, int white) {
    return door.type == parity ? white % 2 == door.cua : white == door.cua;
}

/// What a winning stake brings back, itself included; an odd stake on a door of halves loses the half unit.
constexpr std::int64_t winningReturn(const Door& door, std::int64_t stake) {
    return stake / 2 * door.halfReturn + stake % 2 * door.halfReturn / 2;
}

} // namespace xocdia
