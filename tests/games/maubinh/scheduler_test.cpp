/*
 * Checks delayed steps that can be put into numbered groups and cancelled. Steps are scheduled
 * with a delay in seconds, optionally preceded by a group number, and run as the rig moves time
 * on. Each step adds its name to a shared list, so the tests can see both what ran and in which
 * order.
 */
#include "games/phom_maubinh_bacay/maubinh/scheduler_controller.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

namespace {

class MauBinhScheduler : public testing::Test, public test::EngineRig {
protected:
    MauBinhScheduler() {
        // The scheduler is initialised first, since the view shown afterwards comes from it.
        scheduler->init();
        show(scheduler->getView());
    }

    engine::Ptr<SchedulerController> scheduler = engine::make<SchedulerController>();
    std::vector<std::string> ran;
};

// The delay decides the order, not the order of scheduling: 0.5 has passed after 0.6 seconds, and
// 0.7 and 1.0 follow in that order within the next second.
TEST_F(MauBinhScheduler, StepsRunAfterTheirDelayAndOnce) {
    scheduler->schedule(1.0f, [this] { ran.push_back("later"); });
    scheduler->schedule(0.5f, [this] { ran.push_back("sooner"); });
    scheduler->schedule(3, 0.7f, [this] { ran.push_back("grouped"); });
    stepSeconds(0.6f);
    EXPECT_EQ(ran, (std::vector<std::string>{"sooner"}));
    stepSeconds(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"sooner", "grouped", "later"}));
    EXPECT_EQ(scheduler->pendingCount(), 0);
    stepSeconds(1);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(MauBinhScheduler, ClearingForgetsWhatWaitsInAGroupOrEverywhere) {
    scheduler->schedule(0.2f, [this] { ran.push_back("ran"); });
    scheduler->schedule(1, 1, [this] { ran.push_back("group 1"); });
    scheduler->schedule(2, 1, [this] { ran.push_back("group 2"); });
    scheduler->schedule(1.5f, [this] { ran.push_back("plain"); });
    stepSeconds(0.5f);
    // Group 9 holds nothing, and clearing it is harmless. Clearing group 1 then leaves group 2 and
    // the step without a group, which are due at 1 and 1.5 seconds.
    scheduler->clearActionsByTag(9);
    scheduler->clearActionsByTag(1);
    EXPECT_EQ(scheduler->pendingCount(), 2);
    stepSeconds(1.2f);
    EXPECT_EQ(ran, (std::vector<std::string>{"ran", "group 2", "plain"}));

    scheduler->schedule(1, 1, [this] { ran.push_back("again"); });
    scheduler->schedule(1, [this] { ran.push_back("again"); });
    // Clearing everything takes grouped and plain steps alike, so the list stays at three.
    scheduler->clearAllActions();
    stepSeconds(2);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(scheduler->pendingCount(), 0);
}

} // namespace
