#pragma once

#include "ui/view.h"

/// A controller that takes its view along when it leaves the tree, as a popup does.
template <class Base>
class ClosingView : public Base {
public:
    void onRemove() override {
        Base::onRemove();
        ui::closeView(this);
    }
};
