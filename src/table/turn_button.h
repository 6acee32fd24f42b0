#pragma once

#include "platform/engine/input/touch.h"

#include <cstdint>

namespace engine {
class Node;
}

/// A button of a player's turn (play, pass, declare, sort): lit while it may be pressed and dimmed while it
/// may not. Whether it may be pressed is kept here, not read back from how it looks.
class TurnButton {
public:
    static constexpr std::uint8_t dimmedOpacity = 150;

    /// Not held: the view belongs to the table's tree. Disabled until told otherwise.
    explicit TurnButton(engine::Node* view = nullptr) : view_(view) {}

    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    /// A touch that ended on the button while it was enabled.
    bool pressed(engine::TouchPhase phase) const { return enabled_ && phase == engine::TouchPhase::Ended; }

private:
    engine::Node* view_;
    bool enabled_ = false;
};
