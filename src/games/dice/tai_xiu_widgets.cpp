/*
 * Holds the value of one die or one past result and shows it by choosing the matching attribute
 * picture in the view.
 */
#include "games/dice/tai_xiu_widgets.h"

#include "platform/engine/core/log.h"
#include "table/attribute_frames.h"

bool DiceController::init() {
    Controller::init();
    value_ = 1;
    return true;
}

void DiceController::setValue(int value) {
    value_ = value;
    showAttributeFrame(getView(), "dice", value);
}

bool IconController::init() {
    Controller::init();
    match_ = 0;
    value_ = 0;
    return true;
}

// Both values are stored before the picture is tried, so the getters report them even when no
// picture fits.
void IconController::setHistory(int match, int value) {
    match_ = match;
    value_ = value;
    if (!showAttributeFrame(getView(), "icon", value))
        engine::log::warning("error change value");
}
