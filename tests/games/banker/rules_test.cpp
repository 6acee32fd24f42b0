/*
 * Checks the plain arithmetic behind the banker tables: how an amount breaks into chips, and how
 * the xocdia doors are keyed, won and paid. The calls take literals and return values, so the
 * tests share no state and can run in any order. A door can be reached by its bet fields or by its
 * place in a list, and the tests tie both to the same key.
 */
#include "games/banker/rules/chip_split.h"
#include "games/banker/rules/doors.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Chips = std::vector<std::int64_t>;

TEST(ChipSplit, IsGreedyAndListsTheSmallestFirst) {
    struct Case {
        std::int64_t amount, unit;
        Chips expected;
    };
    // Only whole units are drawn and the rest is dropped: 1950 by 100 is 19 units, so 10, 5, 2 and
    // 2. A unit of zero or less gives no chips.
    const Case cases[]{
        {1800, 100, {1, 2, 5, 10}},
        {100, 100, {1}},
        {99, 100, {}},
        {0, 100, {}},
        {-500, 100, {}},
        {500, 0, {}},
        {500, -100, {}},
        {150'000, 1, {50000, 50000, 50000}},
        {88, 1, {1, 2, 5, 10, 20, 50}},
        {1950, 100, {2, 2, 5, 10}},
    };
    for (const auto& [amount, unit, expected] : cases)
        EXPECT_EQ(banker::splitChips(amount, unit), expected) << amount << " in " << unit;
}

TEST(ChipSplit, NoAmountDrawsMoreThanTheLimit) {
    const Chips huge = banker::splitChips(std::numeric_limits<std::int64_t>::max(), 1);
    EXPECT_EQ(huge.size(), banker::maxDrawnChips);
    EXPECT_EQ(huge.front(), 50000);
    // Seven is 5 and 2, so a limit of two chips is just enough.
    const Chips few = banker::splitChips(7, 1, banker::denominations, 2);
    EXPECT_EQ(few, (Chips{2, 5}));
}

TEST(ChipSplit, TakesAnyDenominationsInAnyOrder) {
    const std::int64_t faces[]{10, 1, 5, 100, 50};
    EXPECT_EQ(banker::splitChips(166, 1, faces), (Chips{1, 5, 10, 50, 100}));
}

TEST(Doors, KeysFromTheBetFields) {
    struct Case {
        int cua, type, key;
    };
    const Case cases[]{{0, 1, 0}, {1, 1, 1}, {2, 1, -1}, {0, 0, 2},   {1, 0, 5}, {2, 0, -1},
                       {3, 0, 4}, {4, 0, 3}, {5, 0, -1}, {-1, 0, -1}, {0, 2, -1}};
    for (const auto& [cua, type, key] : cases)
        EXPECT_EQ(xocdia::key_from_cua(cua, type), key) << cua << ", " << type;
    for (const xocdia::Door& door : xocdia::doors)
        EXPECT_EQ(xocdia::key_from_cua(door.cua, door.type), door.key);
}

TEST(Doors, TheServersListsRunEvenOddThenTheCounts) {
    EXPECT_EQ(xocdia::doorAt(0), 0);
    EXPECT_EQ(xocdia::doorAt(3), 5);
    EXPECT_EQ(xocdia::doorAt(5), 3);
    EXPECT_EQ(xocdia::doorAt(6), std::nullopt);
}

TEST(Doors, WinnersAndReturns) {
    // The binding needs exactly six doors and takes them by position, so reordering the array
    // would change which door each name means.
    const auto& [even, odd, none, four, three, one] = xocdia::doors;
    for (int white = 0; white <= xocdia::coinCount; ++white) {
        EXPECT_EQ(xocdia::wins(even, white), white % 2 == 0) << white;
        EXPECT_EQ(xocdia::wins(odd, white), white % 2 == 1) << white;
        EXPECT_EQ(xocdia::wins(none, white), white == 0) << white;
        EXPECT_EQ(xocdia::wins(four, white), white == 4) << white;
        EXPECT_EQ(xocdia::wins(three, white), white == 3) << white;
        EXPECT_EQ(xocdia::wins(one, white), white == 1) << white;
    }
    EXPECT_EQ(xocdia::winningReturn(even, 1000), 2000);
    EXPECT_EQ(xocdia::winningReturn(three, 1000), 3500);
    // 3.5 times 1001 is 3503.5, and the half is dropped.
    EXPECT_EQ(xocdia::winningReturn(three, 1001), 3503);
    EXPECT_EQ(xocdia::winningReturn(four, 1000), 15000);
    EXPECT_EQ(xocdia::winningReturn(four, 1001), 15015);
}

} // namespace
