/*
 * Works out where widgets go in a box whose y axis points up, and moves them without resizing
 * them. Every rule comes down to a `Place` on each axis and a rectangle to place against;
 * `lowEdge` turns these into a corner, and `place` turns the corner into a position. The linear
 * rules shift that rectangle from widget to widget. The relative rule first places what depends on
 * the box alone, then what lies beside siblings.
 */
#include "platform/engine/widgets/arrangement.h"

#include <algorithm>
#include <array>

namespace engine::arrangement {
namespace {

// Where a widget lies on one axis of a reference box, from the low end (left, bottom) to the high.
enum class Place { Before, Low, Middle, High, After };

struct Placement {
    Place x;
    Place y;
};

// The enumeration's value is the index, so a change to the order or number of its values has to be
// made in this table too.
Placement placementOf(RelativeAlign align) {
    using enum Place;
    // In the order of the enumeration.
    static constexpr std::array<Placement, 22> placements{{
        {Low, High},                                      // None
        {Low, High},    {Middle, High},   {High, High},   // along the top
        {Low, Middle},  {Middle, Middle}, {High, Middle}, // across the middle
        {Low, Low},     {Middle, Low},    {High, Low},    // along the bottom
        {Low, After},   {Middle, After},  {High, After},  // above
        {Before, High}, {Before, Middle}, {Before, Low},  // left of
        {After, High},  {After, Middle},  {After, Low},   // right of
        {Low, Before},  {Middle, Before}, {High, Before}, // below
    }};
    return placements[static_cast<size_t>(align)];
}

// The low edge of something `length` long, placed against the span from `low` to `high`.
float lowEdge(Place place, float low, float high, float length, float lowMargin, float highMargin) {
    // For a span from 0 to 100, a length of 20 and margins of 5 (low) and 10 (high), the results
    // are -30 for Before, 5 for Low, 35 for Middle, 70 for High and 105 for After. Only the margin
    // towards the edge in question counts, except in the middle, where their difference shifts the
    // widget.
    switch (place) {
    case Place::Before:
        return low - highMargin - length;
    case Place::Low:
        return low + lowMargin;
    case Place::Middle:
        return (low + high - length) / 2 + lowMargin - highMargin;
    case Place::High:
        return high - highMargin - length;
    case Place::After:
        break;
    }
    return high + lowMargin;
}

// The way from the lower left corner to the point that the position names. It is zero for a widget
// that ignores its anchor, whose position is the corner itself.
Vec2 anchorOffset(const Widget& widget) {
    if (widget.ignoresAnchor())
        return {};
    return {widget.anchor().x * widget.width(), widget.anchor().y * widget.height()};
}

// Unlike its bounds, this does not move while the widget is scaled or turned.
Rect boxOf(const Widget& widget) {
    // The reverse of the last step in `place`.
    const Vec2 corner = widget.position() - anchorOffset(widget);
    return {corner.x, corner.y, widget.width(), widget.height()};
}

void place(Widget& widget, Placement placement, const Rect& against) {
    const Margin margin = widget.margin();
    const Vec2 corner{
        lowEdge(placement.x, against.x, against.maxX(), widget.width(), margin.left, margin.right),
        lowEdge(placement.y, against.y, against.maxY(), widget.height(), margin.bottom, margin.top)};
    widget.setPosition(corner + anchorOffset(widget));
}

Gravity gravityOf(const Widget& widget) {
    // The cast also gives null when the widget has no parameter, or one of another kind.
    const auto* parameter = dynamic_cast<const LinearLayoutParameter*>(widget.layoutParameter());
    return parameter ? parameter->gravity : Gravity::None;
}

const RelativeLayoutParameter* relativeParameterOf(const Widget& widget) {
    return dynamic_cast<const RelativeLayoutParameter*>(widget.layoutParameter());
}

// The name in the layout parameter goes before the widget's own, which then no longer finds it.
// Among equal names the first in the list wins.
Widget* siblingCalled(const Widgets& widgets, const std::string& name) {
    const auto found = std::ranges::find_if(widgets, [&](const Widget* widget) {
        const auto* parameter = relativeParameterOf(*widget);
        return (parameter && !parameter->name.empty() ? parameter->name : widget->name()) == name;
    });
    // An empty name finds nothing; otherwise it would match the first widget without a name.
    return name.empty() || found == widgets.end() ? nullptr : *found;
}

} // namespace

Widgets widgetChildren(const Node& parent) {
    Widgets widgets;
    widgets.reserve(parent.children().size());
    for (Node* child : parent.children()) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            widgets.push_back(widget);
    }
    return widgets;
}

Size outerSize(const Widget& widget) {
    const Margin margin = widget.margin();
    return {margin.left + widget.width() + margin.right, margin.top + widget.height() + margin.bottom};
}

void vertical(const Widgets& widgets, Size box, float spacing) {
    // The room keeps its size and slides down, as only its top edge matters for the height. In a
    // box 100 high, a first widget of outer height 30 and a spacing of 5 move that edge to 65.
    // Widgets that do not fit run out below the box.
    Rect room = Rect::of(box);
    for (Widget* widget : widgets) {
        const Gravity gravity = gravityOf(*widget);
        // Any other gravity, including none, means left.
        const Place across = gravity == Gravity::Right              ? Place::High
                             : gravity == Gravity::CenterHorizontal ? Place::Middle
                                                                    : Place::Low;
        place(*widget, {across, Place::High}, room);
        room.y -= outerSize(*widget).height + spacing;
    }
}

void horizontal(const Widgets& widgets, Size box, float spacing) {
    // As in `vertical`, but sliding to the right, where only the left edge of the room matters.
    Rect room = Rect::of(box);
    for (Widget* widget : widgets) {
        const Gravity gravity = gravityOf(*widget);
        // Any other gravity, including none, means top.
        const Place across = gravity == Gravity::Bottom           ? Place::Low
                             : gravity == Gravity::CenterVertical ? Place::Middle
                                                                  : Place::High;
        place(*widget, {Place::Low, across}, room);
        room.x += outerSize(*widget).width + spacing;
    }
}

void relative(const Widgets& widgets, Size box) {
    Widgets waiting;
    for (Widget* widget : widgets) {
        const auto* parameter = relativeParameterOf(*widget);
        const RelativeAlign align = parameter ? parameter->align : RelativeAlign::None;
        // The alignments from `AboveLeft` on refer to a sibling. Widgets without a parameter count
        // as `None`, so each one that waits has a parameter, which `placeIfReady` dereferences.
        if (align >= RelativeAlign::AboveLeft)
            waiting.push_back(widget);
        else
            place(*widget, placementOf(align), Rect::of(box));
    }

    const auto placeIfReady = [&](Widget* widget) {
        const auto* parameter = relativeParameterOf(*widget);
        Widget* sibling = siblingCalled(widgets, parameter->relativeTo);
        // A sibling that still waits has no final position yet. A widget that names itself is also
        // waiting, and so is never placed.
        if (!sibling || std::ranges::count(waiting, sibling) > 0)
            return false;
        place(*widget, placementOf(parameter->align), boxOf(*sibling));
        return true;
    };
    // Each round places and removes the first widget that is ready, then searches from the start
    // again, so the order of the list does not matter. If C lies beside B and B beside A, which is
    // in the box, the first round places B and the second C. The loop ends when a whole pass
    // places nothing.
    for (auto placed = waiting.begin();
         (placed = std::ranges::find_if(waiting, placeIfReady)) != waiting.end();)
        waiting.erase(placed);
}

} // namespace engine::arrangement
