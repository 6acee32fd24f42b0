// How a scroll view follows a finger and the wheel.
#include "platform/engine/widgets/scroll_view.h"

#include "platform/engine/core/frames.h"
#include "platform/engine/input/input.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view dragKey = "scroll_drag";
// A touch that stays within this distance is a tap.
constexpr float tapTolerance = 10;
// A touch on content that moves faster than this only stops it.
constexpr float catchSpeed = 150;
// Past an end the content moves half as far as the finger: a pull of 40 units shows as 20.
// `handlePress` divides by the same factor to undo this.
constexpr float followPastEnd = 0.5f;
constexpr float velocitySmoothingSeconds = 0.05f;
constexpr float topSpeed = 6000;
constexpr float wheelStep = 100;
constexpr float wheelSeconds = 0.18f;

} // namespace

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Layout::onTouchBegan(touch))
        return false;
    handlePress(touch);
    return true;
}

// The view first scrolls, and only then does `Layout` pass the move on. Once the drag scrolls, the
// touch is abandoned, so that its release reaches the listener as `Cancelled`.
void ScrollView::onTouchMoved(const Touch& touch) {
    handleMove(touch);
    if (drag_ && drag_->scrolling)
        abandonTouch();
    Layout::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    handleRelease(touch);
    Layout::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    handleRelease(touch);
    Layout::onTouchCancelled(touch);
}

// Brings in touches that began on a widget inside. Once such a drag scrolls, the sender's touch is
// abandoned, so a row that was dragged does not count as tapped.
void ScrollView::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        if (touchEnabled())
            handlePress(touch);
    } else if (phase == TouchPhase::Moved) {
        handleMove(touch);
    } else {
        handleRelease(touch);
    }
    if (drag_ && drag_->scrolling)
        sender->abandonTouch();
    Layout::interceptTouchEvent(phase, sender, touch);
}

void ScrollView::handlePress(const Touch& touch) {
    // The first finger keeps the drag. Later presses are ignored, and the id checks below drop
    // their moves and releases.
    if (drag_)
        return;
    // Judged before the motion is stopped. Content that is past an end does not count as caught.
    const bool caught = std::abs(coastVelocity_) > catchSpeed && offset_ == clamped(offset_);
    stopGliding();
    // Turns the offset shown into the finger's own. With an end at 100 and 120 on show, this gives
    // 140, which `handleMove` brings back to 120, so the content does not jump when touched.
    const float pulled = clamped(offset_) + (offset_ - clamped(offset_)) / followPastEnd;
    drag_ = Drag{.touchId = touch.id, .startOffset = pulled, .offsetLastFrame = offset_, .scrolling = caught};
    schedule(dragKey, [this](float dt) {
        wantFrame();
        followDrag(dt);
    });
}

void ScrollView::handleMove(const Touch& touch) {
    if (!drag_ || drag_->touchId != touch.id || (!bounces_ && maxOffset() == 0))
        return;
    // Measured from where the touch began, not from the last move, so handling one position twice,
    // by event and by frame, lands on the same offset.
    const float change = offsetChange(touch.start, touch.position);
    if (!drag_->scrolling && std::abs(change) <= tapTolerance)
        return;
    drag_->scrolling = true;
    stopGliding();
    const float pulled = drag_->startOffset + change;
    moveTo(clamped(pulled) + (bounces_ ? (pulled - clamped(pulled)) * followPastEnd : 0));
}

void ScrollView::handleRelease(const Touch& touch) {
    if (!drag_ || drag_->touchId != touch.id)
        return;
    // A copy, because `endDrag` clears the original.
    const Drag drag = *drag_;
    endDrag();
    if (drag.scrolling)
        settle(offset_ - drag.startOffset, std::clamp(drag.velocity, -topSpeed, topSpeed));
    else if (!gliding())
        settle(0, 0);
}

// Asks for the touch itself, so that the drag outlives the row that it began on.
void ScrollView::followDrag(float dt) {
    const Touch* touch = input().touch(drag_->touchId);
    if (!touch)
        return ScrollView::handleRelease({.id = drag_->touchId});
    handleMove(*touch);
    // The move may have ended the drag, and a frame without duration has no speed.
    if (!drag_ || dt <= 0)
        return;
    // Blends in the newest speed by the frame's share of the smoothing time: a frame of 0.01 s
    // counts for a fifth, one of 0.05 s or longer replaces the old value.
    const float velocity = (offset_ - std::exchange(drag_->offsetLastFrame, offset_)) / dt;
    drag_->velocity = std::lerp(drag_->velocity, velocity, std::min(dt / velocitySmoothingSeconds, 1.0f));
}

void ScrollView::endDrag() {
    drag_.reset();
    unschedule(dragKey);
}

float ScrollView::offsetChange(Vec2 from, Vec2 to) const {
    const Vec2 moved = fromScene(to) - fromScene(from);
    // Positive is toward the end of the content: a finger that moves up, or left, by 30 adds 30 to
    // the offset.
    return direction_ == Direction::Vertical ? moved.y : -moved.x;
}

float ScrollView::forwardNotches(Vec2 notches) const {
    // A horizontal view adds both axes, so that a wheel that only turns vertically scrolls it too.
    return direction_ == Direction::Vertical ? -notches.y : notches.x - notches.y;
}

bool ScrollView::onWheel(Vec2 notches) {
    if (!touchEnabled() || maxOffset() == 0)
        return Layout::onWheel(notches);
    // Counts from the target of a running glide, so quick notches add up: a second one during a
    // glide from 0 to 100 aims for 200.
    const float from = clamped(glideTarget_.value_or(offset_));
    scrollTo(clamped(from + forwardNotches(notches) * wheelStep), wheelSeconds);
    return true;
}

} // namespace engine
