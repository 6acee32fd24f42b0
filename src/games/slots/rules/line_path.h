#pragma once

#include <vector>

/// The path a payline is drawn along, from its button beside the board across the five reels and out.
namespace slots {

struct PathPoint {
    float x = 0, y = 0;
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

/// The board's measures in the coordinates of the node that holds the board and the line buttons.
struct BoardGeometry {
    float width = 0;
    float height = 0;
    /// The board's centre height.
    float y = 0;
    /// The width of a symbol cell's picture.
    float cellWidth = 0;
};

/// The points of a line, in order: the start beside its button, one per reel, and the end past the last
/// reel. Lines 1 to 10 stand on the left and run from reel 0 to reel 4, lines 11 to 20 the other way. A cell
/// in the row of the line's first cell stays at the start's height, so a straight line runs level with its
/// button. Empty for a number that is no line.
std::vector<PathPoint> linePath(int line, PathPoint button, const BoardGeometry& board);

} // namespace slots
