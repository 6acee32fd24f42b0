/*
 * Compares a node's size with the one its parent, children or picture call for, and corrects it
 * when they are too far apart. Most of the work is written once for an Axis, and the small helpers
 * pick width or height from it. Since updates repeat each frame, a size that depends on another
 * constraint's result may settle a frame later. The tolerances keep rounding from causing endless
 * new writes, and the checks for a missing parent or a zero length come before any division.
 */
#include "ui/constraints/constraints.h"

#include "ui/widgets.h"

#include <algorithm>

// A layout hears of its children's new sizes from the engine, so no constraint asks for a layout itself.

using engine::LayoutType;
using engine::Node;
using engine::Size;
using ui::Axis;

namespace {

constexpr float fineTolerance = 0.0016f;
constexpr float coarseTolerance = 0.016f;

bool differ(float a, float b, float tolerance = fineTolerance) {
    return std::abs(a - b) > tolerance;
}

bool hasArea(Size size) {
    return size.width > 0 && size.height > 0;
}

float along(Axis axis, Size size) {
    return axis == Axis::Width ? size.width : size.height;
}

float lengthOf(Axis axis, const Node* node) {
    return along(axis, node->contentSize());
}

Size withLength(Axis axis, Size size, float length) {
    (axis == Axis::Width ? size.width : size.height) = length;
    return size;
}

void setLength(Axis axis, Node* node, float length) {
    node->setContentSize(withLength(axis, node->contentSize(), length));
}

/// Of a margin or a padding.
template <class Sides>
float bothSides(Axis axis, const Sides& sides) {
    return axis == Axis::Width ? sides.left + sides.right : sides.top + sides.bottom;
}

} // namespace

UIConstraint::UIConstraint(Node* target) : target_(target), widget_(dynamic_cast<engine::Widget*>(target)) {}

const UIPadding& UIConstraint::ownPadding() {
    engine::LayoutParameter* parameter = widget_ ? widget_->layoutParameter() : nullptr;
    // The casts are repeated only when the parameter object is another one. Its padding is read
    // through a pointer, so a change made inside the same object is seen at once. Holding the
    // known parameter keeps that pointer valid. No parameter, or one of another kind, means zero
    // padding.
    if (parameter != knownParameter_) {
        const auto* padded = dynamic_cast<CustomLayoutParamaterPadding*>(parameter);
        padding_ = padded ? &padded->padding : &UIPadding::ZERO;
        knownParameter_ = parameter;
    }
    return *padding_;
}

namespace ui {

template <Axis axis>
MatchParent<axis>::MatchParent(Node* target)
    : UIConstraint(target), label_(axis == Axis::Width ? dynamic_cast<CustomRichText*>(target) : nullptr) {}

template <Axis axis>
void MatchParent<axis>::update(float) {
    Node* node = target();
    if (!node->parent())
        return;
    // A parent 300 wide and paddings of 10 and 20 give 270. A result of zero or less, as with a
    // parent that has no size yet, leaves the node alone.
    const float wanted = lengthOf(axis, node->parent()) - bothSides(axis, ownPadding());
    // A label shrinks to its text, so what counts is the width that it was last laid out in.
    const float current = label_ ? label_->getLastWidth() : lengthOf(axis, node);
    // A plain width must match to the last bit, while heights and labels may be off by the fine
    // tolerance.
    const bool exact = axis == Axis::Width && !label_;
    if (wanted <= 0 || !differ(current, wanted, exact ? 0 : fineTolerance))
        return;
    if (label_)
        label_->layOutInWidth(wanted);
    else
        setLength(axis, node, wanted);
}

template <Axis axis>
WrapContent<axis>::WrapContent(Node* target)
    : UIConstraint(target), picture_(dynamic_cast<engine::ImageView*>(target)),
      layout_(dynamic_cast<engine::ListView*>(target) ? nullptr : dynamic_cast<engine::Layout*>(target)) {}

template <Axis axis>
void WrapContent<axis>::update(float) {
    if (picture_)
        wrapPicture();
    if (!layout_)
        return;
    // An absolute layout takes the size of its first child, and a relative one is left as it is.
    // In a linear one the children add up only along its direction: a horizontal layout sums
    // widths but takes the greatest height.
    const LayoutType type = layout_->layoutType();
    if (type == LayoutType::Absolute)
        wrapFirstChild();
    else if (type != LayoutType::Relative)
        wrapLinear((type == LayoutType::Horizontal) == (axis == Axis::Width));
}

template <Axis axis>
void WrapContent<axis>::wrapPicture() {
    constexpr Axis across = axis == Axis::Width ? Axis::Height : Axis::Width;
    const Size picture = picture_->naturalSize();
    const float kept = lengthOf(across, picture_);
    if (!hasArea(picture) || kept <= 0)
        return;
    // The other side is kept and this one follows: a 200 by 100 picture shown 50 high becomes 100
    // wide. The tolerance applies to the proportion, not to the length.
    const float proportion = along(axis, picture) / along(across, picture);
    if (differ(proportion, lengthOf(axis, picture_) / kept))
        setLength(axis, picture_, kept * proportion);
}

template <Axis axis>
void WrapContent<axis>::wrapLinear(bool endToEnd) {
    float content = 0;
    // Children that are not widgets do not count. Lengths of 30 and 50 with margins of 5 on both
    // sides give 100 end to end, and 60 side by side.
    for (const auto& [child, widget] : widgets_.of(*layout_)) {
        const float length = lengthOf(axis, child) + bothSides(axis, widget->margin());
        content = endToEnd ? content + length : std::max(content, length);
    }
    const float wanted = content - bothSides(axis, ownPadding());
    if (differ(lengthOf(axis, layout_), wanted))
        setLength(axis, layout_, wanted);
}

template <Axis axis>
void WrapContent<axis>::wrapFirstChild() {
    if (layout_->children().empty())
        return;
    Node* first = layout_->children().front();
    if (lengthOf(axis, layout_) == lengthOf(axis, first))
        return;
    // The child is then moved so that its low edge lies at 0: at a length of 80 and an anchor of
    // 0.5 its position becomes 40. If the lengths already agree, the position is not touched.
    setLength(axis, layout_, lengthOf(axis, first));
    if (axis == Axis::Width)
        first->setPositionX(first->anchor().x * first->width());
    else
        first->setPositionY(first->anchor().y * first->height());
}

template <Axis axis>
FitListItems<axis>::FitListItems(engine::ListView* list) : UIConstraint(list), list_(list) {}

template <Axis axis>
void FitListItems<axis>::update(float) {
    float items = 0;
    // The item margin is counted once for each item, the last one included.
    for (const auto& [item, widget] : items_.of(*list_))
        items += lengthOf(axis, item) + bothSides(axis, widget->margin()) + list_->itemMargin();
    const float inner = along(axis, list_->innerSize());
    // An inner container as long as the list stays so while the items are shorter. In a list of
    // 400 with items of 300, an inner length of 400 stays and one of 600 is set to 300. Items of
    // 500 stretch 400 to 500.
    if ((differ(lengthOf(axis, list_), inner) && differ(inner, items) && items > 0) || inner < items)
        list_->setInnerSize(withLength(axis, list_->innerSize(), items));
}

template <Axis axis>
void FillParent<axis>::update(float) {
    Node* node = target();
    const float length = lengthOf(axis, node);
    // Both sides grow by the same factor: 100 by 50 in a parent 200 wide becomes 200 by 100. A
    // node longer than its parent is not shrunk.
    if (node->parent() && length > 0 && lengthOf(axis, node->parent()) - length > coarseTolerance)
        node->setContentSize(node->contentSize() * (lengthOf(axis, node->parent()) / length));
}

// The template bodies are in this file alone, so a combination used elsewhere has to be
// instantiated here.
template class MatchParent<Axis::Width>;
template class MatchParent<Axis::Height>;
template class WrapContent<Axis::Width>;
template class WrapContent<Axis::Height>;
template class FitListItems<Axis::Width>;
template class FitListItems<Axis::Height>;
template class FillParent<Axis::Width>;
template class FillParent<Axis::Height>;

} // namespace ui

UIConstraint_Weight_Sum::UIConstraint_Weight_Sum(CustomUILayout* layout)
    : UIConstraint(layout), layout_(layout) {}

void UIConstraint_Weight_Sum::update(float) {
    const LayoutType type = layout_->layoutType();
    // The default weight sum is negative, so a layout without one stops here before the division
    // below.
    if (layout_->getWeightSum() <= 0 || (type != LayoutType::Horizontal && type != LayoutType::Vertical))
        return;
    const Axis axis = type == LayoutType::Horizontal ? Axis::Width : Axis::Height;
    for (const auto& [child, data] : weighted_.of(*layout_)) {
        if (data->getWeight() <= 0)
            continue;
        // The share is taken from the layout's whole length: 600 with a sum of 3 and a weight of 1
        // gives 200. Margins and unweighted children are not taken off first.
        const float share = lengthOf(axis, layout_) * data->getWeight() / layout_->getWeightSum();
        if (!differ(share, lengthOf(axis, child), coarseTolerance))
            continue;
        // A label has to break its lines for the new width first. The length is then set as well,
        // because that is what the check above compares in the next frame.
        if (auto* label = axis == Axis::Width ? dynamic_cast<CustomRichText*>(child) : nullptr)
            label->layOutInWidth(share);
        setLength(axis, child, share);
    }
}

UIConstraint_Resize_Fill_Parent_Width_Height*
UIConstraint_Resize_Fill_Parent_Width_Height::create(Node* target) {
    return engine::create<UIConstraint_Resize_Fill_Parent_Width_Height>(target);
}

void UIConstraint_Resize_Fill_Parent_Width_Height::update(float) {
    Node* node = target();
    const Size size = node->contentSize();
    if (!node->parent() || !hasArea(size))
        return;
    const Size parent = node->parent()->contentSize();
    // The larger factor covers both sides: 100 by 100 in 300 by 200 grows by 3 to 300 by 300. As
    // at least one side is short, the factor is above 1 and the node does not shrink.
    if (parent.width - size.width > coarseTolerance || parent.height - size.height > coarseTolerance)
        node->setContentSize(size * std::max(parent.width / size.width, parent.height / size.height));
}

void UIConstraint_Resize_ShowAll::update(float) {
    Node* node = target();
    if (!node->parent() || node->height() == 0)
        return;
    const Size parent = node->parent()->contentSize();
    const float byHeight = parent.height / node->height();
    // Only the scale changes here, not the content size. A 200 by 100 node in 300 by 300 would be
    // 600 wide at a scale of 3, so it gets 1.5 and shows as 300 by 150.
    const bool tooWide = node->width() > 0 && node->width() * byHeight > parent.width;
    node->setScale(tooWide ? parent.width / node->width() : byHeight);
}
