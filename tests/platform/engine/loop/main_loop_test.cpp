#include "platform/engine/loop/main_loop.h"

#include "platform/engine/core/clock.h"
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

namespace engine {
namespace {

struct SmallApplication : Application {
    bool onLaunched() override {
        if (!mainLoop().window() && !mainLoop().openWindow("Small", {800, 400}))
            return false;
        mainLoop().runScene(mainLoop().createScene());
        mainLoop().scene()->schedule("frame", [this](float) { onFrame(); });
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

    std::function<void()> onFrame = [this] { log += "frame "; };
    std::string log;
};

TEST(MainLoop, KeepsTheDesignWidthAtAnyWindowSize) {
    test::EngineRig rig({600, 300});
    rig.show(test::box({1100, 0, 100, 900}))->setBackgroundColor(white);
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
    window.refresh();
    rig.step(5);
    EXPECT_EQ(window.framesDrawn(), 3);
}

TEST(MainLoop, AnOffscreenWindowStartsDrawingForARenderTexture) {
    test::EngineRig rig;
    Layout* square = test::box({0, 0, 4, 4});
    square->setBackgroundColor(white);
    RenderTexture texture({4, 4});
    texture.draw(*square);
    EXPECT_EQ(texture.toImage().pixels, std::vector<std::uint8_t>(4 * 4 * 4, 255));
}

TEST(MainLoop, OnlyTheClockGoesOnInTheBackground) {
    SmallApplication application;
    test::EngineRig rig;
    rig.launch(application);
    rig.step();
    rig.enterBackground();
    rig.enterBackground();
    const double before = clock::seconds();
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
    setenv("DISPLAY", "/nonexistent:0", 1);
    test::expectWarning("no display");
    SmallApplication application;
    EXPECT_EQ(mainLoop().run(application), EXIT_FAILURE);
    EXPECT_EQ(test::loggedLines().size(), 1u);
}

} // namespace
} // namespace engine
