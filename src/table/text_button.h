#pragma once

#include "net/game_room_controller.h"

#include <string>

/// An action button of a card table: Phỏm, Mậu binh, three-card poker, blackjack. Its view is a button of the
/// table's layout whose child "label" carries "enable_opacity", "disable_opacity" (its caption's opacity each
/// way) and "content_index" (the text element that holds the caption). What a touch does is the table's: it
/// binds the delegate.
class TaLa_Button_Controller : public GameRoomController {
public:
    /// A disabled button takes no touches either.
    void setEnable(const bool& enabled);
    bool enabled() const { return enabled_; }
    void setText(const std::string& text);

private:
    bool enabled_ = true;
};

// The dealer tables know it by these names.
using ThreeCardPoker_Button_Controller = TaLa_Button_Controller;
using BlackJack_Button_Controller = TaLa_Button_Controller;
