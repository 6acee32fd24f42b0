#pragma once

#include "platform/engine/widgets/layout.h"

#include <optional>

namespace engine {

enum class Direction { Vertical, Horizontal };

/// A clipped window onto a larger layout, the inner container, which the player drags or wheels. Children
/// that are added go into that container. The view keeps its place, counted from the top or the left, when it
/// or the container is resized. Touch is on from the start.
class ScrollView : public Layout {
public:
    ScrollView();

    /// Vertical at first.
    Direction direction() const { return direction_; }
    virtual void setDirection(Direction direction);
    /// Whether the content can be pulled past its ends, and springs back. Off at first.
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }

    void addChild(Node* child) override;
    using Node::addChild;
    const std::vector<Ptr<Node>>& children() const override { return inner_->children(); }

    Layout* innerContainer() const { return inner_; }
    Size innerSize() const { return inner_->contentSize(); }
    /// The container is never smaller than the view.
    void setInnerSize(Size size);
    /// Where the container's bottom left corner is: y is 0 at the bottom of the content and negative above.
    Vec2 innerPosition() const { return inner_->position(); }
    void setInnerPosition(Vec2 position);

    /// How far the view is from the top or the left of its content, up to `maxOffset`.
    float offset() const { return offset_; }
    float maxOffset() const;
    void jumpTo(float offset);
    void jumpToTop();
    void jumpToBottom();
    /// Glides, slowing toward the end. The ends are followed if the content changes on the way.
    void scrollTo(float offset, float seconds);
    void scrollToTop(float seconds);
    void scrollToBottom(float seconds);
    bool gliding() const;
    bool glidingToEnd() const { return glideTarget_ && *glideTarget_ >= maxOffset(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 notches) override;
    void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) override;

protected:
    /// The three steps of a drag, whether it began on the view or on a widget inside.
    virtual void handlePress(const Touch& touch);
    virtual void handleMove(const Touch& touch);
    virtual void handleRelease(const Touch& touch);
    /// Comes to rest after a drag that moved the offset by `dragged` and ended at `velocity` units a second.
    virtual void settle(float dragged, float velocity);

    void onSizeChanged() override;
    void onExit() override;
    /// The width or the height, whichever scrolls.
    float along(Size size) const { return direction_ == Direction::Vertical ? size.height : size.width; }
    /// Wheel notches toward the end of the content.
    float forwardNotches(Vec2 notches) const;

private:
    struct Drag {
        int touchId;
        float startOffset;
        float offsetLastFrame;
        float velocity = 0;
        /// The touch has gone far enough, or caught the content in motion, and so is not a tap.
        bool scrolling = false;
    };

    float offsetChange(Vec2 from, Vec2 to) const;
    float clamped(float offset) const;
    void moveTo(float offset);
    void stopGliding();
    void fitInner();
    void placeInner();
    void coast(float dt);
    void followDrag(float dt);
    void endDrag();

    Ptr<Layout> inner_;
    Size askedInnerSize_;
    Direction direction_ = Direction::Vertical;
    bool bounces_ = false;
    float offset_ = 0;
    float coastVelocity_ = 0;
    /// The place to go back to while sizes are still settling and may cut the offset short for a moment.
    std::optional<float> keptOffset_;
    std::optional<float> glideTarget_;
    std::optional<Drag> drag_;
};

} // namespace engine
