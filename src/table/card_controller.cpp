/*
 * Shows cards and the draw pile by switching named nodes inside their views, and moves a card
 * between two points. A card's value lives in a model that may be shared with the table, and
 * `setValue` writes it only after the picture is found. The view has to be set before the methods
 * that change its look, and setting it hides the arrow.
 */
#include "table/card_controller.h"

#include "app/atlas_cache.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/log.h"
#include "table/common_point.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace act = engine::act;

namespace {

constexpr engine::Color grey{100, 100, 100};
constexpr float unitsPerSecond = 800;

// A hidden arrow is paused as well, so its actions stand still until it is shown again.
void showArrowOf(const Controller* owner, bool shown) {
    engine::Node* arrow = ui::find(owner, "arrow");
    arrow->setVisible(shown);
    if (shown)
        arrow->resume();
    else
        arrow->pause();
}

} // namespace

CardController* CardController::create() {
    return engine::createAndInit<CardController>();
}

void CardController::setView(engine::Node* view) {
    // The view goes in first, since `showArrow` looks for the arrow inside it. A null view has no
    // arrow to hide.
    Controller::setView(view);
    if (view)
        showArrow(false);
}

void CardController::setValue(int value) {
    auto* image = ui::find<CustomUIImageView>(this, "cardImage");
    // Shows the face whatever `setDownFlop` did before, so a card that is to lie face down needs
    // `setDownFlop(true)` after its value.
    image->setVisible(true);
    const std::string picture = fmt::format("frame_{}", value);
    if (!ui::hasAttribute(image, "frame_atlas_custom") || !ui::hasAttribute(image, picture))
        return engine::log::warning("error change value");
    image->setSpriteFrame(atlas_cache::getSpriteFrame(ui::attribute(image, "frame_atlas_custom"),
                                                      ui::attribute(image, picture)));
    // Reached only when the picture exists; otherwise the model keeps its old value. Without a
    // model, `getValue` goes on answering `hidden`.
    if (model_)
        model_->value = value;
}

void CardController::setDownFlop(bool faceDown) {
    ui::setVisible(this, "downFlop", faceDown);
    ui::setVisible(this, "cardImage", !faceDown);
    if (faceDown)
        setMark(false);
}

void CardController::setSelected(bool selected) {
    ui::setVisible(this, "stroke", selected);
}

void CardController::setMark(bool marked) {
    ui::setVisible(this, "mark", marked);
}

void CardController::showArrow(bool shown) {
    showArrowOf(this, shown);
}

void CardController::setHightlight(bool lit) {
    // The tint is set on the view but has to reach the images below it.
    getView()->setCascadeColor(true);
    getView()->setColor(lit ? engine::white : grey);
}

void CardController::setBrightness(float level) {
    // The step through `int` gives a level beyond 1 a defined result, as converting an
    // out-of-range float straight to a byte has none.
    getView()->setOpacity(static_cast<std::uint8_t>(static_cast<int>(level * engine::opaque)));
}

void CardController::moveFromTo(engine::Vec2 from, engine::Vec2 to, float startScale, float endScale,
                                float startRotation, float endRotation) {
    engine::Node* view = getView();
    view->setPosition(from);
    view->setScale(startScale);
    view->setRotation(startRotation);
    view->stopAllActions();
    // The speed is fixed, not the time: 400 units take half a second, and the scaling and turning
    // are stretched to match.
    const float seconds = engine::distance(from, to) / unitsPerSecond;
    view->runAction(
        common_point::eased(act::together({act::moveTo(seconds, to), act::scaleTo(seconds, endScale),
                                           act::rotateBy(seconds, endRotation - startRotation)})));
}

void PlayingCardsController::setView(engine::Node* view) {
    Controller::setView(view);
    if (view)
        showArrow(false);
}

void PlayingCardsController::setNumber(int count) {
    getView()->setVisible(count != 0);
    if (count != 0)
        ui::setText(this, "label", std::to_string(count));
}

void PlayingCardsController::showArrow(bool shown) {
    showArrowOf(this, shown);
}
