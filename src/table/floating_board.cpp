#include "table/floating_board.h"

#include "app/controller.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/clock.h"
#include "platform/engine/widgets/widget.h"
#include "table/floating_game.h"
#include "ui/view.h"

namespace act = engine::act;

namespace {
constexpr float popInSeconds = 0.35f;
/// How long the answer to a close is awaited before a further touch closes the board without it.
constexpr double leaveAnswerSeconds = 3;
} // namespace

void floating_board::popIn(engine::Node* view) {
    view->setScale(0);
    view->runAction(act::easeBackOut(act::scaleTo(popInSeconds, 1)));
}

void floating_board::bindDrag(Controller* board) {
    // The last point of the touch, in the dragged widget's parent's space.
    auto last = std::make_shared<engine::Vec2>();
    ui::onTouch(board, "move_board", [board, last](engine::Widget* widget, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Began) {
            *last = widget->parent()->fromScene(widget->touchBeganPosition());
            __mini_game_to_top(board);
        } else if (phase == engine::TouchPhase::Moved) {
            const engine::Vec2 point = widget->parent()->fromScene(widget->touchMovePosition());
            widget->setPosition(widget->position() + point - *last);
            *last = point;
        }
    });
}

void LeaveOnce::close(Controller* board) {
    if (sent_ && engine::clock::seconds() - sentAt_ >= leaveAnswerSeconds)
        return ui::close(board);
    leave();
}

void LeaveOnce::leave() {
    if (std::exchange(sent_, true))
        return;
    sentAt_ = engine::clock::seconds();
    send_();
}
