/*
 * Converts a roulette bet between its key, its index, its message fields, the numbers it covers
 * and its place on the board. One key list, built once, fixes the order, and fieldsOf, covered and
 * chipPoint tell the kinds of bet apart by comparing an index with the KeyRange limits. keyOf goes
 * back from fields to a key, and keyAt from a point to a key. The rectangles of cells() and the
 * grid arithmetic of keyAt describe one layout, with street 12 at the left and street 1 at the
 * right, so they must change together.
 */
#include "games/banker/rules/roulette_board.h"

#include <algorithm>
#include <fmt/core.h>

namespace roulette {
namespace {

constexpr float left = 73;
constexpr float bottom = 85;
constexpr float cellWidth = 77;
constexpr float cellHeight = 81;
constexpr int streets = 12;
constexpr int outsideCells = 9;
constexpr int columnCells = 3;

constexpr std::array<int, 18> reds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

// The order must match KeyRange: 9 outside keys, 12 streets, 11 six lines, 3 columns, 37 numbers,
// 57 splits and 22 corners, 151 in all. A key's index is its place here, so an insertion shifts
// whatever follows.
std::vector<std::string> makeKeys() {
    std::vector<std::string> keys{"ODD", "RED", "BLACK", "EVEN", "1-18", "19-36", "1-12", "13-24", "25-36"};
    for (int s = 1; s <= streets; ++s)
        keys.push_back(fmt::format("{}-{}", 3 * s - 2, 3 * s));
    for (int s = 1; s < streets; ++s)
        keys.push_back(fmt::format("{}-{}", 3 * s - 2, 3 * s + 3));
    for (const char* column : {"1ST", "2ND", "3RD"})
        keys.emplace_back(column);
    for (int n = 0; n <= highestNumber; ++n)
        keys.push_back(std::to_string(n));
    // A number pairs with the next one unless it ends its street, and with the one three higher
    // while that exists: 1 gives 1+2 and 1+4, 3 gives only 3+6.
    for (int a = 1; a <= 35; ++a) {
        if (a % 3 != 0)
            keys.push_back(fmt::format("{}+{}", a, a + 1));
        if (a + 3 <= highestNumber)
            keys.push_back(fmt::format("{}+{}", a, a + 3));
    }
    for (int first : {1, 2}) {
        for (int a = first; a <= 30 + first; a += 3)
            keys.push_back(fmt::format("{}+{}+{}+{}", a, a + 1, a + 3, a + 4));
    }
    return keys;
}

/// The numbers of a key written with "-" or "+".
std::vector<int> numbersIn(const std::string& key) {
    std::vector<int> numbers;
    std::string piece;
    // The added "+" closes the last piece. std::stoi throws on letters, so callers must deal with
    // keys such as "ODD" or "1ST" beforehand.
    for (char c : key + "+") {
        if (c == '+' || c == '-') {
            if (!piece.empty())
                numbers.push_back(std::stoi(piece));
            piece.clear();
        } else {
            piece += c;
        }
    }
    return numbers;
}

std::vector<int> range(int low, int high) {
    std::vector<int> numbers;
    for (int n = low; n <= high; ++n)
        numbers.push_back(n);
    return numbers;
}

std::string twoNumbers(int a, int b) {
    return fmt::format("{}+{}", a, b);
}

std::string fourNumbers(int a, int b, int c, int d) {
    return fmt::format("{}+{}+{}+{}", a, b, c, d);
}

Cell numberCell(int n) {
    if (n == 0)
        return {left + cellWidth * streets, bottom + cellHeight, cellWidth, cellHeight * 3, 0, ""};
    // Streets run from right to left: 17 is in street 6, middle row, so its cell starts at x = 73
    // + 77 * 6 = 535 and y = 166 + 81 = 247.
    const int street = (n - 1) / 3 + 1;
    return {left + cellWidth * static_cast<float>(streets - street),
            166 + cellHeight * static_cast<float>((n - 1) % 3),
            cellWidth,
            cellHeight,
            n,
            isRed(n) ? "RED" : "BLACK"};
}

std::vector<Cell> makeCells() {
    // Takes grid places counted from 1, the end exclusive; row 0 lies below `bottom`. So
    // outside(9, 11, 0) starts at x = 689, y = 4 and is 154 wide.
    const auto outside = [](float fromC, float toC, float fromR) {
        return Cell{left + (fromC - 1) * cellWidth,
                    bottom + (fromR - 1) * cellHeight,
                    (toC - fromC) * cellWidth,
                    cellHeight,
                    0,
                    ""};
    };
    // In key order: "ODD", "RED", "BLACK", "EVEN", "1-18", "19-36", then the dozens.
    std::vector<Cell> made{outside(9, 11, 0), outside(7, 9, 0),   outside(5, 7, 0),
                           outside(3, 5, 0),  outside(11, 13, 0), outside(1, 3, 0),
                           outside(9, 13, 1), outside(5, 9, 1),   outside(1, 5, 1)};
    for (int row = 0; row < columnCells; ++row)
        made.push_back(
            {left - cellWidth, 166 + cellHeight * static_cast<float>(row), cellWidth, cellHeight, 0, ""});
    // These twelve boxes become 37 to 48. Left at 0, they would be found before the real zero when
    // cellOf looks for number 0.
    for (size_t k = 0; k < made.size(); ++k)
        made[k].number = highestNumber + 1 + static_cast<int>(k);
    for (int n = 0; n <= highestNumber; ++n)
        made.push_back(numberCell(n));
    return made;
}

const Cell* cellOf(const std::vector<Cell>& cells, int number) {
    const auto found = std::ranges::find(cells, number, &Cell::number);
    return found == cells.end() ? nullptr : &*found;
}

Point centreOf(const Cell& cell) {
    return {cell.x + cell.width / 2, cell.y + cell.height / 2};
}

} // namespace

bool isRed(int number) {
    return std::ranges::count(reds, number) > 0;
}

const std::vector<std::string>& betKeys() {
    static const std::vector<std::string> keys = makeKeys();
    return keys;
}

int indexOf(std::string_view key) {
    const auto& keys = betKeys();
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

BetFields fieldsOf(int index) {
    // Bet type and choice for the first nine keys, in key order. The choices count as in the lists
    // of keyOf, so parity 0 is "EVEN" and 1 is "ODD".
    static constexpr std::array<std::pair<int, int>, outsideCells> outside{{{parity, 1},
                                                                            {colour, 0},
                                                                            {colour, 1},
                                                                            {parity, 0},
                                                                            {half, 0},
                                                                            {half, 1},
                                                                            {dozen, 0},
                                                                            {dozen, 1},
                                                                            {dozen, 2}}};
    if (index < 0 || index >= keyCount)
        return {};
    if (index < firstStreet)
        return {outside[static_cast<size_t>(index)].first, outside[static_cast<size_t>(index)].second, {}};
    if (index >= firstColumn && index < firstNumber)
        return {column, index - firstColumn, {}};
    const std::vector<int> numbers = numbersIn(betKeys()[static_cast<size_t>(index)]);
    if (index < firstSixLine)
        return {street, std::nullopt, range(numbers.front(), numbers.back())};
    if (index < firstColumn)
        return {sixLine, std::nullopt, range(numbers.front(), numbers.back())};
    if (index < firstSplit)
        return {single, std::nullopt, numbers};
    return {index < firstCorner ? split : corner, std::nullopt, numbers};
}

std::string keyOf(int betType, std::optional<int> type, const std::vector<int>& numbers) {
    // A given type decides alone and the numbers are ignored. The lists start at column (6), so
    // half (8) with type 1 gives "19-36".
    if (type) {
        static const std::array<std::vector<const char*>, 5> byType{{{"1ST", "2ND", "3RD"},
                                                                     {"1-12", "13-24", "25-36"},
                                                                     {"1-18", "19-36"},
                                                                     {"EVEN", "ODD"},
                                                                     {"RED", "BLACK"}}};
        if (betType < column || betType > colour)
            return {};
        const auto& names = byType[static_cast<size_t>(betType - column)];
        return *type >= 0 && *type < std::ssize(names) ? names[static_cast<size_t>(*type)] : std::string{};
    }
    std::string key;
    if (betType == single && numbers.size() == 1)
        key = std::to_string(numbers[0]);
    else if (betType == split && numbers.size() == 2)
        key = twoNumbers(numbers[0], numbers[1]);
    else if ((betType == street && numbers.size() == 3) || (betType == sixLine && numbers.size() == 6))
        key = fmt::format("{}-{}", numbers.front(), numbers.back());
    else if (betType == corner && numbers.size() == 4)
        key = fourNumbers(numbers[0], numbers[1], numbers[2], numbers[3]);
    // Only what the board has, with all its numbers as the board sends them.
    const int index = indexOf(key);
    // The ends alone would let 1, 5, 3 pass as "1-3", or 1, 2, 6 as the six line "1-6"; comparing
    // the full list rejects both. Order counts too. Fields that formed no key leave it empty,
    // which has index -1.
    return index >= 0 && fieldsOf(index).numbers == numbers ? key : std::string{};
}

std::string keyAt(Point point) {
    // Grid places counted from 1, as in makeCells: rows 0 and 1 hold the outside boxes, rows 2 to
    // 4 the numbers.
    const float c = (point.x - left) / cellWidth + 1;
    const float r = (point.y - bottom) / cellHeight + 1;
    const auto in = [](float v, float from, float to) { return v >= from && v < to; };
    if (in(r, 0, 1)) {
        static constexpr std::pair<float, const char*> row[]{
            {3, "19-36"}, {5, "EVEN"}, {7, "BLACK"}, {9, "RED"}, {11, "ODD"}};
        for (const auto& [until, key] : row) {
            if (c >= until - 2 && c < until)
                return key;
        }
        return c >= 11 && c <= 13 ? "1-18" : "";
    }
    if (in(r, 1, 2)) {
        if (in(c, 1, 5))
            return "25-36";
        if (in(c, 5, 9))
            return "13-24";
        return in(c, 9, 13) ? "1-12" : "";
    }
    if (in(r, 2, 5) && c >= 13 && c <= 14)
        return "0";
    if (c > 1 && c < 13 && in(r, 2, 5)) {
        // Each number cell is cut into quarters: upper right is the number, upper left its split
        // with the number three higher, lower right the split with the number below, lower left a
        // corner. In the bottom row the lower quarters give the street and the six line. At (593,
        // 290), c is about 7.75 and r 3.53, so j is 7, s is 6, and the key is "17".
        const int j = static_cast<int>(c);
        const int s = streets + 1 - j;
        const int low = 3 * s - 2;
        const int mid = low + 1;
        const int top = low + 2;
        // Street 12 has no neighbour to its left, so its whole width counts as the right half.
        // Otherwise it would give splits such as 35+38, and index 32, a column, for a six line.
        const bool rightHalf = j == 1 || c >= static_cast<float>(j) + 0.5f;
        if (in(r, 2, 2.5f))
            return rightHalf ? betKeys()[static_cast<size_t>(firstStreet + s - 1)]
                             : betKeys()[static_cast<size_t>(firstSixLine + s - 1)];
        if (in(r, 2.5f, 3))
            return rightHalf ? std::to_string(low) : twoNumbers(low, low + 3);
        if (in(r, 3, 3.5f))
            return rightHalf ? twoNumbers(low, mid) : fourNumbers(low, mid, low + 3, mid + 3);
        if (in(r, 3.5f, 4))
            return rightHalf ? std::to_string(mid) : twoNumbers(mid, mid + 3);
        if (in(r, 4, 4.5f))
            return rightHalf ? twoNumbers(mid, top) : fourNumbers(mid, top, mid + 3, top + 3);
        return rightHalf ? std::to_string(top) : twoNumbers(top, top + 3);
    }
    if (c >= 0 && c <= 1) {
        if (in(r, 2, 3))
            return "1ST";
        if (in(r, 3, 4))
            return "2ND";
        if (r >= 4 && r <= 5)
            return "3RD";
    }
    return "";
}

std::vector<int> covered(int index) {
    if (index < 0 || index >= keyCount)
        return {};
    std::vector<int> numbers;
    // Starting at 1 keeps zero out of the parities, colours and columns; !isRed alone would accept
    // it.
    const auto all = [&](auto keep) {
        for (int n = 1; n <= highestNumber; ++n) {
            if (keep(n))
                numbers.push_back(n);
        }
    };
    switch (index) {
    case 0:
        all([](int n) { return n % 2 == 0; });
        return numbers;
    case 3:
        all([](int n) { return n % 2 == 1; });
        return numbers;
    case 1:
        all([](int n) { return isRed(n); });
        return numbers;
    case 2:
        all([](int n) { return !isRed(n); });
        return numbers;
    default:
        break;
    }
    if (index >= firstColumn && index < firstNumber) {
        // The columns have remainders 1, 2 and 0: index 34 gives 3 % 3 = 0, hence 3, 6 and so on
        // to 36.
        const int remainder = (index - firstColumn + 1) % 3;
        all([&](int n) { return n % 3 == remainder; });
        return numbers;
    }
    const std::vector<int> inKey = numbersIn(betKeys()[static_cast<size_t>(index)]);
    // Up to here a key names only the ends of a run, so "13-24" has to be filled in; later keys
    // spell out their numbers.
    if (index < firstColumn)
        return range(inKey.front(), inKey.back());
    return inKey;
}

const std::vector<Cell>& cells() {
    static const std::vector<Cell> made = makeCells();
    return made;
}

// Chips of inside bets are placed from the cell of the lowest number covered, on the edge or
// corner where keyAt starts that key's area. The result is empty for a bad index or when `cells`
// lacks the cell needed.
std::optional<Point> chipPoint(int index, const std::vector<Cell>& cells) {
    if (index < 0 || index >= keyCount)
        return std::nullopt;
    const auto entry = [&](size_t k) -> std::optional<Point> {
        return k < cells.size() ? std::optional{centreOf(cells[k])} : std::nullopt;
    };
    if (index < firstStreet)
        return entry(static_cast<size_t>(index));
    if (index >= firstColumn && index < firstNumber)
        return entry(static_cast<size_t>(outsideCells + index - firstColumn));
    const std::vector<int> numbers = covered(index);
    const Cell* first = cellOf(cells, numbers.empty() ? 0 : numbers.front());
    if (index >= firstNumber && index < firstSplit)
        first = cellOf(cells, index - firstNumber);
    if (!first)
        return std::nullopt;
    if (index < firstSixLine)
        return Point{first->x + first->width / 2, first->y};
    if (index < firstColumn)
        return Point{first->x, first->y};
    if (index < firstSplit)
        return centreOf(*first);
    if (index < firstCorner) {
        // A difference of 1 means the second number lies above the first, so they share its upper
        // edge. Otherwise it is 3 higher and lies to the left.
        if (numbers[1] - numbers[0] == 1)
            return Point{first->x + first->width / 2, first->y + first->height};
        return Point{first->x, first->y + first->height / 2};
    }
    return Point{first->x, first->y + first->height};
}

} // namespace roulette
