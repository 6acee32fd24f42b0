#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/render/image.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Rect;

namespace engine {

class Canvas;
class DriverPreload;
class Node;
class Renderer;

/// The desktop window with its OpenGL context and renderer. There is one at a time.
class Window {
public:
    /// Null, after one error line, without a display or OpenGL. `made`, if given, runs once the window is
    /// made and before OpenGL starts in it: work handed to other threads there goes on while it does.
    static std::unique_ptr<Window> open(const std::string& title, Size points,
                                        std::function<void()> made = {});
    /// A window that needs no display. It does not draw, or even start OpenGL, until a picture is needed.
    static std::unique_ptr<Window> openOffscreen(Size pixels);
    /// Has a software renderer started in this process, or in one started from it, share each frame among a
    /// few threads at most, unless a count is asked for already. `open` does this.
    static void limitSoftwareThreads();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size in which the mouse is measured; a dense screen has more pixels than points.
    Size pointSize() const { return points_; }
    Size pixelSize() const { return pixels_; }
    void resize(Size points);
    /// Reads the size again and has the next frame drawn, changed or not.
    void refresh();

    /// Whether `present` draws. It does, except in an offscreen window.
    void setPresenting(bool presenting) { presenting_ = presenting; }
    /// Lays the scene out and shows it. False when it looked the same as before, and so was not drawn.
    bool present(Node& scene, Size designSize);
    /// Lays the scene out, draws it and reads it back. Empty when OpenGL cannot be started.
    Image capture(Node& scene, Size designSize);
    /// How many frames `present` has drawn.
    int framesDrawn() const { return framesDrawn_; }
    /// Gives back what was kept so that the first frame would come sooner. For a moment after it, when the
    /// milliseconds that this takes hold up no frame.
    void finishStartUp();

    /// Returns when the window has been sent something, `wake` has been called, or the time is up.
    void waitForEvent(double seconds);
    /// Ends a `waitForEvent`, or the next one. For any thread.
    void wake();

    /// Has the desktop deliver typed text, with an input method's own popup beside `area` (in points from the
    /// top left).
    void startTextEntry(const Rect& area);
    void stopTextEntry();

private:
    Window(std::string title, Size points, bool offscreen);

    bool createSurface();
    bool startDrawing();
    void fillCanvas(Node& scene, Size designSize);
    /// Shows what the renderer just drew without a swap. False if the window cannot take it that way.
    bool copyChanges();

    std::string title_;
    Size points_;
    Size pixels_;
    bool offscreen_;
    bool presenting_;
    int framesDrawn_ = 0;
    Rect textEntryArea_;
    /// What `open` was given to run once the window is made.
    std::function<void()> made_;

    /// Without a display to wait on, waits are for `wake` alone.
    std::mutex wakeMutex_;
    std::condition_variable wakeSignal_;
    bool woken_ = false;

    /// Until OpenGL has started in the window and built the renderer's program.
    std::unique_ptr<DriverPreload> driverPreload_;
    SDL_Window* surface_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Renderer> renderer_;
    /// Whether frames are shown by copying the changed areas into the window, rather than by a swap.
    bool copiesChanges_ = false;
    std::vector<std::uint8_t> changedPixels_;
    std::vector<SDL_Rect> changedRects_;
};

} // namespace engine
