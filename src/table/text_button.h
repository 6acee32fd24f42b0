#pragma once

#include "net/game_room_controller.h"

#include <string>

/// An action button with a caption of the table's texts, lit while it may be pressed and dimmed while it may
/// not. The caption is the button's "label" (or its style's "text"); the label's attributes "enable_opacity"
/// and "disable_opacity" give the two looks. What a touch does is the table's: it binds the delegate itself.
class TextButtonController : public GameRoomController {
public:
    static constexpr int litOpacity = 255;
    static constexpr int dimmedOpacity = 150;

    void setText(const std::string& text);
    void setEnable(const bool& enabled);
    bool enabled() const { return enabled_; }

private:
    engine::Node* caption() const;

    bool enabled_ = true;
};

// The tables that show it know it by these names.
using TaLa_Button_Controller = TextButtonController;
using ThreeCardPoker_Button_Controller = TextButtonController;
using BlackJack_Button_Controller = TextButtonController;
