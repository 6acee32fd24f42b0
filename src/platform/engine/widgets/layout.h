#pragma once

#include "platform/engine/widgets/widget.h"

namespace engine {

class ImageView;

enum class LayoutType { Absolute, Vertical, Horizontal, Relative };

/// A widget that places its widget children, hidden ones too, by their content sizes and layout parameters.
/// It does so before the next frame whenever it or a child is resized, or a child comes or goes. Its anchor
/// starts at the bottom left.
class Layout : public Widget {
public:
    Layout();

    LayoutType layoutType() const { return type_; }
    void setLayoutType(LayoutType type);
    /// The gap between two children of a vertical or horizontal layout.
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    void requestLayout() { layoutRequested_ = true; }
    /// Places the children now, if that has been requested.
    void doLayout();

    /// Gives a widget that has no layout parameter one of the kind that this layout reads.
    void addChild(Node* child) override;
    using Node::addChild;

    bool clipsChildren() const override { return clipping_; }
    void setClipping(bool clipping) { clipping_ = clipping; }

    /// Fills the box behind everything else.
    void setBackgroundColor(Color color, std::uint8_t opacity = opaque);
    /// A picture stretched over the box, made on first use: give it a frame, caps, a tint or an opacity.
    ImageView* backgroundImage();

protected:
    void layOut() override;
    /// Places the children by the layout's type.
    virtual void arrange();
    /// Clips to the box when clipping is on. `Widget::drawContents` draws without.
    void drawContents(Canvas& canvas, const DrawState& state) override;
    void onSizeChanged() override;
    void onChildRemoved(Node*) override { requestLayout(); }
    void onChildResized(Node*) override { requestLayout(); }

private:
    void supplyParameter(Node* child) const;

    LayoutType type_ = LayoutType::Absolute;
    float spacing_ = 0;
    Ptr<Node> backgroundColor_;
    Ptr<Widget> backgroundImage_;
    bool clipping_ = false;
    bool layoutRequested_ = true;
};

} // namespace engine
