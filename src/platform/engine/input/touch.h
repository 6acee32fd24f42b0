#pragma once

#include "platform/engine/core/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger on the screen; the mouse is touch 0. Points are in the scene's space.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

/// Mixed into a node that takes touches. A new touch is offered to the visible nodes from front to back, and
/// each one that claims it hears of it until it ends or is cancelled, or the node leaves the scene.
class Touchable {
public:
    /// Whether a touch that begins at this point of the scene is offered to the node.
    virtual bool takesTouchAt(Vec2 point) const = 0;
    /// Whether a claimed touch is kept from the nodes behind.
    virtual bool swallowsTouches() const = 0;

    /// True claims the touch.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& touch) = 0;
    virtual void onTouchEnded(const Touch& touch) = 0;
    virtual void onTouchCancelled(const Touch& touch) = 0;
    /// The mouse wheel, in notches to the right and upward. False passes it on.
    virtual bool onWheel(Vec2) { return false; }

protected:
    ~Touchable() = default;
};

} // namespace engine
