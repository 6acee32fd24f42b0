#include "services/fold.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/scene/node.h"

namespace services {

namespace {

/// The fold's own actions on the panel and the arrow, so that it stops no others.
constexpr int foldTag = 0x70'1d;
/// A moving panel starts this far off its first height, so that it reads as moving from the first tap on.
constexpr float offStart = 0.01f;
constexpr float easeRate = 1.5f;
constexpr float turned = 180;

void setHeight(engine::Node* panel, float height) {
    if (panel)
        panel->setContentSize({panel->width(), height});
}

} // namespace

Fold::Fold(engine::Node* panel, FoldShape shape)
    : panel_(panel), arrow_(shape.arrow), shape_(std::move(shape)) {
    shape_.arrow = nullptr;
    if (!shape_.easing)
        shape_.easing = [](const engine::Action& tween) { return engine::act::easeOut(tween, easeRate); };
    setHeight(panel, shape_.folded);
    if (engine::Node* arrow = arrow_.get())
        arrow->setRotation(0);
}

Fold::State Fold::state() const {
    const engine::Node* panel = panel_.get();
    const float height = panel ? panel->height() : shape_.folded;
    if (height == shape_.folded)
        return State::folded;
    if (height == shape_.unfolded)
        return State::unfolded;
    return State::moving;
}

bool Fold::toggle() {
    engine::Node* panel = panel_.get();
    const State now = state();
    if (!panel || now == State::moving)
        return false;
    const bool unfolding = now == State::folded;
    const float from = unfolding ? shape_.folded : shape_.unfolded;
    const float to = unfolding ? shape_.unfolded : shape_.folded;

    if (engine::Node* arrow = arrow_.get()) {
        arrow->stopAction(foldTag);
        arrow->runAction(engine::act::rotateTo(shape_.arrowSeconds, unfolding ? turned : 0), foldTag);
    }
    // The steps hold nothing of the fold, which may go before its panel.
    const float start = from + (to > from ? offStart : -offStart);
    setHeight(panel, start);
    const engine::Action move =
        engine::act::tween(shape_.seconds, [start, to](engine::Node& moving, float progress) {
            setHeight(&moving, progress >= 1 ? to : start + (to - start) * progress);
        });
    const engine::Action settle =
        engine::act::callWithNode([to, unfolding, done = shape_.done](engine::Node& moved) {
            setHeight(&moved, to);
            if (done)
                done(unfolding);
        });
    panel->stopAction(foldTag);
    panel->runAction(engine::act::sequence({shape_.easing(move), settle}), foldTag);
    return true;
}

} // namespace services
