#pragma once

namespace engine {

/// What a program hands to the main loop. The hooks are called on the main thread.
class Application {
public:
    virtual ~Application() = default;

    /// Opens the window unless there is one, and runs the first scene. False ends the program with a failure.
    virtual bool onLaunched() = 0;
    /// The window has been minimised.
    virtual void onEnterBackground() {}
    /// The window has been restored.
    virtual void onEnterForeground() {}
};

} // namespace engine
