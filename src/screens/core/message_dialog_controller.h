#pragma once

#include "app/controller.h"

#include <functional>
#include <string>

/// A text that the player must acknowledge. It closes itself after running its callback.
class MessageDialogController : public Controller {
public:
    using Callback = std::function<void()>;

    static MessageDialogController* create(Callback onOk, const std::string& text);

    using Controller::init;
    virtual bool init(Callback onOk, const std::string& text);
    void onRemove() override;

private:
    void on_ok();

    Callback onOk_;
};
