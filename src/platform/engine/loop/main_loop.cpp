#include "platform/engine/loop/main_loop.h"

#include "platform/engine/actions/action_runner.h"
#include "platform/engine/core/clock.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/input/input.h"
#include "platform/engine/loop/application.h"
#include "platform/engine/loop/window.h"
#include "platform/engine/system/memory.h"

#include <chrono>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;
using Instant = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

// After a stall the game goes on from where it was, and does not leap ahead.
constexpr double longestFrame = 0.25;
// Bounds how long a signal to end can go unnoticed.
constexpr Seconds waitWhileStopped{0.1};
constexpr Seconds longestWait{1};
/// So long a wait is left after a job in spare time, though it take a few milliseconds.
constexpr Seconds spareTimeNeeded{0.008};
/// A job in spare time runs after so many frames at the latest, spare or not.
constexpr int longestPutOff = 3;
// After an event, or a frame at full pace, this many frames more follow while they change the picture.
constexpr int settlingFrames = 3;

Instant now() {
    return std::chrono::steady_clock::now();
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
    nextFrameIn_ = 0;
    while (!finished()) {
        if (pollEvents() || scheduler().hasPosted()) {
            nextFrameIn_ = 0;
            settlingLeft_ = settlingFrames;
        }
        if (quitting_)
            return;
        if (!animating_) {
            if (!runSpareJob())
                window_->waitForEvent(waitWhileStopped.count());
            continue;
        }
        const double interval = std::max<double>(frameInterval_, nextFrameIn_);
        const Seconds elapsed = now() - lastFrame;
        // Waits are in whole milliseconds; running slightly early keeps step with the screen's refresh.
        const Seconds remaining = Seconds(interval) - elapsed - std::chrono::milliseconds(1);
        if (remaining.count() > 0) {
            if (remaining < spareTimeNeeded || !runSpareJob())
                window_->waitForEvent(std::min(remaining, longestWait).count());
            continue;
        }
        lastFrame += elapsed;
        // A long sleep that was asked for is time that passed; only a stall beyond it is dropped.
        step(static_cast<float>(std::min(elapsed.count(), interval + longestFrame)));
    }
}

void MainLoop::inSpareTime(std::function<void()> job) {
    spareTime_.push_back({std::move(job), longestPutOff});
}

bool MainLoop::runSpareJob(bool dueOnly) {
    if (spareTime_.empty() || (dueOnly && spareTime_.front().framesLeft > 0))
        return false;
    const std::function<void()> job = std::move(spareTime_.front().job);
    spareTime_.erase(spareTime_.begin());
    job();
    return true;
}

void MainLoop::finishStartUp() {
    memory::returnLargeBlocks();
    if (window_)
        window_->finishStartUp();
}

bool MainLoop::launch(Application& application) {
    memory::returnLargeBlocks(memory::Phase::startingUp);
    // No sooner than after the first frame, which follows at once.
    inSpareTime([this] { finishStartUp(); });
    application_ = &application;
    return application.onLaunched();
}

void MainLoop::close() {
    runScene(nullptr);
    drainReleasePool();
    afterFrame_.clear();
    // Start-up may not have finished.
    spareTime_.clear();
    memory::returnLargeBlocks();
    adoptWindow(nullptr);
    application_ = nullptr;
    animating_ = true;
    inBackground_ = quitting_ = false;
}

bool MainLoop::openWindow(const std::string& title, Size size, std::function<void()> made) {
    adoptWindow(nullptr);
    adoptWindow(Window::open(title, size, std::move(made)));
    return window_ != nullptr;
}

void MainLoop::adoptWindow(std::unique_ptr<Window> window) {
    scheduler().setWaker(nullptr);
    window_ = std::move(window);
    if (Window* woken = window_.get())
        scheduler().setWaker([woken] { woken->wake(); });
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
    const double wanted =
        std::min({takeWantedFrame(), ActionRunner::stillForAll(), scheduler().secondsToNextJob()});
    if (wanted == 0)
        settlingLeft_ = settlingFrames;
    // What a change sets off in the frames after it shows too, though nothing asks for them.
    const bool settling = drawn && settlingLeft_ > 0;
    settlingLeft_ -= settling ? 1 : 0;
    nextFrameIn_ = settling ? 0 : wanted;
    drainReleasePool();
    for (const auto& job : std::exchange(afterFrame_, {}))
        job();
    for (SpareJob& waiting : spareTime_)
        --waiting.framesLeft;
    while (runSpareJob(true)) {
    }
}

} // namespace engine
