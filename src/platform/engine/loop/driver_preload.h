#pragma once

#include <memory>

namespace engine {

/// Loads the OpenGL driver, and the dozens of libraries that it brings, on a thread of its own while the
/// window's display is reached, which takes as long: EGL started on a display of no window system loads the
/// same driver that the window's display will, which then finds it loaded, and a program built there sets up
/// the shader compiler, which keeps what it set up for as long as that display lasts. Going, it waits for the
/// thread and ends that display, whose driver stays for as long as the window's display holds it too.
class DriverPreload {
public:
    DriverPreload();
    DriverPreload(const DriverPreload&) = delete;
    DriverPreload& operator=(const DriverPreload&) = delete;
    ~DriverPreload();

    /// Waits for the thread. False where EGL, or its display of no window system, is missing.
    bool builtProgram();

private:
    struct Loading;

    std::unique_ptr<Loading> loading_;
};

} // namespace engine
