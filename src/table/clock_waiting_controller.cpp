/*
 * Runs a countdown in a single label, which is also the controller's view. `startCountSorting`
 * sets the time, `update` takes off each frame's share, and the callback runs once when the time
 * falls below zero.
 */
#include "table/clock_waiting_controller.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "table/text_number.h"

namespace {

constexpr int millisecondsPerSecond = 1000;
constexpr float fadeSeconds = 0.5f;

} // namespace

bool ClockWaitingController::init() {
    label_ = TextNumber::create();
    label_->setNumberType(TextNumber::NumberType::Big);
    label_->setScale(1.4f);
    label_->setPadding(10, false);
    setView(label_);
    return true;
}

void ClockWaitingController::startCountSorting(int milliseconds) {
    millisecondsLeft_ = static_cast<float>(milliseconds);
    counting_ = true;
    label_->setVisible(true);
    showNumber(std::to_string(milliseconds / millisecondsPerSecond));
}

void ClockWaitingController::stopCounting() {
    counting_ = false;
    label_->setVisible(false);
}

void ClockWaitingController::update(float dt) {
    if (!counting_)
        return;
    millisecondsLeft_ -= dt * millisecondsPerSecond;
    // Rounds up to the second in progress: 3250 ms left shows "4". The floor at 0 keeps "1" as the
    // last number.
    const int wholeSeconds = static_cast<int>(std::max(millisecondsLeft_, 0.0f) / millisecondsPerSecond);
    if (const std::string due = std::to_string(wholeSeconds + 1); due != label_->getText()) {
        showNumber(due);
        label_->runAction(engine::act::fadeOut(fadeSeconds));
    }
    if (millisecondsLeft_ >= 0) {
        // The number changes when the next whole second is up.
        engine::wantFrameIn(std::fmod(millisecondsLeft_, millisecondsPerSecond) / millisecondsPerSecond);
        return;
    }
    millisecondsLeft_ = 0;
    // Cleared before the callback, which may therefore start a new count.
    counting_ = false;
    if (const auto callback = onTimeOut_)
        callback();
}

void ClockWaitingController::showNumber(const std::string& number) {
    label_->setText(number);
    // Without this the new number would inherit the last one's fade.
    label_->stopAllActions();
    label_->setOpacity(engine::opaque);
}
