#pragma once

#include "app/controller.h"
#include "app/updating.h"

#include <functional>

/// The first screen. It shows until the remote configuration is in, or has been waited for long enough.
class LoadingViewController : public Updating<Controller> {
public:
    bool init() override;
    void update(float dt) override;

    void setOnLoadingViewCallback(std::function<void()> callback) { onDone_ = std::move(callback); }

private:
    void finish();

    std::function<void()> onDone_;
    float elapsed_ = 0;
    bool done_ = false;
};
