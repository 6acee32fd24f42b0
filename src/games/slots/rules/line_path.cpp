/*
 * Works out the points of a payline by walking its cells from the button's side of the board to
 * the other, with an extra point at each end.
 */
#include "games/slots/rules/line_path.h"

#include "games/slots/rules/paylines.h"

namespace slots {

namespace {

/// How far the path starts from its button's centre, and runs past the last cell's edge.
constexpr float startGap = 12;
constexpr float endGap = 10;
constexpr int lastLeftLine = 10;

} // namespace

std::vector<PathPoint> linePath(int line, PathPoint button, const BoardGeometry& board) {
    if (!isLine(line))
        return {};
    const bool fromLeft = line <= lastLeftLine;
    const float side = fromLeft ? 1.0f : -1.0f;
    const float column = board.width / reelCount;
    const float row = board.height / rowCount;

    const Line& cells = paylines[static_cast<size_t>(line - 1)];
    std::vector<PathPoint> points{{button.x + side * startGap, button.y}};
    const int firstRow = rowOf(cells[fromLeft ? 0 : reelCount - 1]);
    for (int step = 0; step < reelCount; ++step) {
        const int cell = cells[static_cast<size_t>(fromLeft ? step : reelCount - 1 - step)];
        // Centres the cell around x = 0: on a board 500 wide a reel takes 100, so reel 0 lies at
        // -200 and reel 4 at 200.
        const float x = (static_cast<float>(reelOf(cell)) + 0.5f) * column - board.width / 2;
        const float y = (static_cast<float>(rowOf(cell)) + 0.5f) * row - board.height / 2 + board.y;
        points.push_back({x, rowOf(cell) == firstRow ? points.front().y : y});
    }
    const PathPoint last = points.back();
    // Leaves at the height of the last cell, to the right for lines from the left and to the left
    // for the others.
    points.push_back({last.x + side * (board.cellWidth / 2 + endGap), last.y});
    return points;
}

} // namespace slots
