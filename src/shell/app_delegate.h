#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/loop/application.h"

class RootViewController;

/// Starts the client: the window, the settings, and the one scene with the root controller in it.
class AppDelegate : public engine::Application {
public:
    static constexpr engine::Size usualWindowSize{883.2f, 496.8f};

    explicit AppDelegate(engine::Size windowSize = usualWindowSize) : windowSize_(windowSize) {}

    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// Null before the launch; from then on it lives as long as the process.
    RootViewController* root() const { return root_; }

private:
    engine::Size windowSize_;
    RootViewController* root_ = nullptr;
};
