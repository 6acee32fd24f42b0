/*
 * Checks the rules of the slot game against tables of inputs and expected answers: lines and their
 * wins, the drawn path of a line, jackpot levels, bonus prizes and the values of a counting
 * number. Cells are numbered row by row from the bottom left, five to a row. Lines count from 1,
 * while reels, cells and jackpot levels count from 0. boxPrize changes its argument: it lowers the
 * pool that the next box draws from.
 */
#include "games/slots/rules/bonus_boxes.h"
#include "games/slots/rules/count_up.h"
#include "games/slots/rules/jackpots.h"
#include "games/slots/rules/line_path.h"
#include "games/slots/rules/paylines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace slots {
namespace {

TEST(SlotPaylines, CrossEveryReelOnceInOrder) {
    std::set<Line> distinct;
    for (const Line& line : paylines) {
        for (int reel = 0; reel < reelCount; ++reel) {
            EXPECT_EQ(reelOf(line[static_cast<size_t>(reel)]), reel);
            EXPECT_LT(line[static_cast<size_t>(reel)], cellCount);
        }
        distinct.insert(line);
    }
    EXPECT_EQ(distinct.size(), size_t{lineCount});
    // The middle, the top and the bottom row first.
    EXPECT_EQ(paylines[0], (Line{5, 6, 7, 8, 9}));
    EXPECT_EQ(paylines[1], (Line{10, 11, 12, 13, 14}));
    EXPECT_EQ(paylines[2], (Line{0, 1, 2, 3, 4}));
}

TEST(SlotPaylines, ReadTheServersPairsOrRefuseThem) {
    using Pairs = std::vector<std::int64_t>;
    using Wins = std::vector<LineWin>;
    EXPECT_EQ(lineWins(Pairs{}), Wins{});
    EXPECT_EQ(lineWins(Pairs{1, 3, 20, 5, 11, 1}), (Wins{{1, 3}, {20, 5}, {11, 1}}));
    const Pairs refused[]{{1}, {1, 3, 2}, {0, 3}, {21, 3}, {-1, 3}, {1, 0}, {1, 6}, {4294967297, 3}};
    for (const Pairs& pairs : refused)
        EXPECT_FALSE(lineWins(pairs)) << pairs.size() << ": " << pairs[0];
}

TEST(SlotPaylines, AWinIsTheLinesFirstCells) {
    EXPECT_EQ(winningCells({1, 3}), (std::vector{5, 6, 7}));
    EXPECT_EQ(winningCells({11, 5}), (std::vector{0, 6, 12, 8, 4}));
    EXPECT_EQ(winningCells({9, 1}), (std::vector{0}));
    // A line number outside 1 to 20 gives no cells instead of indexing past paylines.
    EXPECT_EQ(winningCells({21, 3}), std::vector<int>{});
    EXPECT_EQ(winningCells({0, 3}), std::vector<int>{});
}

TEST(SlotPaylines, NameTheWinBesideTheTotalBet) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    // The limits are 150, 500 and 1000 times the bet, and a win exactly on a limit keeps the
    // smaller size: 15000 on 100 is still a plain win. A bet of 0 is measured like a bet of 1.
    // With the largest 64-bit bet, multiplying it by a limit would overflow.
    const std::tuple<std::int64_t, std::int64_t, WinSize> cases[]{
        {1, 100, WinSize::win},          {15000, 100, WinSize::win},      {15001, 100, WinSize::bigWin},
        {50000, 100, WinSize::bigWin},   {50001, 100, WinSize::superWin}, {100000, 100, WinSize::superWin},
        {100001, 100, WinSize::megaWin}, {most, 100, WinSize::megaWin},   {151, 1, WinSize::bigWin},
        {150, 0, WinSize::win},          {1001, 0, WinSize::megaWin},     {most, most, WinSize::win},
    };
    for (const auto& [win, bet, size] : cases)
        EXPECT_EQ(winSize(win, bet), size) << win << " on " << bet;
}

TEST(SlotLinePath, RunsFromTheButtonAcrossTheReels) {
    // Columns and rows 100 wide and high; the board's centre at 10.
    const BoardGeometry board{.width = 500, .height = 300, .y = 10, .cellWidth = 80};
    using Path = std::vector<PathPoint>;
    const std::tuple<int, PathPoint, Path> cases[]{
        // A straight line stays level with its button.
        {1, {-300, 14}, {{-288, 14}, {-200, 14}, {-100, 14}, {0, 14}, {100, 14}, {200, 14}, {250, 14}}},
        {4, {-300, 15}, {{-288, 15}, {-200, 15}, {-100, 15}, {0, 110}, {100, 15}, {200, 15}, {250, 15}}},
        // From the right, reel 4 first.
        {11, {300, -90}, {{288, -90}, {200, -90}, {100, 10}, {0, 110}, {-100, 10}, {-200, -90}, {-250, -90}}},
        // Its ends lie in different rows: the button's height holds for the row beside it.
        {19,
         {300, 105},
         {{288, 105}, {200, 105}, {100, 105}, {0, 10}, {-100, -90}, {-200, -90}, {-250, -90}}},
    };
    for (const auto& [line, button, path] : cases)
        EXPECT_EQ(linePath(line, button, board), path) << line;
    EXPECT_TRUE(linePath(0, {}, board).empty());
    EXPECT_TRUE(linePath(21, {}, board).empty());
}

TEST(SlotJackpots, GoToTheLevelsOfTheirBets) {
    using Entries = std::vector<JackpotEntry>;
    using Updates = std::vector<JackpotUpdate>;
    // A level is the rank of a bet among the entries: 100, 500 and 1000 become 0, 1 and 2, while
    // the updates keep the order of the entries. The fourth entry is dropped before ranking, or
    // the bet of 50 would take level 0.
    const std::tuple<Entries, std::optional<std::int64_t>, Updates> cases[]{
        {{{500, 5}, {100, 1}, {1000, 10}}, std::nullopt, {{1, 5}, {0, 1}, {2, 10}}},
        // Two levels of one bet: each entry sets both.
        {{{100, 1}, {100, 2}, {500, 3}}, std::nullopt, {{0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 3}}},
        // Only three entries count; fewer set fewer levels.
        {{{300, 3}, {100, 1}, {200, 2}, {50, 9}}, std::nullopt, {{2, 3}, {0, 1}, {1, 2}}},
        {{{300, 3}, {100, 1}}, std::nullopt, {{1, 3}, {0, 1}}},
        {{}, std::nullopt, {}},
        // A fixed bet shows its own jackpot in the last label, whatever the others.
        {{{500, 5}, {100, 1}, {1000, 10}}, 100, {{2, 1}}},
        {{{500, 5}, {500, 6}, {1000, 10}}, 500, {{2, 5}}},
        {{{500, 5}, {100, 1}, {1000, 10}}, 42, {}},
        {{{500, 5}, {100, 1}, {1000, 10}, {42, 7}}, 42, {}},
    };
    for (const auto& [entries, fixedBet, updates] : cases)
        EXPECT_EQ(jackpotUpdates(entries, fixedBet), updates)
            << entries.size() << " " << fixedBet.value_or(-1);
}

TEST(SlotJackpots, AWinnersBetNamesItsLevels) {
    const std::vector<std::int64_t> bets{100, 500, 1000};
    EXPECT_EQ(levelsOfBet(bets, 500), std::vector{1});
    EXPECT_EQ(levelsOfBet(bets, 7), std::vector<int>{});
    // The fourth bet is ignored here too: ranking all four would put 100 at levels 0, 1 and 2.
    EXPECT_EQ(levelsOfBet(std::vector<std::int64_t>{100, 100, 1000, 100}, 100), (std::vector{0, 1}));
    EXPECT_EQ(levelsOfBet(std::vector<std::int64_t>{}, 100), std::vector<int>{});
}

TEST(SlotBonus, GivesAPickPerBonusSymbolInSight) {
    std::vector<int> symbols(cellCount, 0);
    EXPECT_EQ(bonusPicks(symbols), 0);
    symbols[14] = bonusSymbol;
    EXPECT_EQ(bonusPicks(symbols), 1);
    for (int cell = 0; cell < 7; ++cell)
        symbols[static_cast<size_t>(cell)] = bonusSymbol;
    // Eight symbols are in sight by now, in cell 14 and in cells 0 to 6.
    EXPECT_EQ(bonusPicks(symbols), mostPicks);
    // Nothing past the window counts.
    const std::vector<int> longer{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 11};
    EXPECT_EQ(bonusPicks(longer), 0);
}

TEST(SlotBonus, TheBoxesShareThePoolExactly) {
    const std::tuple<std::int64_t, int, std::vector<std::uint64_t>> games[]{
        {1000, 3, {1000, 7, 0}},
        {999999, 6, {123456789, 0, 99999, 5, 424242, 1}},
        // A pool smaller than the picks: the boxes before the last win nothing.
        {2, 5, {3, 4, 5, 6, 7}},
        {1, 1, {9}},
    };
    for (const auto& [bonus, picks, rolls] : games) {
        std::int64_t pool = bonus;
        std::int64_t total = 0;
        for (int opened = 1; opened <= picks; ++opened) {
            const int left = picks - opened;
            // Taken before boxPrize, which lowers the pool. For 1000 in three picks, 1000 % 500
            // gives 0, then 7 % 1000 gives 7, and the last box takes the remaining 993.
            const std::int64_t share = left > 0 ? pool / left : pool;
            const std::int64_t prize = boxPrize(pool, left, rolls[static_cast<size_t>(opened - 1)]);
            EXPECT_GE(prize, 0);
            EXPECT_LE(prize, left > 0 ? std::max<std::int64_t>(share - 1, 0) : share)
                << bonus << " " << opened;
            EXPECT_GE(pool, 0);
            total += prize;
        }
        EXPECT_EQ(total, bonus);
        EXPECT_EQ(pool, 0);
    }
    std::int64_t pool = 1000;
    EXPECT_EQ(boxPrize(pool, 3, 1000), 1000 % 333);
    EXPECT_EQ(pool, 1000 - 1000 % 333);
    std::int64_t empty = 0;
    EXPECT_EQ(boxPrize(empty, 0, 5), 0);
}

} // namespace
} // namespace slots

namespace slots {
namespace {

TEST(SlotCountUp, StepsEvenlyFromTheFirstAndEndsExactly) {
    using Values = std::vector<std::int64_t>;
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    // The step is the distance divided by count, not by count - 1, and the last value is the
    // target itself: 10 / 3 is cut to 3, which gives 0, 3, 10. From least to most the distance is
    // 2^64 - 1, more than a signed 64-bit number holds.
    const std::tuple<std::int64_t, std::int64_t, int, Values> cases[]{
        {0, 100, 4, {0, 25, 50, 100}},
        {0, 10, 3, {0, 3, 10}},
        {500, 200, 3, {500, 400, 200}},
        {7, 7, 2, {7, 7}},
        {5, 9, 1, {9}},
        {5, 9, 0, {}},
        {least, most, 3, {least, -3074457345618258603, most}},
    };
    for (const auto& [from, to, count, values] : cases)
        EXPECT_EQ(countUpValues(from, to, count), values) << from << " to " << to << " in " << count;
}

} // namespace
} // namespace slots
