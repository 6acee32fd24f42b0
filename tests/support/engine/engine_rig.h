#pragma once

#include "platform/engine/input/key.h"
#include "platform/engine/render/image.h"
#include "platform/engine/scene/node.h"
#include "support/base/printers.h"
#include "support/base/temporary_directory.h"

#include <functional>
#include <string>

namespace engine {
class Application;
}

namespace test {

/// The real main loop and renderer without a display or a sound card, on a clock that the test steps, with
/// seeded dice and a temporary writable directory. Nothing is rasterised until a picture is asked for.
///
/// It starts with an empty scene in a window of 1200 x 675, or of the WxH in KAVREL5_TEST_WINDOW. Points are
/// in the scene's space. Each gesture steps the frames that it takes, and one more.
class EngineRig {
public:
    static constexpr float frameTime = 1.0f / 60;

    EngineRig();
    explicit EngineRig(engine::Size windowPixels);
    EngineRig(const EngineRig&) = delete;
    EngineRig& operator=(const EngineRig&) = delete;
    ~EngineRig();

    /// Launches an application, which must outlive the rig, in place of the empty scene.
    void launch(engine::Application& application);
    engine::Node* scene() const;
    engine::Size visibleSize() const;
    /// How many of the window's pixels a point of the scene spans.
    float pixelsPerPoint() const;
    void resizeWindow(engine::Size pixels);
    /// Ends with a slash, and is removed with the rig.
    const std::string& writableDirectory() const { return directory_.path(); }

    /// Adds a node to the scene, and gives it back.
    template <class T>
    T* show(T* node) {
        scene()->addChild(node);
        return node;
    }

    // Time

    /// How long each frame takes from now on, as on a slower machine.
    void setPace(float secondsPerFrame) { pace_ = secondsPerFrame; }
    void step(int frames = 1) { step(frames, pace_); }
    void step(int frames, float dt);
    void stepSeconds(float seconds);
    /// Lets the time pass as the main loop would on a screen that nothing touches: a frame only when the last
    /// one asked for another, and no more once none asks.
    void idle(float seconds);
    /// Steps until the condition holds. False when it still does not after that much of the rig's time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Runs before each frame, and is told its length.
    void setFrameHook(std::function<void(float dt)> hook) { frameHook_ = std::move(hook); }

    // The player

    /// Why a touch at the node's centre would not reach it, a widget inside it or one that it is the face of;
    /// empty when it would.
    std::string whyUnreachable(engine::Node* node) const;
    /// Taps the node's centre. Fails the test when the node is null, hidden, off the screen or covered.
    void tap(engine::Node* node);
    void tapAt(engine::Vec2 point);
    /// A steady drag, released in motion.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void release(engine::Vec2 point);
    /// Positive notches turn the wheel upward.
    void wheel(engine::Vec2 point, float notches);
    /// Scrolls the lists around the node until it is in their middle, as far as they go.
    void scrollIntoView(engine::Node* node);
    /// Types into the focused edit box. Fails the test when there is none.
    void type(std::string_view text);
    /// Presses and releases.
    void pressKey(engine::Key key);
    void enterBackground();
    void enterForeground();

    // Pictures

    /// Draws the scene as it is now.
    engine::Image picture();
    /// Draws the scene and reads the colour at a point.
    engine::Color colorAt(engine::Vec2 point);
    /// Writes build/screens/NAME.png.
    void savePicture(std::string_view name);

private:
    int framesIn(float seconds) const;

    TemporaryDirectory directory_;
    float pace_ = frameTime;
    std::function<void(float)> frameHook_;
};

} // namespace test
