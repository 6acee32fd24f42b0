#pragma once

#include "screens/core/listening_controller.h"

#include <string>
#include <vector>

/// What tells one table's result popup from another's.
struct ResultTableDesign {
    /// It holds "summary", whose "lines" hold "user_1" to "user_4", and the touch delegate "exit".
    const char* layout;
    /// The labels of a line, the name's first.
    std::vector<const char*> columns;
    /// The commands of the table's room that close it.
    std::vector<const char*> closingCommands;
};

/// Who won and lost how much, and why: one line for each player. It closes itself when the table goes on to
/// the next match, and the table binds it to its room, so that no other room's commands reach it.
class ResultTable : public ListeningRoomController {
public:
    /// Names are cut to this many characters.
    static constexpr size_t longestName = 10;

    static ResultTable* create(const ResultTableDesign& design);
    using ListeningRoomController::init;
    bool init(const ResultTableDesign& design);

    /// `index` counts from 0; the texts follow the design's columns, the name first, and the `own` line is
    /// yellow. A line that the layout lacks is warned of.
    void setLine(int index, const std::vector<std::string>& texts, bool own);
    /// Brings the panel in below the table's title rather than at the foot of the screen, for a result whose
    /// own cards lie where it would come. Called once the lines are written, whose number sets its height.
    void comeInAtTop();
    void on_exit();

private:
    void fitPanelToLines();

    std::vector<const char*> columns_;
};
