/*
 * Places child widgets by layout type and draws an optional background behind them. Changes only
 * raise a flag; layOut, or a direct doLayout, then does the work once for however many changes
 * came before. Subclasses replace arrange to place children in their own way. The backgrounds are
 * parts made on demand, and onSizeChanged keeps them as large as the box.
 */
#include "platform/engine/widgets/layout.h"

#include "platform/engine/render/canvas.h"
#include "platform/engine/render/shape.h"
#include "platform/engine/widgets/arrangement.h"
#include "platform/engine/widgets/image_view.h"

namespace engine {
namespace {

// The colour has the lower z, so it lies beneath the picture.
constexpr int backgroundColorZ = -3;
constexpr int backgroundImageZ = -2;

} // namespace

Layout::Layout() {
    setAnchor({});
}

void Layout::setLayoutType(LayoutType type) {
    type_ = type;
    // Children added while the type was Absolute may still lack a parameter.
    for (Node* child : Node::children())
        supplyParameter(child);
    requestLayout();
}

void Layout::setSpacing(float spacing) {
    spacing_ = spacing;
    requestLayout();
}

void Layout::addChild(Node* child) {
    supplyParameter(child);
    Widget::addChild(child);
    requestLayout();
}

void Layout::supplyParameter(Node* child) const {
    auto* widget = dynamic_cast<Widget*>(child);
    // A parameter that is already there stays, even if it is of the other kind.
    if (!widget || widget->layoutParameter() || type_ == LayoutType::Absolute)
        return;
    if (type_ == LayoutType::Relative)
        widget->setLayoutParameter(make<RelativeLayoutParameter>());
    else
        widget->setLayoutParameter(make<LinearLayoutParameter>());
}

void Layout::layOut() {
    Widget::layOut();
    doLayout();
}

void Layout::doLayout() {
    if (!layoutRequested_)
        return;
    // A text learns its size only here, and must not be placed by the size that it had before.
    for (Widget* widget : arrangement::widgetChildren(*this))
        widget->adaptRenderers();
    // Cleared between the two steps on purpose. Resizes caused by adaptRenderers ask for a layout
    // that arrange is about to do, while a request raised during arrange survives and brings
    // another pass.
    layoutRequested_ = false;
    arrange();
}

void Layout::arrange() {
    switch (type_) {
    // Children stay where they were put.
    case LayoutType::Absolute:
        return;
    case LayoutType::Vertical:
        return arrangement::vertical(arrangement::widgetChildren(*this), contentSize(), spacing_);
    case LayoutType::Horizontal:
        return arrangement::horizontal(arrangement::widgetChildren(*this), contentSize(), spacing_);
    case LayoutType::Relative:
        return arrangement::relative(arrangement::widgetChildren(*this), contentSize());
    }
}

void Layout::setBackgroundColor(Color color, std::uint8_t opacity) {
    if (!backgroundColor_) {
        backgroundColor_ = make<Shape>(contentSize());
        addPart(backgroundColor_, backgroundColorZ);
    }
    backgroundColor_->setColor(color);
    backgroundColor_->setOpacity(opacity);
}

ImageView* Layout::backgroundImage() {
    if (!backgroundImage_) {
        // The view comes owned by the pool; the member keeps it alive after that.
        backgroundImage_ = ImageView::createBackground(contentSize());
        addPart(backgroundImage_, backgroundImageZ);
    }
    // The member is filled only from createBackground, so the cast holds.
    return static_cast<ImageView*>(backgroundImage_.get());
}

void Layout::onSizeChanged() {
    if (backgroundColor_)
        backgroundColor_->setContentSize(contentSize());
    if (backgroundImage_)
        backgroundImage_->setContentSize(contentSize());
    requestLayout();
}

void Layout::drawContents(Canvas& canvas, const DrawState& state) {
    if (!clipping_)
        return Widget::drawContents(canvas, state);
    canvas.pushClip(state, Rect::of(contentSize()));
    Widget::drawContents(canvas, state);
    canvas.popClip();
}

} // namespace engine
