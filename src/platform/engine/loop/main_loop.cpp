#include "platform/engine/loop/main_loop.h"

#include "platform/engine/actions/action_runner.h"
#include "platform/engine/core/clock.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/input/input.h"
#include "platform/engine/loop/application.h"
#include "platform/engine/loop/window.h"

#include <chrono>
#include <cstdlib>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;
using Instant = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

// After a stall the game goes on from where it was, and does not leap ahead.
constexpr float longestFrame = 0.25f;
// Bounds how long a signal to end can go unnoticed.
constexpr Seconds waitWhileStopped{0.1};

Instant now() {
    return std::chrono::steady_clock::now();
}

// The longer a screen has been still, the less often it is looked at, until it changes or the player acts.
float restingInterval(float stillSeconds) {
    constexpr float dozeAfter = 0.25f;
    constexpr float sleepAfter = 2;
    return stillSeconds > sleepAfter ? 1.0f / 10 : stillSeconds > dozeAfter ? 1.0f / 20 : 0;
}

} // namespace

MainLoop& mainLoop() {
    static auto* const instance = new MainLoop;
    return *instance;
}

MainLoop::MainLoop() = default;
MainLoop::~MainLoop() = default;

int MainLoop::run(Application& application) {
    const bool launched = launch(application) && window_;
    if (launched)
        runFrames([] { return false; });
    shutDown();
    close();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

void MainLoop::runFrames(const std::function<bool()>& finished) {
    Instant lastFrame = now() - Seconds(frameInterval_);
    while (!finished()) {
        if (pollEvents())
            stillSeconds_ = 0;
        if (quitting_)
            return;
        if (!animating_) {
            window_->waitForEvent(waitWhileStopped.count());
            continue;
        }
        const float interval = std::max(frameInterval_, restingInterval(stillSeconds_));
        const Seconds elapsed = now() - lastFrame;
        // Waits are in whole milliseconds; running slightly early keeps step with the screen's refresh.
        const Seconds remaining = Seconds(interval) - elapsed - std::chrono::milliseconds(1);
        if (remaining.count() > 0) {
            window_->waitForEvent(remaining.count());
            continue;
        }
        lastFrame += elapsed;
        step(std::min(static_cast<float>(elapsed.count()), longestFrame));
    }
}

bool MainLoop::launch(Application& application) {
    application_ = &application;
    return application.onLaunched();
}

void MainLoop::close() {
    runScene(nullptr);
    drainReleasePool();
    window_.reset();
    application_ = nullptr;
    animating_ = true;
    inBackground_ = quitting_ = false;
}

bool MainLoop::openWindow(const std::string& title, Size size) {
    window_.reset();
    window_ = Window::open(title, size);
    return window_ != nullptr;
}

void MainLoop::adoptWindow(std::unique_ptr<Window> window) {
    window_ = std::move(window);
}

void MainLoop::setDesignWidth(float width) {
    designWidth_ = width;
}

Size MainLoop::visibleSize() const {
    if (!window_)
        return {};
    const Size pixels = window_->pixelSize();
    return {designWidth_, designWidth_ * pixels.height / pixels.width};
}

Node* MainLoop::createScene() const {
    Node* scene = create<Node>();
    scene->setContentSize(visibleSize());
    return scene;
}

void MainLoop::runScene(Node* scene) {
    input().setScene(scene);
    if (scene_) {
        scene_->keepForFrame();
        scene_->setInScene(false);
    }
    scene_ = scene;
    if (scene_)
        scene_->setInScene(true);
}

void MainLoop::layOutScene() {
    if (scene_)
        scene_->layOutTree();
}

void MainLoop::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground || !application_)
        return;
    if (inBackground) {
        input().cancelTouches();
        application_->onEnterBackground();
    } else {
        application_->onEnterForeground();
    }
}

void MainLoop::step(float dt) {
    clock::advance(dt);
    if (!animating_)
        return;
    ActionRunner::advanceAll(dt);
    scheduler().update(dt);
    const bool drawn = scene_ && window_ && window_->present(*scene_, visibleSize());
    stillSeconds_ = drawn ? 0 : stillSeconds_ + dt;
    drainReleasePool();
}

} // namespace engine
