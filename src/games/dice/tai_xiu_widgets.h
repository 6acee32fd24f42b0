#pragma once

#include "net/game_room_controller.h"

/// One die of the Tài xỉu board. Its view holds the picture "dice", whose attributes name its six faces.
class DiceController : public GameRoomController {
public:
    bool init() override;
    int getValue() const { return value_; }
    void setValue(int value);

private:
    int value_ = 1;
};

/// One result of the strip: its match, and 1 for Tài or 0 for Xỉu on the picture "icon".
class IconController : public GameRoomController {
public:
    bool init() override;
    int getIdSession() const { return match_; }
    int getValue() const { return value_; }
    void setHistory(int match, int value);

private:
    int match_ = 0;
    int value_ = 0;
};

// The floating board knows them by these names.
using MiniTaiXiu_DiceController = DiceController;
using MiniTaiXiu_IconController = IconController;
