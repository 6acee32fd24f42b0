#pragma once

#include "screens/core/listening_controller.h"

/// Who won and lost how much, and why. It closes itself when the table goes on to the next match.
class TLDLSummaryController : public ListeningRoomController {
public:
    static TLDLSummaryController* create();
    bool init() override;

    /// `index` counts from 0; the `own` line is yellow.
    void setLine(int index, const std::string& name, const std::string& money, const std::string& text,
                 bool own);
    void on_exit();

private:
    void fitPanelToLines();
};
