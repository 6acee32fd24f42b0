#pragma once

#include "app/controller.h"
#include "platform/engine/core/object.h"

#include <string>
#include <vector>

/// A short message that fades in and out over everything else.
class ToastController : public Controller {
public:
    /// What input checks and refusals use.
    static constexpr float usualSeconds = 2;

    /// The shared toast, which the root screen shows.
    static ToastController* getInstance();
    /// A toast of the caller's own.
    static ToastController* create(bool initialise);

    bool init() override;

    /// Replaces the message that is showing. A blank text is ignored.
    void toast(const std::string& text, float seconds = usualSeconds);
    /// Takes that message away at once if it is the one showing.
    void withdraw(const std::string& text);
    /// From now on, toasts stand centred on `place` while it is in the scene; at the top of the screen
    /// otherwise. A screen whose top is taken, such as a table, names a free spot of its own.
    void standAt(engine::Node* place);
    /// While `cover` shows over the spot of `standAt`, toasts stand at the top of the screen instead: a
    /// floating board names itself, so that a notice of its result does not hide the board.
    void keepClearOf(engine::Node* cover);

private:
    void standInPlace(engine::Node* view, engine::Node* container);
    /// Whether a cover that shows lies over the toast's container where it would stand at `centre`, a height
    /// in the scene.
    bool covered(const engine::Node* container, float centre) const;

    engine::Weak<engine::Node> place_;
    std::vector<engine::Weak<engine::Node>> covers_;
    float topMargin_ = 0;
};
