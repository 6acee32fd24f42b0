#pragma once

#include "net/game_room_controller.h"
#include "platform/engine/input/touch.h"

namespace engine {
class Widget;
}

/// Who won and lost how much, and why. It closes itself when the table goes on to the next match.
class TLDLSummaryController : public GameRoomController {
public:
    static TLDLSummaryController* create();
    bool init() override;
    void onLinked() override;
    void onRemove() override;
    void listen(Observer* from, engine::Object* data) override;

    /// `index` counts from 0; the `own` line is yellow.
    void setLine(int index, const std::string& name, const std::string& money, const std::string& text,
                 bool own);
    void on_exit(engine::Widget* sender, engine::TouchPhase phase);

private:
    void fitPanelToLines();
};
