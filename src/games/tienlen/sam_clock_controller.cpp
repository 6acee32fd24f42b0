/*
 * Counts seconds down in `update` and scales a bar by the share that is left. Starting sets the
 * total and the remainder together, while stopping zeroes the remainder. The view is hidden once
 * nothing remains, so the division by the total happens only while time is left.
 */
#include "games/tienlen/sam_clock_controller.h"

#include "platform/engine/core/frames.h"
#include "ui/view.h"

#include <fmt/core.h>

bool Sam_Clock_Controller::init() {
    setView(ui::load("xml/game/sam/sam_clock_waiting.xml"));
    // With the anchor at the left edge, scaling shrinks the bar towards the left.
    ui::find(this, "time_patch")->setAnchor({0, 0.5f});
    stopCounting();
    return true;
}

void Sam_Clock_Controller::startCountClock(int seconds) {
    totalSeconds_ = secondsLeft_ = static_cast<float>(seconds);
    ui::setText(this, "time_title", fmt::format("Thời gian xếp còn {} giây", seconds));
    showTimeLeft();
}

void Sam_Clock_Controller::stopCounting() {
    secondsLeft_ = 0;
    showTimeLeft();
}

void Sam_Clock_Controller::update(float dt) {
    if (secondsLeft_ <= 0)
        return;
    ui::setText(this, "time_title",
                fmt::format("Thời gian báo sâm còn {} giây", static_cast<int>(secondsLeft_)));
    secondsLeft_ -= dt;
    showTimeLeft();
    engine::wantFrame();
}

void Sam_Clock_Controller::showTimeLeft() {
    getView()->setVisible(secondsLeft_ > 0);
    if (secondsLeft_ > 0)
        ui::find(this, "time_patch")->setScaleX(secondsLeft_ / totalSeconds_);
}
