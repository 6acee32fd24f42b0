// The inner container of a scroll view: its size, its place, and gliding to another.
#include "platform/engine/widgets/scroll_view.h"

#include "platform/engine/core/frames.h"
#include "platform/engine/widgets/inner_container.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Gliding and coasting share this key, so stopGliding ends either and gliding reports both.
constexpr std::string_view motionKey = "scroll_motion";
constexpr std::string_view keptOffsetKey = "scroll_kept_offset";
constexpr float keptOffsetSeconds = 0.25f;
// Stays unclamped until it is used, so a glide to the bottom follows content that grows on the
// way.
constexpr float farEnd = std::numeric_limits<float>::max();

// Rates of exponential decay per second. A coast that starts at 1200 covers about 393 before it
// slows to the resting speed, 20.
constexpr float friction = 3;
constexpr float frictionPastEnd = 30;
constexpr float restingSpeed = 20;
constexpr float springBackSeconds = 0.3f;

float easeOut(float progress) {
    const float left = 1 - progress;
    return 1 - left * left * left;
}

} // namespace

ScrollView::ScrollView() : inner_(make<InnerContainer>()) {
    addPart(inner_, 0);
    setClipping(true);
    Widget::setTouchEnabled(true);
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    fitInner();
    stopGliding();
    // Also drops the offset that fitInner has just kept, which belonged to the old direction.
    moveTo(0);
    requestLayout();
}

void ScrollView::addChild(Node* child) {
    inner_->addChild(child);
}

void ScrollView::setInnerSize(Size size) {
    askedInnerSize_ = size;
    // fitInner clamps the offset, so it is skipped when the length stays the same; otherwise a
    // bounce past the end would be cut short.
    if (std::max(along(size), along(contentSize())) != along(innerSize()))
        fitInner();
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    fitInner();
}

void ScrollView::fitInner() {
    const float length = std::max(along(askedInnerSize_), along(contentSize()));
    inner_->setContentSize(direction_ == Direction::Vertical ? Size{width(), length}
                                                             : Size{length, height()});

    // Remembers the offset from before the first of several resizes. If a list at 500 is emptied
    // and soon refilled, the offset drops to 0 and then returns to 500. Any moveTo in between ends
    // this.
    keptOffset_ = keptOffset_.value_or(offset_);
    scheduleOnce(keptOffsetKey, keptOffsetSeconds, [this] { keptOffset_.reset(); });
    offset_ = clamped(*keptOffset_);
    placeInner();
}

// Offset 0 shows the top, and y points up. With 1000 of content in a view of 300, y runs from -700
// at the top to 0 at the bottom.
void ScrollView::placeInner() {
    inner_->setPosition(direction_ == Direction::Vertical ? Vec2{0, offset_ - maxOffset()}
                                                          : Vec2{-offset_, 0});
}

void ScrollView::setInnerPosition(Vec2 position) {
    stopGliding();
    moveTo(direction_ == Direction::Vertical ? position.y + maxOffset() : -position.x);
}

float ScrollView::maxOffset() const {
    return std::max(along(innerSize()) - along(contentSize()), 0.0f);
}

float ScrollView::clamped(float offset) const {
    return std::clamp(offset, 0.0f, maxOffset());
}

void ScrollView::moveTo(float offset) {
    keptOffset_.reset();
    offset_ = offset;
    placeInner();
}

void ScrollView::jumpTo(float offset) {
    stopGliding();
    // The end can be clamped to only once pending content has its size.
    doLayout();
    moveTo(clamped(offset));
}

void ScrollView::jumpToTop() {
    jumpTo(0);
}

void ScrollView::jumpToBottom() {
    jumpTo(farEnd);
}

void ScrollView::scrollTo(float offset, float seconds) {
    // The player's drag wins over a glide asked for meanwhile.
    if (drag_ && drag_->scrolling)
        return;
    if (seconds <= 0)
        return jumpTo(offset);
    stopGliding();
    // Kept so that onExit can finish the glide at once.
    glideTarget_ = offset;
    schedule(motionKey, [this, from = offset_, offset, seconds, elapsed = 0.0f](float dt) mutable {
        wantFrame();
        elapsed += dt;
        if (elapsed >= seconds)
            jumpTo(offset);
        else
            moveTo(std::lerp(from, clamped(offset), easeOut(elapsed / seconds)));
    });
}

void ScrollView::scrollToTop(float seconds) {
    scrollTo(0, seconds);
}

void ScrollView::scrollToBottom(float seconds) {
    scrollTo(farEnd, seconds);
}

bool ScrollView::gliding() const {
    return isScheduled(motionKey);
}

void ScrollView::stopGliding() {
    unschedule(motionKey);
    glideTarget_.reset();
    coastVelocity_ = 0;
}

void ScrollView::settle(float, float velocity) {
    // Must come before the velocity is stored, since it sets that to zero.
    stopGliding();
    coastVelocity_ = velocity;
    schedule(motionKey, [this](float dt) { coast(dt); });
}

void ScrollView::coast(float dt) {
    wantFrame();
    const float drag = offset_ == clamped(offset_) ? friction : frictionPastEnd;
    const float decay = std::exp(-drag * dt);
    // The exact distance under decaying speed, not speed times dt, so a coast goes equally far at
    // any frame rate while the friction stays the same.
    const float reached = offset_ + coastVelocity_ * (1 - decay) / drag;
    coastVelocity_ *= decay;
    if (!bounces_ && reached != clamped(reached))
        return jumpTo(reached);

    const float overshoot = along(contentSize()) / 2;
    // Lets the content run at most half a view past an end. The present offset widens the range,
    // so content already dragged further does not snap back.
    moveTo(std::clamp(reached, std::min(offset_, -overshoot), std::max(offset_, maxOffset() + overshoot)));
    if (std::abs(coastVelocity_) >= restingSpeed)
        return;
    if (offset_ == clamped(offset_))
        stopGliding();
    else
        scrollTo(offset_, springBackSeconds);
}

void ScrollView::onExit() {
    Layout::onExit();
    // The drag ends first, so that any motion it leaves is finished below too.
    endDrag();
    // A glide lands on its target; a coast has none and stops where it is, within the ends.
    if (gliding() || offset_ != clamped(offset_))
        jumpTo(glideTarget_.value_or(offset_));
}

} // namespace engine
