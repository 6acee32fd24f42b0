#pragma once

#include "games/banker/rules/roulette_board.h"

#include <string>
#include <string_view>
#include <vector>

namespace roulette {

/// The board's rectangles as the cell file lists them, read afresh for each table: the outside bets in key
/// order, the three columns, then the numbers. Nothing, with a warning, from a file that is missing or
/// damaged; a member that an entry lacks keeps the value of the entry before.
std::vector<Cell> readCells(std::string_view file = "roulettedata/cells.json");
/// The same from the text of a cell file; `name` is the file's, for the warnings.
std::vector<Cell> cellsFrom(std::string text, std::string_view name);

} // namespace roulette
