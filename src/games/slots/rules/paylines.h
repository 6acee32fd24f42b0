#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The twenty paylines over the machine's window of five reels and three rows. A cell of the window is
/// row × 5 + reel: reel 0 on the left, row 0 at the bottom, row 2 at the top.
namespace slots {

inline constexpr int reelCount = 5;
inline constexpr int rowCount = 3;
inline constexpr int cellCount = reelCount * rowCount;
inline constexpr int lineCount = 20;
/// Symbols 0 to 11; the last three are special.
inline constexpr int symbolCount = 12;
inline constexpr int wildSymbol = 9;
inline constexpr int freeSpinSymbol = 10;
inline constexpr int bonusSymbol = 11;

using Line = std::array<int, reelCount>;

/// Line n's cells, one per reel in reel order, at index n − 1.
inline constexpr std::array<Line, lineCount> paylines{{
    {5, 6, 7, 8, 9},     {10, 11, 12, 13, 14}, {0, 1, 2, 3, 4},    {5, 6, 12, 8, 9},  {5, 6, 2, 8, 9},
    {10, 11, 7, 13, 14}, {0, 1, 7, 3, 4},      {10, 1, 12, 3, 14}, {0, 11, 2, 13, 4}, {5, 11, 2, 13, 9},
    {0, 6, 12, 8, 4},    {10, 6, 2, 8, 14},    {5, 1, 7, 13, 9},   {5, 11, 7, 3, 9},  {0, 6, 7, 8, 4},
    {10, 6, 7, 8, 14},   {5, 1, 2, 3, 9},      {5, 11, 12, 13, 9}, {0, 1, 7, 13, 14}, {10, 11, 7, 3, 4},
}};

struct Colour {
    std::uint8_t r, g, b;
};

/// The colour each line is drawn in, at index n − 1.
inline constexpr std::array<Colour, lineCount> lineColours{{
    {255, 255, 0},   {61, 254, 185},  {255, 62, 130},  {77, 255, 182},  {253, 46, 45},
    {112, 210, 255}, {172, 127, 255}, {132, 255, 0},   {214, 253, 130}, {255, 142, 142},
    {255, 254, 142}, {142, 142, 255}, {255, 206, 142}, {255, 230, 198}, {252, 231, 51},
    {250, 74, 244},  {0, 220, 93},    {253, 112, 1},   {0, 96, 255},    {180, 0, 254},
}};

constexpr bool isLine(int line) {
    return line >= 1 && line <= lineCount;
}
constexpr int reelOf(int cell) {
    return cell % reelCount;
}
constexpr int rowOf(int cell) {
    return cell / reelCount;
}
/// The cell of a reel's strip (0 to 5, the visible ones 3 to 5) that shows a row of the window.
constexpr int stripCellOf(int row) {
    return row + rowCount;
}

/// A line that won, and how many of its symbols match from the first reel on.
struct LineWin {
    int line = 0;
    int count = 0;
    friend bool operator==(const LineWin&, const LineWin&) = default;
};

/// The winning lines of a result, from the server's pairs (line, count). Nothing when a pair is cut short or
/// names a line outside 1 to 20 or a count outside 1 to 5: such a result cannot be shown.
std::optional<std::vector<LineWin>> lineWins(std::span<const std::int64_t> pairs);

/// The cells of a win: the line's first `count` cells. Empty for a line that is none.
std::vector<int> winningCells(const LineWin& win);

/// What a win is called beside the total bet.
enum class WinSize { win, bigWin, superWin, megaWin };
WinSize winSize(std::int64_t win, std::int64_t totalBet);

} // namespace slots
