#pragma once

#include "platform/engine/widgets/widget.h"

/// The rules by which a layout places its widgets inside a box of the given size.
namespace engine::arrangement {

using Widgets = std::vector<Widget*>;

Widgets widgetChildren(const Node& parent);

void vertical(const Widgets& widgets, Size box, float spacing);
void horizontal(const Widgets& widgets, Size box, float spacing);
/// A widget that lies beside a missing sibling, or in a ring of them, stays where it is.
void relative(const Widgets& widgets, Size box);

/// The widget's size with its margins.
Size outerSize(const Widget& widget);

} // namespace engine::arrangement
