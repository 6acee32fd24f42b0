/*
 * Turns cascading opacity off on the chosen tab's "container" and on for the others; a view
 * without that child is left alone.
 */
#include "screens/core/active_button_controller.h"

#include "platform/engine/scene/node.h"

ActiveButtonController* ActiveButtonController::create() {
    return engine::createAndInit<ActiveButtonController>();
}

void ActiveButtonController::on_active(bool active) {
    if (engine::Node* container = getView() ? getView()->childNamed("container") : nullptr)
        container->setCascadeOpacity(!active);
}
