#pragma once

#include "app/controller.h"
#include "ui/closing_view.h"

#include <functional>
#include <string>

/// A question, with a never-show-again box if asked for. It closes itself after reporting the answer.
class YesNoDialogController : public ClosingView<Controller> {
public:
    using Callback = std::function<void(bool yes, bool checked)>;

    static YesNoDialogController* create(Callback onAnswer, const std::string& text, bool showCheckBox);

    using Controller::init;
    virtual bool init(Callback onAnswer, const std::string& text, bool showCheckBox);

private:
    void addCheckBox();
    void answer(bool yes);

    Callback onAnswer_;
    bool checked_ = false;
};
