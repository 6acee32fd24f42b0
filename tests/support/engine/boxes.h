#pragma once

#include "platform/engine/widgets/layout.h"
#include "support/base/printers.h"

#include <string>

namespace test {

/// A widget of any kind over this rectangle of its parent.
template <class T = engine::Layout>
T* box(const engine::Rect& rect) {
    T* widget = engine::create<T>();
    widget->setAnchor({});
    widget->setPosition(rect.origin());
    widget->setContentSize(rect.size());
    return widget;
}

/// Switches touch on and notes each phase but `Moved` in `log`, as "name:began ".
inline engine::Widget* recorded(engine::Widget* widget, const std::string& name, std::string& log) {
    widget->setName(name);
    widget->setTouchEnabled(true);
    widget->setTouchListener([&log](engine::Widget* sender, engine::TouchPhase phase) {
        using enum engine::TouchPhase;
        if (phase != Moved)
            log += sender->name() + (phase == Began ? ":began " : phase == Ended ? ":ended " : ":cancelled ");
    });
    return widget;
}

} // namespace test
