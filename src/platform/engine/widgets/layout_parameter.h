#pragma once

#include "platform/engine/core/object.h"

#include <string>

namespace engine {

struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Margin&) const = default;
};

/// How a widget asks to be placed by its parent layout. After changing the parameter of a widget that has
/// been laid out, call the parent's `requestLayout`.
class LayoutParameter : public Object {
public:
    Margin margin;

    /// A pool-owned copy of the same class.
    virtual LayoutParameter* createCloneInstance() const;
    /// Takes over whatever the two kinds have in common.
    virtual void copyProperties(const LayoutParameter& other);
};

/// Where a child lies across a vertical or horizontal layout. `None` is left or top.
enum class Gravity { None, Left, Top, Right, Bottom, CenterVertical, CenterHorizontal };

class LinearLayoutParameter : public LayoutParameter {
public:
    Gravity gravity = Gravity::None;

    LayoutParameter* createCloneInstance() const override;
    void copyProperties(const LayoutParameter& other) override;
};

/// A margin pushes the widget away from the edge that it is aligned with or the sibling that it lies beside.
/// Along an axis on which the widget is centred, it is moved by the difference of its two margins.
enum class RelativeAlign {
    // Within the parent; `None` is its top left.
    None,
    TopLeft,
    TopCenter,
    TopRight,
    LeftCenter,
    Center,
    RightCenter,
    BottomLeft,
    BottomCenter,
    BottomRight,
    // Beside the sibling that `relativeTo` names; the last word is the edge that the two share.
    AboveLeft,
    AboveCenter,
    AboveRight,
    LeftOfTop,
    LeftOfCenter,
    LeftOfBottom,
    RightOfTop,
    RightOfCenter,
    RightOfBottom,
    BelowLeft,
    BelowCenter,
    BelowRight,
};

class RelativeLayoutParameter : public LayoutParameter {
public:
    RelativeAlign align = RelativeAlign::None;
    /// What the siblings call this widget.
    std::string name;
    std::string relativeTo;

    LayoutParameter* createCloneInstance() const override;
    void copyProperties(const LayoutParameter& other) override;
};

} // namespace engine
