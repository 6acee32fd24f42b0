#pragma once

#include "app/controller.h"

/// Drives a two-state control in its host's layout: the view is a style with the nodes "first" (on) and
/// "second" (off) and the touch delegate "click". A delegate of the host to which "click" forwards sees the
/// new state.
class CheckBoxController : public Controller {
public:
    static CheckBoxController* create();
    /// Makes a box of `view` as a sub-controller of `host`.
    static CheckBoxController* addTo(Controller* host, engine::Node* view, bool checked);

    void setView(engine::Node* view) override;

    void show(bool checked);
    bool isChecked() const { return checked_; }

private:
    bool checked_ = true;
};
