#pragma once

#include "app/controller.h"
#include "app/updating.h"
#include "net/listening.h"

/// The picture button of the machines. Its view holds the pictures "image" (at rest) and "image_began"
/// (pressed). It takes no touches itself: the owner binds the node's delegate and calls `touchDown` when a
/// touch begins and `touchUp` when it ends, and may call them at other times to show a latched state.
class ButtonController : public Listening<Updating<Controller>> {
public:
    static ButtonController* create();

    /// Shows the pressed picture with a click; a disabled button ignores it.
    void touchDown();
    /// Shows the picture at rest, disabled or not.
    void touchUp();
    /// Greys the button and its words, which then ignores `touchDown` and keeps the look it has.
    void setDisable();
    void setEnable();
    bool isDisabled() const { return disabled_; }

private:
    bool disabled_ = false;
};
