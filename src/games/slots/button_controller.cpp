/*
 * Switches a two-picture button between rest, pressed and disabled; `disabled_` blocks only the
 * press, so a release still brings back the picture at rest.
 */
#include "games/slots/button_controller.h"

#include "app/media_cache.h"
#include "platform/engine/core/object.h"
#include "ui/view.h"

namespace {
constexpr std::uint8_t disabledOpacity = 200;
/// Cast over the whole button, its words included, so that a disabled one reads as such.
constexpr engine::Color disabledTint{96, 96, 96};
} // namespace

ButtonController* ButtonController::create() {
    return engine::createAndInit<ButtonController>();
}

void ButtonController::touchDown() {
    if (disabled_)
        return;
    ui::setVisible(this, "image", false);
    ui::setVisible(this, "image_began", true);
    media_cache::play("SLOT_BUTTON");
}

void ButtonController::touchUp() {
    ui::setVisible(this, "image", true);
    ui::setVisible(this, "image_began", false);
}

void ButtonController::setDisable() {
    if (engine::Node* view = getView()) {
        // Cascading hands the tint down to the children. `setEnable` leaves it on, because white
        // changes no colour.
        view->setCascadeColor(true);
        view->setColor(disabledTint);
    }
    disabled_ = true;
    // Only the picture at rest fades; the pressed one keeps its opacity.
    ui::find(this, "image")->setOpacity(disabledOpacity);
}

void ButtonController::setEnable() {
    if (engine::Node* view = getView())
        view->setColor(engine::white);
    disabled_ = false;
    ui::find(this, "image")->setOpacity(255);
}
