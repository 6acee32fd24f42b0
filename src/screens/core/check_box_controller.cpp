/*
 * Keeps the flag and the two nodes in step by changing them only together, in `show`.
 */
#include "screens/core/check_box_controller.h"

#include "ui/view.h"

CheckBoxController* CheckBoxController::create() {
    return engine::createAndInit<CheckBoxController>();
}

CheckBoxController* CheckBoxController::addTo(Controller* host, engine::Node* view, bool checked) {
    auto* box = ui::drive<CheckBoxController>(host, view);
    box->show(checked);
    return box;
}

void CheckBoxController::setView(engine::Node* view) {
    // The base must take the view first, because "click" is looked up in it. A null view gets no
    // tap handler.
    Controller::setView(view);
    if (view)
        ui::onTap(this, "click", [this] { show(!checked_); });
}

void CheckBoxController::show(bool checked) {
    checked_ = checked;
    ui::setVisible(this, "first", checked);
    ui::setVisible(this, "second", !checked);
}
