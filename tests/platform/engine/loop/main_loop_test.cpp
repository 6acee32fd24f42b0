/*
 * The tests run the main loop either frame by frame through the rig or for real through run and
 * runFrames, and watch when it draws, waits, calls back and ends. Much of it concerns idleness:
 * nextFrameIn must tell how long the loop may sleep, which depends on the actions, timers and
 * requests alive in the scene. SmallApplication supplies the life cycle, logging what happens to
 * it, and fails its launch if no window opens.
 */
#include "platform/engine/loop/main_loop.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/core/clock.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/loop/application.h"
#include "platform/engine/loop/window.h"
#include "platform/engine/render/render_texture.h"
#include "support/base/log_watch.h"
#include "support/engine/boxes.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <limits>
#include <thread>

namespace engine {
namespace {

struct SmallApplication : Application {
    bool onLaunched() override {
        // A rig brings its own window, so one is opened only when run starts without it.
        if (!mainLoop().window() && !mainLoop().openWindow("Small", {800, 400}))
            return false;
        mainLoop().runScene(mainLoop().createScene());
        mainLoop().scene()->schedule("frame", [this](float) {
            // Without this request nothing in the scene would change, and the loop could sleep
            // instead of running the next frame.
            wantFrame();
            onFrame();
        });
        // Holds a pointer to the application, which must therefore live until shutdown has run.
        atShutdown([this] { log += "shutdown "; });
        return true;
    }
    void onEnterBackground() override {
        log += "background ";
        mainLoop().stopAnimation();
    }
    void onEnterForeground() override {
        log += "foreground ";
        mainLoop().startAnimation();
    }

    // Tests may replace this, and then no frame is logged.
    std::function<void()> onFrame = [this] { log += "frame "; };
    std::string log;
};

TEST(MainLoop, KeepsTheDesignWidthAtAnyWindowSize) {
    test::EngineRig rig({600, 300});
    rig.show(test::box({1100, 0, 100, 900}))->setBackgroundColor(white);
    // The width is fixed at 1200 units and the height follows the window's shape: 1200 * 300 / 600
    // = 600, and after the resize 1200 * 1200 / 1600 = 900.
    EXPECT_EQ(rig.visibleSize(), (Size{1200, 600}));
    EXPECT_EQ(rig.colorAt({1150, 590}), white);

    rig.resizeWindow({1600, 1200});
    EXPECT_EQ(rig.visibleSize(), (Size{1200, 900}));
    EXPECT_EQ(rig.picture().width, 1600);
    EXPECT_EQ(rig.colorAt({1150, 890}), white);
    EXPECT_EQ(rig.colorAt({1090, 890}), black);
}

TEST(MainLoop, DrawsOnlyWhenThePictureChangedOrWasLost) {
    test::EngineRig rig;
    Window& window = *mainLoop().window();
    window.setPresenting(true);
    Layout* square = rig.show(test::box({0, 0, 100, 100}));
    square->setBackgroundColor(white);
    rig.step(5);
    EXPECT_EQ(window.framesDrawn(), 1);
    square->setPositionX(1);
    rig.step(5);
    EXPECT_EQ(window.framesDrawn(), 2);
    // Nothing in the scene has changed, yet one more drawing is due, as when the window's contents
    // were lost.
    window.refresh();
    rig.step(5);
    EXPECT_EQ(window.framesDrawn(), 3);
}

TEST(MainLoop, RunsWhatWaitsForAFrameOnceThatFrameIsDrawn) {
    test::EngineRig rig;
    Window& window = *mainLoop().window();
    window.setPresenting(true);
    rig.show(test::box({0, 0, 100, 100}))->setBackgroundColor(white);
    std::vector<int> seen;
    mainLoop().afterFrame([&] { seen.push_back(window.framesDrawn()); });
    EXPECT_TRUE(seen.empty());
    rig.step(3);
    EXPECT_EQ(seen, std::vector{1}) << "after the first frame's drawing, and only then";
}

TEST(MainLoop, RunsAJobInSpareTimeBetweenFramesOrAfterTheThirdFrame) {
    test::EngineRig rig;
    // Leaves a few milliseconds before each next frame, too few for a job.
    constexpr auto slowFrame = std::chrono::milliseconds(12);
    int frames = 0;
    int slowFrames = 0;
    std::vector<int> ranAfter;
    rig.scene()->schedule("frame", [&](float) {
        wantFrame();
        ++frames;
        // The first test keeps the counter from sinking below zero once the slow frames are used
        // up.
        if (slowFrames > 0 && slowFrames-- > 0)
            std::this_thread::sleep_for(slowFrame);
    });
    const auto runUntilDone = [&](size_t jobs) {
        mainLoop().inSpareTime([&] { ranAfter.push_back(frames); });
        // The frame limit ends the loop when a job does not run, so the test fails instead of
        // hanging. The number of jobs is the total so far, including earlier ones.
        mainLoop().runFrames([&] { return ranAfter.size() == jobs || frames > 120; });
        ASSERT_EQ(ranAfter.size(), jobs);
    };
    runUntilDone(1);
    EXPECT_EQ(ranAfter.back(), 1) << "in the wait after the first quick frame";
    slowFrames = 2;
    runUntilDone(2);
    // The job was queued after frame 1. Frames 2 and 3 are slow, so it runs after frame 4.
    EXPECT_EQ(ranAfter.back(), 4) << "not while frames ran late";

    // Frames stepped by hand leave no waits: a job runs after the third all the same, and once.
    mainLoop().inSpareTime([&] { ranAfter.push_back(frames); });
    rig.step(2);
    EXPECT_EQ(ranAfter.size(), 2u);
    rig.step(5);
    EXPECT_EQ(ranAfter.size(), 3u);
    // Seven frames were stepped since the job was queued; four before the last is the third of
    // them.
    EXPECT_EQ(ranAfter.back(), frames - 4);
}

TEST(MainLoop, AsksForAFrameOnlyWhenSomethingWillChange) {
    test::EngineRig rig;
    constexpr float pace = test::EngineRig::frameTime;
    constexpr double never = std::numeric_limits<double>::infinity();
    Layout* square = rig.show(test::box({0, 0, 100, 100}));
    rig.step(2);
    EXPECT_EQ(mainLoop().nextFrameIn(), never);

    square->runAction(act::sequence({act::delay(2), act::moveBy(0.5f, {200, 0}), act::delay(3)}));
    rig.step();
    // One frame of the two-second pause has passed, and the rest can be slept through.
    EXPECT_NEAR(mainLoop().nextFrameIn(), 2 - pace, 1e-4);
    rig.stepSeconds(2);
    // The move has begun, and it needs a new picture at the normal pace.
    EXPECT_LT(mainLoop().nextFrameIn(), pace);
    rig.stepSeconds(1);
    // The move ended at 2.5 s and the last pause ends at 5.5 s. About 3 s have gone by, which
    // leaves 2.5.
    EXPECT_NEAR(mainLoop().nextFrameIn(), 2.5, 2 * pace);

    // A timed job, or an every-frame job that asks, may want it sooner; a paused one wants nothing.
    square->scheduleOnce("soon", 1, [] {});
    rig.step();
    EXPECT_NEAR(mainLoop().nextFrameIn(), 1 - pace, 1e-4);
    square->schedule("asks", [](float) { wantFrameIn(0.25); });
    rig.step();
    // The earliest wish wins: 0.25 s comes before the timed job, and it is asked for anew in each
    // frame.
    EXPECT_DOUBLE_EQ(mainLoop().nextFrameIn(), 0.25);
    square->pause();
    rig.step();
    EXPECT_EQ(mainLoop().nextFrameIn(), never);
    square->resume();
    square->unschedule("asks");
    square->stopAllActions();
    // Long enough for the timed job to run, after which nothing is left to wait for.
    rig.stepSeconds(1);
    EXPECT_EQ(mainLoop().nextFrameIn(), never);

    // A repeated pause and call wakes once for each call.
    square->runAction(act::forever(act::sequence({act::delay(1), act::call([] {})})));
    rig.step();
    EXPECT_NEAR(mainLoop().nextFrameIn(), 1 - pace, 1e-4);

    // A slow turn wants a frame each time its corners have gone two units, and only then shows.
    square->stopAllActions();
    square->setRotation(0);
    square->runAction(act::rotateBy(120, 360));
    rig.step(2);
    // A corner is 70.7 units from the centre and moves at 2 * pi * 70.7 / 120 = 3.7 units a
    // second, so two units take about 0.54 s.
    const double secondsPerStep = 2 / (radians(360) * std::sqrt(2) * 100 / 2 / 120);
    EXPECT_NEAR(mainLoop().nextFrameIn(), secondsPerStep - pace, 1e-3);
    EXPECT_NEAR(square->rotation(), 360 * pace / 120, 1e-4);
    rig.stepSeconds(0.25f);
    // About 0.28 s have passed, less than one step, so the angle still is that of the first frame.
    EXPECT_NEAR(square->rotation(), 360 * pace / 120, 1e-4);

    // What a hidden node does to itself shows nowhere, but a call may.
    square->stopAllActions();
    square->setVisible(false);
    square->runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
    rig.step(2);
    EXPECT_EQ(mainLoop().nextFrameIn(), never);
    square->runAction(act::sequence({act::fadeOut(1), act::call([] {})}));
    rig.step(2);
    // The call may do something visible elsewhere, so the loop must wake when the fade before it
    // ends, although the fade itself is hidden.
    EXPECT_NEAR(mainLoop().nextFrameIn(), 1 - 2 * pace, 1e-4);

    // A fade in steps changes, and wants a frame, only at the next step.
    square->stopAllActions();
    square->setVisible(true);
    square->setOpacity(255);
    square->runAction(act::inSteps(act::fadeOut(1), 4));
    rig.step();
    EXPECT_EQ(square->opacity(), 255);
    EXPECT_NEAR(mainLoop().nextFrameIn(), 0.25 - pace, 1e-4);
    rig.stepSeconds(0.25f);
    // One of four steps leaves 255 * 3 / 4, about 191. It holds at 0.45 s as well, because the
    // next step is due at 0.5 s.
    EXPECT_NEAR(square->opacity(), 191, 1);
    rig.stepSeconds(0.2f);
    EXPECT_NEAR(square->opacity(), 191, 1);
    rig.stepSeconds(0.6f);
    EXPECT_EQ(square->opacity(), 0);
    EXPECT_EQ(mainLoop().nextFrameIn(), never);
}

TEST(MainLoop, AFunctionPostedFromAnotherThreadEndsTheWait) {
    test::EngineRig rig;
    const auto start = std::chrono::steady_clock::now();
    // The function may be posted before the wait begins or during it; the wait must end early in
    // both cases.
    std::thread poster([] { postToMainThread([] {}); });
    mainLoop().window()->waitForEvent(30);
    poster.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    rig.step();
}

TEST(MainLoop, AnOffscreenWindowStartsDrawingForARenderTexture) {
    test::EngineRig rig;
    Layout* square = test::box({0, 0, 4, 4});
    square->setBackgroundColor(white);
    RenderTexture texture({4, 4});
    // Drawn before a single frame was stepped, so the texture itself must get the drawing started.
    texture.draw(*square);
    EXPECT_EQ(texture.toImage().pixels, std::vector<std::uint8_t>(4 * 4 * 4, 255));
}

TEST(MainLoop, OnlyTheClockGoesOnInTheBackground) {
    // Declared before the rig so that it outlives it; its scheduled job and shutdown function
    // point back to it.
    SmallApplication application;
    test::EngineRig rig;
    rig.launch(application);
    rig.step();
    rig.enterBackground();
    // A repeated notice must not reach the application twice; the same goes for the return to the
    // foreground.
    rig.enterBackground();
    const double before = clock::seconds();
    // Two seconds of steps in the background move the clock but log no frame.
    rig.stepSeconds(2);
    EXPECT_NEAR(clock::seconds() - before, 2, 0.001);
    rig.enterForeground();
    rig.enterForeground();
    rig.step();
    shutDown();
    EXPECT_EQ(application.log, "frame background foreground frame shutdown ");
}

TEST(MainLoop, RunsUntilTheProcessIsToldToEnd) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SmallApplication application;
    int frames = 0;
    application.onFrame = [&] {
        if (++frames == 3)
            std::raise(SIGTERM);
    };
    EXPECT_EQ(mainLoop().run(application), EXIT_SUCCESS);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(application.log, "shutdown ");
}

TEST(MainLoop, FailsWithOneLineWithoutADisplay) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    // Names an X server that cannot be reached. With the Wayland and driver settings gone too,
    // opening the window fails and onLaunched returns false, which run turns into a failing exit
    // code.
    setenv("DISPLAY", "/nonexistent:0", 1);
    test::expectWarning("no display");
    SmallApplication application;
    EXPECT_EQ(mainLoop().run(application), EXIT_FAILURE);
    EXPECT_EQ(test::loggedLines().size(), 1u);
}

} // namespace
} // namespace engine
