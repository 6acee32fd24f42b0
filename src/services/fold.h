#pragma once

#include "platform/engine/actions/action.h"
#include "platform/engine/core/object.h"

#include <functional>

namespace engine {
class Node;
}

/// Rows and panels of a list that unfold to show more and fold back, by their height:
///
///     auto fold = std::make_shared<services::Fold>(row, services::FoldShape{
///         .folded = titleHeight, .unfolded = titleHeight + bodyHeight, .arrow = ui::find(row, "arrow")});
///     rowLayout->addTouchAction(engine::TouchPhase::Ended, [fold](engine::Node*) { fold->toggle(); });
///
/// Main thread only.
namespace services {

/// How a panel folds.
struct FoldShape {
    float folded = 0;
    float unfolded = 0;
    float seconds = 0.5f;
    /// Paces the change of height; the default slows down towards the end.
    std::function<engine::Action(const engine::Action&)> easing;
    /// Turns to 180 degrees as the panel unfolds, and back to 0 as it folds.
    engine::Node* arrow = nullptr;
    float arrowSeconds = 0.2f;
    /// Once the height has settled; `unfolded` tells which way it went.
    std::function<void(bool unfolded)> done;
};

/// Moves the height of one panel between two values; the width stays. The panel starts folded. While it
/// moves, its height is neither value, and a toggle does nothing. The panel's other actions are left alone,
/// and all of it stops when the panel leaves the scene.
class Fold {
public:
    enum class State { folded, unfolded, moving };

    Fold(engine::Node* panel, FoldShape shape);

    State state() const;
    /// Starts to unfold a folded panel or to fold an unfolded one. False, doing nothing, while it moves or
    /// once the panel is gone.
    bool toggle();

    const FoldShape& shape() const { return shape_; }

private:
    engine::Weak<engine::Node> panel_;
    engine::Weak<engine::Node> arrow_;
    FoldShape shape_;
};

} // namespace services
