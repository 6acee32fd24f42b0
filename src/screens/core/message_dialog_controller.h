#pragma once

#include "app/controller.h"
#include "ui/closing_view.h"

#include <functional>
#include <string>

/// A text that the player must acknowledge. It closes itself after running its callback.
class MessageDialogController : public ClosingView<Controller> {
public:
    using Callback = std::function<void()>;

    static MessageDialogController* create(Callback onOk, const std::string& text);

    using Controller::init;
    virtual bool init(Callback onOk, const std::string& text);

private:
    void on_ok();

    Callback onOk_;
};
