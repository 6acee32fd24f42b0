/*
 * Drives schedulers of its own by hand with update, so that time passes just as the tests say.
 * Jobs are known by an owner's address and a name, and may be cancelled, replaced, paused or
 * posted while others wait.
 */
#include "platform/engine/core/scheduler.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Scheduler, JobsMayChangeTheScheduleFromInside) {
    engine::Scheduler scheduler;
    const int owner = 0;
    std::string ran;
    scheduler.everyFrame(&owner, "a", [&](float) {
        scheduler.cancel(&owner, "b");
        // Replaces the job that is running, whose captures are still used on the next line. The
        // new job waits for the next update and goes behind c: "ac", then "cA".
        scheduler.everyFrame(&owner, "a", [&](float) { ran += 'A'; });
        ran += 'a';
    });
    scheduler.everyFrame(&owner, "b", [&](float) { ran += 'b'; });
    scheduler.everyFrame(&owner, "c", [&](float) { ran += 'c'; });

    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(ran, "accA");
}

TEST(Scheduler, APausedDelayWaitsAndThenRunsOnce) {
    engine::Scheduler scheduler;
    const int owner = 0;
    int runs = 0;
    scheduler.after(&owner, "later", 1, [&] { ++runs; });
    scheduler.update(0.75f);
    scheduler.setPaused(&owner, true);
    scheduler.update(5);
    EXPECT_EQ(runs, 0);

    scheduler.setPaused(&owner, false);
    // 0.75 s before the pause and 0.25 s after it make up the delay; the 5 s in between do not
    // count.
    scheduler.update(0.25f);
    scheduler.update(5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(scheduler.has(&owner, "later"));
}

TEST(Scheduler, PostedFunctionsRunInOrderAndWhatTheyPostWaitsAFrame) {
    engine::Scheduler scheduler;
    std::string ran;
    std::thread([&] {
        scheduler.post([&] {
            ran += '1';
            scheduler.post([&] { ran += '3'; });
        });
        scheduler.post([&] { ran += '2'; });
    }).join();

    // The thread has been joined, so both posts are in the queue. The function posted from inside
    // the first waits for the next update.
    scheduler.update(0);
    EXPECT_EQ(ran, "12");
    scheduler.update(0);
    EXPECT_EQ(ran, "123");
}

TEST(Scheduler, AnIntervalKeepsItsPaceButDoesNotMakeUpForAStall) {
    engine::Scheduler scheduler;
    const int owner = 0;
    int ticks = 0;
    scheduler.every(&owner, "tick", 1, [&](float) { ++ticks; });
    // 40 frames of 0.375 s are 15 s. Counting afresh from the frame of each tick would tick every
    // third frame, 13 times in all.
    for (int frame = 0; frame < 40; ++frame)
        scheduler.update(0.375f);
    EXPECT_EQ(ticks, 15);

    // The long frame gives one tick, not five, and the short ones after it do not catch up.
    for (const float dt : {5.0f, 0.125f, 0.125f})
        scheduler.update(dt);
    EXPECT_EQ(ticks, 16);
}

} // namespace
