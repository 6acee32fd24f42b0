/*
 * Stores whether the button may be pressed, then shows it on the view, if any.
 */
#include "table/turn_button.h"

#include "platform/engine/scene/node.h"

void TurnButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (view_)
        view_->setOpacity(enabled ? engine::opaque : dimmedOpacity);
}
