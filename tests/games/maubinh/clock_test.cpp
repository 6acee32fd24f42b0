/*
 * Drives the countdown for arranging cards through simulated time and reads back its sentence, its
 * visibility, its position and the number of callbacks. Times are given to the clock in
 * milliseconds, while the tests step in seconds. A countdown with a callback ends half a second
 * early, and one without runs its full length, so the two kinds show different numbers for round
 * times.
 */
#include "games/phom_maubinh_bacay/maubinh/clock_controller.h"
#include "support/client/client_rig.h"
#include "ui/alignment.h"
#include "ui/view.h"

#include <gtest/gtest.h>

namespace {

class MauBinhClock : public test::Scenario {
protected:
    // The scenario is started before the clock is created and attached to its root.
    MauBinhClock() {
        start();
        clock = engine::createAndInit<ClockController>();
        ui::attach(root(), clock);
    }

    std::string sentence() const { return ui::text(clock, "time_title"); }
    bool shown() const { return clock->getView()->visible(); }

    ClockController* clock = nullptr;
    int calls = 0;
};

TEST_F(MauBinhClock, CallsBackHalfASecondEarlyAndHides) {
    EXPECT_FALSE(shown());
    // Half a second off 30 leaves 29.5, shown as 29. The callback is therefore still due after
    // 29.3 seconds and has run after 29.7.
    clock->startCounting(30'000, [this] { ++calls; });
    EXPECT_TRUE(shown());
    EXPECT_EQ(sentence(), "Thời gian xếp còn 29 giây");
    stepSeconds(29.3f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(clock->getModel().is_counting);
    stepSeconds(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(clock->getModel().is_counting);
    // Further time after the end must not call back a second time.
    stepSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(MauBinhClock, WithoutACallbackCountsTheWholeTimeAndStoppedNeverCalls) {
    // An empty callback takes nothing off: the sentence starts at 2 and the count is still going
    // at 1.9 seconds.
    clock->startCounting(2'000, {});
    EXPECT_EQ(sentence(), "Thời gian xếp còn 2 giây");
    stepSeconds(1.9f);
    EXPECT_TRUE(clock->getModel().is_counting);
    stepSeconds(0.2f);
    EXPECT_FALSE(clock->getModel().is_counting);

    clock->startCounting(2'000, [this] { ++calls; });
    clock->stopCounting();
    EXPECT_FALSE(shown());
    stepSeconds(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(MauBinhClock, HiddenItStillCountsAndTheSentenceBlinksOnlyOverTheLastFifteenSeconds) {
    // With the half second off, 20 seconds remain. The first sixty frames fall before the last
    // fifteen seconds, and the nine seconds that follow lead well into them.
    clock->startCounting(20'500, [this] { ++calls; });
    int hidden = 0;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        hidden += ui::find(clock, "time_title")->visible() ? 0 : 1;
    }
    EXPECT_EQ(hidden, 0);
    stepSeconds(9);
    for (int frame = 0; frame < 60; ++frame) {
        step();
        hidden += ui::find(clock, "time_title")->visible() ? 0 : 1;
    }
    // The bounds are loose because the blinking need not line up with the sampled frames; about
    // half of the sixty should be hidden.
    EXPECT_GT(hidden, 25);
    EXPECT_LT(hidden, 45);
    clock->setState(ClockController::Hidden);
    EXPECT_FALSE(shown());
    // Hiding the clock does not stop it, so the callback still comes once while nothing is shown.
    stepSeconds(12);
    EXPECT_EQ(calls, 1);
}

TEST_F(MauBinhClock, MovesAsideOnceTheArrangementIsShownAndBack) {
    clock->startCounting(60'000, [this] { ++calls; });
    clock->showCountingWhenDealCard();
    engine::Node* root = ui::find(clock, "root");
    EXPECT_EQ(root->position(), (engine::Vec2{0, 0}));
    clock->setState(ClockController::SortDone);
    // The move takes time, so the position is read after a second.
    stepSeconds(1);
    EXPECT_EQ(root->position(),
              (engine::Vec2{ui::number(root, "sortdone_x", 0), ui::number(root, "sortdone_y", 0)}));
    // The target comes from numbers stored on the node, with 0 as fallback; this makes sure they
    // are there, or the comparison above would prove nothing.
    EXPECT_NE(root->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(clock->getState(), ClockController::SortDone);
    clock->setState(ClockController::Sorting);
    stepSeconds(1);
    EXPECT_EQ(root->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(root->opacity(), 255);
    // The bar shrinks towards the left end of its frame.
    engine::Node* bar = ui::find(clock, "time_patch");
    EXPECT_LT(bar->scaleX(), 1.0f);
    clock->getView()->setPosition({600, 400});
    step();
    snap("maubinh_clock");
    // The left edge stays 5 units inside the frame although the bar has shrunk, and the clock has
    // been moved away from the origin.
    EXPECT_NEAR(Alignment::getX(bar, Align::Left),
                Alignment::getX(ui::find(clock, "time_background"), Align::Left) + 5, 0.01f);
}

} // namespace
