/*
 * Compares the cells read from the shipped file with the board built into the code, field by field
 * and in the same order, so that neither can change without the other.
 */
#include "games/banker/roulette_cells.h"
#include "support/base/log_watch.h"
#include "support/client/client_rig.h"

namespace {

class CellFile : public test::Scenario {};

TEST_F(CellFile, ListsTheBoardThatTheHitTestKnows) {
    start();
    const std::vector<roulette::Cell> shipped = roulette::readCells();
    const std::vector<roulette::Cell>& board = roulette::cells();
    // Stops the test on a difference in size, as the loop indexes both lists by the board's
    // length.
    ASSERT_EQ(shipped.size(), board.size());
    for (size_t k = 0; k < board.size(); ++k) {
        EXPECT_EQ(shipped[k].x, board[k].x) << k;
        EXPECT_EQ(shipped[k].y, board[k].y) << k;
        EXPECT_EQ(shipped[k].width, board[k].width) << k;
        EXPECT_EQ(shipped[k].height, board[k].height) << k;
        EXPECT_EQ(shipped[k].number, board[k].number) << k;
        EXPECT_EQ(shipped[k].colour, board[k].colour) << k;
    }
    // Read afresh each time, never piled on the last.
    EXPECT_EQ(roulette::readCells().size(), board.size());
    // A missing file is reported in the log and yields no cells.
    test::expectWarning("no cell file");
    EXPECT_TRUE(roulette::readCells("roulettedata/none.json").empty());
}

} // namespace
