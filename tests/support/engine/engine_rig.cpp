// The rig's world: its window, its time and its pictures.
#include "support/engine/engine_rig.h"

#include "platform/engine/core/clock.h"
#include "platform/engine/core/random.h"
#include "platform/engine/files/files.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace test {
namespace {

using engine::mainLoop;

// Fixed, so that each run draws the same random numbers.
constexpr std::uint32_t seed = 5;
// Noon, universal time, on 15 January 2024.
constexpr std::time_t startTime = 1'705'320'000;

// Both numbers have to be read: "800x600" is taken as it stands, while "800" falls back to the
// default for width and height alike.
engine::Size defaultWindowSize() {
    engine::Size size;
    const char* asked = std::getenv("KAVREL5_TEST_WINDOW");
    if (asked && std::sscanf(asked, "%fx%f", &size.width, &size.height) == 2)
        return size;
    return {1200, 675};
}

} // namespace

EngineRig::EngineRig() : EngineRig(defaultWindowSize()) {}

EngineRig::EngineRig(engine::Size windowPixels) {
    // Set before the window opens, so that SDL finds its silent driver whenever sound is started.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::files::setWritableDirectory(directory_.path());
    engine::files::setSearchPaths({"data/", "graphics/", "layout/"});
    engine::clock::set(std::chrono::system_clock::from_time_t(startTime));
    engine::random::seed(seed);

    mainLoop().adoptWindow(engine::Window::openOffscreen(windowPixels));
    // An exception, because the fatal assertions of GoogleTest cannot be used in a constructor.
    if (!mainLoop().window())
        throw std::runtime_error("Cannot open an offscreen window");
    mainLoop().runScene(mainLoop().createScene());
}

// The loop closes in the body, before the members go, so the writable directory is still there
// while it shuts down.
EngineRig::~EngineRig() {
    mainLoop().close();
}

void EngineRig::launch(engine::Application& application) {
    // The empty scene and the rig's own search paths are taken away first, so the application
    // starts with neither.
    mainLoop().runScene(nullptr);
    engine::files::setSearchPaths({});
    EXPECT_TRUE(mainLoop().launch(application)) << "The application did not launch";
}

engine::Node* EngineRig::scene() const {
    return mainLoop().scene();
}

engine::Size EngineRig::visibleSize() const {
    return mainLoop().visibleSize();
}

float EngineRig::pixelsPerPoint() const {
    return mainLoop().window()->pixelSize().width / visibleSize().width;
}

void EngineRig::resizeWindow(engine::Size pixels) {
    mainLoop().window()->resize(pixels);
}

// Rounds up to whole frames: at 60 frames a second, 0.51 s is 30.6 frames and becomes 31. The
// small deduction absorbs rounding errors, so a quotient of 30.0001 stays 30. Zero seconds give no
// frame.
int EngineRig::framesIn(float seconds) const {
    return static_cast<int>(std::ceil(seconds / pace_ - 0.001f));
}

void EngineRig::step(int frames, float dt) {
    for (int frame = 0; frame < frames; ++frame) {
        if (frameHook_)
            frameHook_(dt);
        mainLoop().step(dt);
    }
}

void EngineRig::stepSeconds(float seconds) {
    step(framesIn(seconds));
}

// Each wait is stepped as one long frame, but never shorter than the pace: a wait of 0.2 s gives a
// frame of 0.2 s, a wait of 0 one of 1/60 s by default. When the next frame lies at or beyond the
// end, the remaining time is not stepped at all.
void EngineRig::idle(float seconds) {
    for (double left = seconds; left > 0;) {
        const double wait = mainLoop().nextFrameIn();
        if (wait >= left)
            return;
        const auto dt = static_cast<float>(std::max<double>(wait, pace_));
        step(1, dt);
        left -= dt;
    }
}

// Ten seconds at the default pace allow 600 frames and 601 checks, the last one after the final
// frame. With zero seconds the condition is still checked once.
bool EngineRig::stepUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

void EngineRig::enterBackground() {
    mainLoop().setInBackground(true);
}

void EngineRig::enterForeground() {
    mainLoop().setInBackground(false);
}

engine::Image EngineRig::picture() {
    return mainLoop().window()->capture(*scene(), visibleSize());
}

// Scales the point from scene units to image pixels and turns the rows over, as the scene counts
// upward and the image downward: in an image 675 high, y 0 is row 674. Clamping keeps a point on
// the far edge inside, so x 1200 of 1200 reads column 1199. A pixel takes four values, of which
// the first three are used.
engine::Color EngineRig::colorAt(engine::Vec2 point) {
    const engine::Image image = picture();
    const engine::Vec2 pixel = point * (static_cast<float>(image.width) / visibleSize().width);
    const int x = std::clamp(static_cast<int>(pixel.x), 0, image.width - 1);
    const int y = std::clamp(image.height - 1 - static_cast<int>(pixel.y), 0, image.height - 1);
    const auto index = static_cast<size_t>(y * image.width + x) * 4;
    return {image.pixels.at(index), image.pixels.at(index + 1), image.pixels.at(index + 2)};
}

// Draws afresh without stepping a frame. A failed write is reported, but the test goes on.
void EngineRig::savePicture(std::string_view name) {
    const std::string path = engine::files::dataRoot() + "../screens/" + std::string(name) + ".png";
    EXPECT_TRUE(picture().savePng(path)) << "Cannot write " << path;
}

} // namespace test
