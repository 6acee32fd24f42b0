/*
 * Settles a widget's size and decides which touches it takes. The size setters all end in
 * `refreshSize`, which picks the natural or the custom size. A touch is checked by `takesTouchAt`
 * when it begins and again when it ends. Each phase climbs through the ancestors before the
 * listener hears of it, so an ancestor can still abandon the touch and turn its end into
 * `Cancelled`.
 */
#include "platform/engine/widgets/widget.h"

#include "platform/engine/widgets/layout.h"

namespace engine {
namespace {

// The point is brought into the node's own space, where the box can be compared directly.
bool covers(const Node& node, Vec2 point) {
    return Rect::of(node.contentSize()).contains(node.fromScene(point));
}

} // namespace

Widget::Widget() {
    setAnchor(centerAnchor);
}

bool Widget::init() {
    initRenderer();
    return true;
}

void Widget::setContentSize(Size size) {
    customSize_ = size;
    refreshSize();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoresCustomSize_ = ignore;
    refreshSize();
}

void Widget::refreshSize() {
    // Names `Node`'s version, because the override above calls this method and would recurse
    // without end.
    Node::setContentSize(ignoresCustomSize_ ? naturalSize() : customSize_);
}

void Widget::setLayoutParameter(LayoutParameter* parameter) {
    layoutParameter_ = parameter;
    if (auto* layout = dynamic_cast<Layout*>(parent()))
        layout->requestLayout();
}

Widget* Widget::parentWidget() const {
    // Plain nodes in between are passed over, so the chain of widgets is not broken by them.
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node))
            return widget;
    }
    return nullptr;
}

bool Widget::hitTest(Vec2 point) const {
    if (!covers(*this, point))
        return false;
    // A row that has scrolled out of a clipping view still has its box, but must not be hit there.
    // Ancestors that do not clip set no bounds.
    for (const Widget* above = parentWidget(); above; above = above->parentWidget()) {
        if (above->clipsChildren() && !covers(*above, point))
            return false;
    }
    return true;
}

bool Widget::takesTouchAt(Vec2 point) const {
    if (!touchEnabled_ || !hitTest(point) || !visibleInScene())
        return false;
    for (const Widget* widget = this; widget; widget = widget->parentWidget()) {
        if (!widget->enabled_)
            return false;
    }
    return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.position))
        return false;
    touchBegan_ = touchMoved_ = touch.position;
    // Cleared before the ancestors see the touch, because one of them may abandon it at once, as a
    // scroll view does when its content is caught in motion.
    touchAbandoned_ = false;
    // Names `Widget`'s version, which goes straight to the parent. A scroll view would otherwise
    // treat its own touch as one from a widget inside.
    Widget::interceptTouchEvent(TouchPhase::Began, this, touch);
    notify(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    touchMoved_ = touch.position;
    Widget::interceptTouchEvent(TouchPhase::Moved, this, touch);
    notify(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    touchEnded_ = touch.position;
    Widget::interceptTouchEvent(TouchPhase::Ended, this, touch);
    notify(!touchAbandoned_ && takesTouchAt(touch.position) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Widget::onTouchCancelled(const Touch& touch) {
    touchEnded_ = touch.position;
    Widget::interceptTouchEvent(TouchPhase::Cancelled, this, touch);
    notify(TouchPhase::Cancelled);
}

// Climbs until an ancestor uses the wheel; false means that none did.
bool Widget::onWheel(Vec2 notches) {
    Widget* above = parentWidget();
    return above && above->onWheel(notches);
}

void Widget::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) {
    if (Widget* above = parentWidget())
        above->interceptTouchEvent(phase, sender, touch);
}

void Widget::notify(TouchPhase phase) {
    keepForFrame();
    // A copy, because the listener may replace itself.
    if (const TouchListener listener = touchListener_)
        listener(this, phase);
}

} // namespace engine
