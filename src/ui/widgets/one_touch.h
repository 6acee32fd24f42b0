#pragma once

#include "platform/engine/widgets/layout.h"

namespace ui {

/// A widget that hears the first finger only, so that a second cannot press, drag or release it.
template <class Base>
class OneTouch : public Base {
public:
    bool onTouchBegan(const engine::Touch& touch) override {
        return touch.id == 0 && Base::onTouchBegan(touch);
    }
    void onTouchMoved(const engine::Touch& touch) override {
        if (touch.id == 0)
            Base::onTouchMoved(touch);
    }
    void onTouchEnded(const engine::Touch& touch) override {
        if (touch.id == 0)
            Base::onTouchEnded(touch);
    }
    void onTouchCancelled(const engine::Touch& touch) override {
        if (touch.id == 0)
            Base::onTouchCancelled(touch);
    }
};

} // namespace ui

class CustomOneTouchLayout : public ui::OneTouch<engine::Layout> {};
