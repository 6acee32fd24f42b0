/*
 * Builds a container that equips its children for its layout type, passes touches on, and keeps a
 * background and a clipping shape in step with its size. A touch enters through the listener set
 * in `init`, runs the actions stored for its phase and then reaches the delegate. The background
 * is created by the first setter that needs it. Changes of size, picture or shape end in
 * `fitToSize`, which does nothing for a part that is absent.
 */
#include "ui/widgets/layout.h"

#include "platform/engine/render/canvas.h"
#include "ui/layout_parameters.h"
#include "ui/widgets/image_view.h"

namespace {

// Leaves a parameter that already is a `Parameter` alone. Otherwise a new one replaces it, taking
// the widget's margin and, if the old one had any, its padding. The old parameter may be null, as
// both casts then give null.
template <class Parameter>
void supply(engine::Widget& widget) {
    engine::LayoutParameter* old = widget.layoutParameter();
    if (dynamic_cast<Parameter*>(old))
        return;
    Parameter* parameter = Parameter::create();
    parameter->margin = widget.margin();
    if (const auto* padded = dynamic_cast<CustomLayoutParamaterPadding*>(old))
        parameter->padding = padded->padding;
    widget.setLayoutParameter(parameter);
}

} // namespace

CustomUILayout::CustomUILayout() = default;

CustomUILayout::~CustomUILayout() = default;

CustomUILayout* CustomUILayout::create() {
    return engine::createAndInit<CustomUILayout>();
}

bool CustomUILayout::init() {
    setTouchListener([this](Widget* sender, engine::TouchPhase phase) { onTouch(sender, phase); });
    return Layout::init();
}

void CustomUILayout::addChild(Node* child) {
    if (auto* widget = dynamic_cast<Widget*>(child))
        customSupplyTheLayoutParameterLackToChild(widget);
    // Comes last, so that the base class receives a widget that already has its parameter.
    Layout::addChild(child);
}

void CustomUILayout::customSupplyTheLayoutParameterLackToChild(Widget* child) const {
    if (layoutType() == engine::LayoutType::Relative)
        supply<CustomRelativeLayoutParameter>(*child);
    else if (layoutType() != engine::LayoutType::Absolute)
        supply<CustomLinearLayoutParameter>(*child);
}

void CustomUILayout::onTouch(Widget* sender, engine::TouchPhase phase) {
    keepForFrame();
    // Runs over a copy: an action may add another for the same phase, which would invalidate the
    // loop over the original. The new one first runs at the next touch of that phase.
    for (const TouchAction& action : std::vector(touchActions_[static_cast<size_t>(phase)]))
        action(this);
    // Read after the actions, so a delegate that they set or remove already counts for this touch.
    if (touchDelegate_)
        touchDelegate_->fire(sender, phase);
}

void CustomUILayout::addTouchAction(engine::TouchPhase phase, TouchAction action) {
    touchActions_[static_cast<size_t>(phase)].push_back(std::move(action));
}

void CustomUILayout::setNeedSwallow(bool swallow) {
    needSwallow_ = swallow;
    setSwallowTouches(swallow);
}

void CustomUILayout::setTouchEnabled(bool enabled) {
    Layout::setTouchEnabled(enabled);
    // Applied after the base call, so that the choice made in `setNeedSwallow` holds whatever that
    // call did.
    setSwallowTouches(needSwallow_);
}

CustomUIImageView* CustomUILayout::requireBackground() {
    if (!background_) {
        background_ = CustomUIImageView::create();
        background_->ignoreContentAdaptWithSize(false);
        background_->setNormalizedPosition(engine::centerAnchor);
        addPart(background_);
    }
    return background_;
}

void CustomUILayout::setCustomBackground(std::string_view file) {
    requireBackground()->loadTexture(file);
    fitToSize();
}

void CustomUILayout::setCustomBackground(engine::SpriteFrame* frame) {
    requireBackground()->setSpriteFrame(frame);
    // `setSpriteFrame` has just given the background the frame's size; this stretches it back over
    // the layout.
    fitToSize();
}

void CustomUILayout::setCustomBackgroundScale9(bool enabled) {
    requireBackground()->setNinePatch(enabled);
    background_->ignoreContentAdaptWithSize(false);
    fitToSize();
}

void CustomUILayout::setCustomBackgroundCap(const engine::Rect& center) {
    requireBackground()->setCaps(center);
}

void CustomUILayout::setCustomBackgroundBlend(engine::Blend blend) {
    requireBackground()->setBlendFunc(blend);
}

void CustomUILayout::setSpriteClipping(Node* shape) {
    clippingShape_ = shape;
    fitToSize();
}

void CustomUILayout::onSizeChanged() {
    Layout::onSizeChanged();
    fitToSize();
}

void CustomUILayout::drawContents(engine::Canvas& canvas, const engine::DrawState& state) {
    if (clippingShape_ && clipsChildren())
        spriteClippingVisit(canvas, state);
    else
        Layout::drawContents(canvas, state);
}

void CustomUILayout::spriteClippingVisit(engine::Canvas& canvas, const engine::DrawState& state) {
    canvas.pushMask(state, *clippingShape_, alphaThreshold_);
    // Goes to `Widget` directly, past `Layout::drawContents`, since the mask does the clipping
    // here. `popClip` must follow to end the mask.
    Widget::drawContents(canvas, state);
    canvas.popClip();
}

// In a layout of 200 x 80 the background becomes 200 x 80, while the shape moves to (100, 40) and
// keeps its own size.
void CustomUILayout::fitToSize() {
    if (background_)
        background_->setContentSize(contentSize());
    if (clippingShape_)
        clippingShape_->setPosition(contentSize().center());
}
