#pragma once

#include "platform/engine/widgets/layout_parameter.h"

/// What is taken off a size that a constraint works out for a widget.
struct UIPadding {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;

    static const UIPadding ZERO;

    bool operator==(const UIPadding&) const = default;
    bool equals(const UIPadding& other) const { return *this == other; }
};

inline constexpr UIPadding UIPadding::ZERO{};

struct CustomLayoutParamaterPadding {
    UIPadding padding;
};

namespace ui {

/// One of the engine's layout parameters with a padding, which cloning copies and `copyProperties` does not.
template <class Base>
class PaddedParameter : public Base, public CustomLayoutParamaterPadding {
public:
    static PaddedParameter* create() { return engine::create<PaddedParameter>(); }

    engine::LayoutParameter* createCloneInstance() const override {
        PaddedParameter* clone = create();
        clone->copyProperties(*this);
        clone->padding = padding;
        return clone;
    }
};

} // namespace ui

using CustomLinearLayoutParameter = ui::PaddedParameter<engine::LinearLayoutParameter>;
using CustomRelativeLayoutParameter = ui::PaddedParameter<engine::RelativeLayoutParameter>;
