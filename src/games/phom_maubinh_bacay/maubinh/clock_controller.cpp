/*
 * Counts a time down frame by frame and redraws a bar and a sentence from it. startCounting fills
 * the model and shows the view, update takes the elapsed time off, and onViewDirty draws only when
 * is_dirty is set and then clears it. The count and the display state are separate: setState and
 * showCountingWhenDealCard move or fade the root node and leave the remaining time alone.
 */
#include "games/phom_maubinh_bacay/maubinh/clock_controller.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "ui/alignment.h"
#include "ui/view.h"

#include <fmt/core.h>

namespace act = engine::act;

namespace {

constexpr float millisecondsPerSecond = 1000;
/// The bar in steps of a fifth of a second; over the last fifteen seconds the sentence shows two in five.
constexpr int barSteps = 300;
constexpr int blinkingSteps = 75;
constexpr int blinkPeriod = 5;
constexpr int blinkShown = 2;
constexpr float barInset = 5;
constexpr float settleDelay = 0.2f;
constexpr float toSortingSeconds = 0.2f;
constexpr float toSortDoneSeconds = 0.4f;
constexpr float fadeInSeconds = 0.2f;
constexpr std::uint8_t fullOpacity = 255;

} // namespace

bool ClockController::init() {
    setView(ui::load("xml/game/maubinh/clock_waiting.xml"));
    model_ = {fullTime, 0, fullTime, false, true};
    // Lets the fades and opacity changes made on the root reach the nodes inside it.
    ui::find(this, "root")->setCascadeOpacity(true);
    getView()->setVisible(false);
    return true;
}

void ClockController::setOnTimeOutCallback(std::function<void()> callback) {
    onTimeOut_ = std::move(callback);
}

void ClockController::startCounting(float milliseconds, std::function<void()> callback) {
    model_.is_dirty = true;
    model_.time_left = milliseconds;
    model_.is_counting = true;
    getView()->setVisible(true);
    setOnTimeOutCallback(std::move(callback));
    // Tests the member because the parameter has been moved from. With a callback, 30000 ms
    // becomes 29500, so the sentence starts at 29 seconds; without one the full time runs.
    if (onTimeOut_)
        model_.time_left -= earlyCallback;
    onViewDirty();
}

void ClockController::stopCounting() {
    model_.is_counting = false;
    getView()->setVisible(false);
}

void ClockController::update(float dt) {
    if (model_.is_counting) {
        model_.time_left -= dt * millisecondsPerSecond;
        model_.is_dirty = true;
        engine::wantFrame();
        if (model_.time_left < model_.time_end) {
            model_.time_left = model_.time_end;
            // Counting is switched off before the callback runs, so one count calls back at most
            // once.
            stopCounting();
            if (onTimeOut_)
                onTimeOut_();
        }
    }
    onViewDirty();
}

void ClockController::onViewDirty() {
    if (!model_.is_dirty)
        return;
    const float ratio = model_.time_left / model_.time_total;
    const int seconds = static_cast<int>(model_.time_left / millisecondsPerSecond);
    ui::setText(this, "time_title", fmt::format("Thời gian xếp còn {} giây", seconds));
    // Half a minute left gives 0.5 * 300 = step 150, and the sentence stays on. From step 75 down
    // only remainders 0 and 1 of 5 show it: 75 is shown, 74 to 72 are hidden, 71 and 70 are shown.
    const int step = static_cast<int>(ratio * barSteps);
    ui::setVisible(this, "time_title", step > blinkingSteps || step % blinkPeriod < blinkShown);
    engine::Node* background = ui::find(this, "time_background");
    engine::Node* bar = ui::find(this, "time_patch");
    bar->setScaleX(ratio);
    // Anchored at the middle of its left edge, the bar shrinks towards the left as its scale
    // falls.
    bar->setAnchor({0, 0.5f});
    Alignment::setPosition(bar, Alignment::getX(background, Align::Left) + barInset,
                           Alignment::getY(background, Align::Center), Align::Left);
    model_.is_dirty = false;
}

engine::Vec2 ClockController::placeOf(State state) const {
    engine::Node* root = ui::find(this, "root");
    if (state == SortDone)
        return {ui::number(root, "sortdone_x"), ui::number(root, "sortdone_y")};
    return {ui::number(root, "sorting_x"), ui::number(root, "sorting_y")};
}

void ClockController::setState(State state) {
    state_ = state;
    getView()->setVisible(state != Hidden);
    // A hidden clock keeps its running actions, and update can still reach the end and call back.
    if (state == Hidden)
        return;
    engine::Node* root = ui::find(this, "root");
    root->stopAllActions();
    // A fade-in that this cuts short would leave the clock unseen.
    root->setOpacity(fullOpacity);
    const float seconds = state == Sorting ? toSortingSeconds : toSortDoneSeconds;
    root->runAction(
        act::sequence({act::delay(settleDelay), act::easeBackOut(act::moveTo(seconds, placeOf(state)))}));
}

void ClockController::showCountingWhenDealCard() {
    state_ = Sorting;
    engine::Node* root = ui::find(this, "root");
    root->setPosition(placeOf(Sorting));
    // Earlier actions are stopped before the opacity goes to 0, so that none of them works against
    // the new fade. The view's own visibility is not changed here.
    root->stopAllActions();
    root->setOpacity(0);
    root->runAction(act::sequence({act::delay(settleDelay), act::fadeIn(fadeInSeconds)}));
}
