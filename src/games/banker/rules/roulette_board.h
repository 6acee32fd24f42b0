#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The roulette board: its 151 bet keys, what each sends and covers, and which lies under a point. Board
/// coordinates have their origin at the board's lower left, y up; a number is 77 × 81.
namespace roulette {

inline constexpr int keyCount = 151;
inline constexpr int highestNumber = 36;

/// The places of the kinds of keys in `betKeys()`.
enum KeyRange {
    firstOutside = 0,
    firstStreet = 9,
    firstSixLine = 21,
    firstColumn = 32,
    firstNumber = 35,
    firstSplit = 72,
    firstCorner = 129,
};

/// "bet_type" of "game.bet".
enum BetType {
    single = 1,
    split = 2,
    street = 3,
    corner = 4,
    sixLine = 5,
    column = 6,
    dozen = 7,
    half = 8,
    parity = 9,
    colour = 10
};

/// The fields of a bet on a key: either `type` or `numbers`.
struct BetFields {
    int betType = 0;
    std::optional<int> type;
    std::vector<int> numbers;
};

/// A rectangle of the board: a number's, or one of an outside bet or a column (numbered above 36).
struct Cell {
    float x, y, width, height;
    int number;
    /// "RED", "BLACK" or empty.
    std::string colour;
};

struct Point {
    float x, y;
};

const std::vector<std::string>& betKeys();
/// -1 for a text that is no key.
int indexOf(std::string_view key);
BetFields fieldsOf(int index);
/// The key of a bet that the server tells of; empty when its fields form none.
std::string keyOf(int betType, std::optional<int> type, const std::vector<int>& numbers);
/// The key under a point; empty for none.
std::string keyAt(Point point);

/// The numbers that a key covers. "ODD" covers the even numbers: it lies where a board prints that box
/// (unconfirmed), and its mirror "EVEN" covers the odd ones.
std::vector<int> covered(int index);
bool isRed(int number);

/// The board's rectangles: the outside bets in key order, the three columns, then 0 to 36.
const std::vector<Cell>& cells();
/// Where the chips of a key land.
std::optional<Point> chipPoint(int index, const std::vector<Cell>& cells = roulette::cells());

} // namespace roulette
