#pragma once

#include "platform/engine/scene/node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application;
class Window;

/// Owns the window and the running scene, and turns time into frames. Main thread only.
class MainLoop {
public:
    MainLoop();
    ~MainLoop();

    /// Launches the application and runs it until the window is closed, `quit` is called or the process is
    /// told to end; then shuts the engine down. Returns the exit status.
    int run(Application& application);
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // The window

    /// `size` is in the desktop's points. False, after one error line, without a display or OpenGL.
    /// `made` is as for `Window::open`.
    bool openWindow(const std::string& title, Size size, std::function<void()> made = {});
    /// Null until one is open.
    Window* window() const { return window_.get(); }
    /// The window's width always shows this many design units; the height follows from its shape.
    void setDesignWidth(float width);
    Size visibleSize() const;

    // The scene

    /// An empty, pool-owned node of the visible size.
    Node* createScene() const;
    /// Replaces the running scene at once.
    void runScene(Node* scene);
    /// Null when none runs.
    Node* scene() const { return scene_; }
    /// Measures and places the widgets of the running scene now, without drawing.
    void layOutScene();

    // Frames

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    /// Runs `job` once at the end of the next frame, after its drawing: for work that the picture need not
    /// wait for.
    void afterFrame(std::function<void()> job) { afterFrame_.push_back(std::move(job)); }
    /// Runs `job` once, in a wait between frames long enough for it, or at the end of the third frame if
    /// there has been none by then: for work that would hold up a frame that matters, such as the first.
    void inSpareTime(std::function<void()> job);
    float frameInterval() const { return frameInterval_; }
    /// While stopped, no frame passes: no actions, jobs, posted functions or drawing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool animating() const { return animating_; }

    // The pieces of `run`, for whoever drives the loop by hand

    /// Takes the place of `openWindow`.
    void adoptWindow(std::unique_ptr<Window> window);
    bool launch(Application& application);
    /// Handles what the window has been sent. False when that was nothing.
    bool pollEvents();
    /// Tells the application, once for each change.
    void setInBackground(bool inBackground);
    /// One frame: the clock, actions, jobs, layout, drawing, and the release pool.
    void step(float dt);
    /// Seconds from the last `step` to the next frame that is needed, by what "frames.h" describes; infinite
    /// when nothing moves.
    double nextFrameIn() const { return nextFrameIn_; }
    /// Handles events and steps frames in real time, until `quit` is called or `finished` says so. Between
    /// the frames that are needed it sleeps.
    void runFrames(const std::function<bool()>& finished);
    /// Lets go of the scene, the application and the window.
    void close();

private:
    std::unique_ptr<Window> window_;
    Application* application_ = nullptr;
    Ptr<Node> scene_;
    float designWidth_ = 1200;
    float frameInterval_ = 1.0f / 60;
    double nextFrameIn_ = 0;
    int settlingLeft_ = 0;
    bool animating_ = true;
    bool inBackground_ = false;
    bool quitting_ = false;
    std::vector<std::function<void()>> afterFrame_;
    struct SpareJob {
        std::function<void()> job;
        int framesLeft;
    };
    std::vector<SpareJob> spareTime_;

    /// Runs the next job in spare time, if there is one and, when `dueOnly`, it has waited for long enough.
    bool runSpareJob(bool dueOnly = false);
    /// Hands back what was kept so that the first frame would come sooner.
    void finishStartUp();
};

MainLoop& mainLoop();

} // namespace engine
