/*
 * Shows one RulesPage in a popup and passes on each frame's update, without which the chosen text
 * would stay at its bottom.
 */
#include "services/help/luat_choi_controller.h"

#include "services/popup.h"
#include "ui/view.h"

bool LuatChoiController::init() {
    setView(ui::load("xml/new_ui/rule.xml"));
    ui::onTap(this, "touch_close", &LuatChoiController::on_exit);
    rules_.setUp(this, ui::find(this, "luat"));
    services::fadeInLate(getView());
    return true;
}

void LuatChoiController::update(float) {
    rules_.update();
}

void LuatChoiController::on_exit() {
    ui::close(this);
}
