#pragma once

#include "platform/engine/input/touch.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/widgets/layout_parameter.h"

namespace engine {

/// A node that layouts place and that can take touches. It starts with its anchor at the centre and touch
/// off.
class Widget : public Node, public Touchable {
public:
    using TouchListener = std::function<void(Widget* sender, TouchPhase phase)>;

    Widget();
    /// For subclasses that finish building here; calls `initRenderer`. The engine's own widgets work without.
    virtual bool init();

    // Size

    /// Becomes the custom size, and the content size too unless that follows the natural size.
    void setContentSize(Size size) override;
    Size customSize() const { return customSize_; }
    /// True, as at first: the widget has its natural size. False: it keeps the size that it is given.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool ignoresCustomSize() const { return ignoresCustomSize_; }
    /// The size of what the widget shows, such as its picture; the custom size when it shows nothing.
    virtual Size naturalSize() const { return customSize_; }

    /// Null until one is given.
    LayoutParameter* layoutParameter() const { return layoutParameter_; }
    void setLayoutParameter(LayoutParameter* parameter);
    Margin margin() const { return layoutParameter_ ? layoutParameter_->margin : Margin{}; }

    // Touch

    bool touchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// A widget that is not enabled takes no touches, and neither does any below it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool swallowsTouches() const override { return swallowsTouches_; }
    void setSwallowTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// A touch that is released outside the widget, or that scrolled a list around it, is `Cancelled`.
    void setTouchListener(TouchListener listener) { touchListener_ = std::move(listener); }
    /// The latest touch, in the scene's space.
    Vec2 touchBeganPosition() const { return touchBegan_; }
    Vec2 touchMovePosition() const { return touchMoved_; }
    Vec2 touchEndPosition() const { return touchEnded_; }
    /// Makes the current touch end as `Cancelled`, wherever it is released.
    void abandonTouch() { touchAbandoned_ = true; }

    /// Whether a point of the scene is in the widget's box and not clipped away by an ancestor.
    bool hitTest(Vec2 point) const;
    bool takesTouchAt(Vec2 point) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// Hands the wheel on upward.
    bool onWheel(Vec2 notches) override;
    /// Sees each touch of a widget below before that widget's listener does. Hands it on upward.
    virtual void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch);

    /// Whether what lies below is cut off at the widget's box.
    virtual bool clipsChildren() const { return false; }
    /// The nearest ancestor that is a widget.
    Widget* parentWidget() const;

    /// Fits the parts to the widget. Runs before every frame, so it must be cheap when nothing has changed.
    virtual void adaptRenderers() {}

protected:
    /// Makes the parts that the widget draws with.
    virtual void initRenderer() {}
    void layOut() override { adaptRenderers(); }

    /// Sets the custom size alone; `refreshSize` then applies it, or a changed natural size.
    void setCustomSize(Size size) { customSize_ = size; }
    void refreshSize();

private:
    void notify(TouchPhase phase);

    Size customSize_;
    Ptr<LayoutParameter> layoutParameter_;
    TouchListener touchListener_;
    Vec2 touchBegan_;
    Vec2 touchMoved_;
    Vec2 touchEnded_;
    bool ignoresCustomSize_ = true;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool swallowsTouches_ = true;
    bool touchAbandoned_ = false;
};

} // namespace engine
