#include "table/floating_board.h"

#include "app/controller.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/clock.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/render/bounds.h"
#include "platform/engine/widgets/widget.h"
#include "screens/core/toast_controller.h"
#include "table/floating_game.h"
#include "ui/view.h"

#include <cmath>
#include <vector>

namespace act = engine::act;

namespace {
constexpr float popInSeconds = 0.35f;
/// How long the answer to a close is awaited before a further touch closes the board without it.
constexpr double leaveAnswerSeconds = 3;
/// In the scene's points: how far around its close button a board stays in the window.
constexpr float gripReach = 200;

/// How far to move the span [low, high] to lie within [0, room], or to be centred on it when it is longer.
float shiftInto(float low, float high, float room) {
    if (high - low > room)
        return (room - low - high) / 2;
    if (low < 0)
        return -low;
    return high > room ? room - high : 0;
}

/// Moves the board as little as it takes for its close button, and the board within `gripReach` of it, to
/// lie in the window.
void keepInWindow(engine::Node* board, const engine::Node* closeButton) {
    const engine::Node* scene = board;
    while (scene->parent())
        scene = scene->parent();
    const engine::Rect close = closeButton->boundsInScene();
    const engine::Rect around{close.x - gripReach, close.y - gripReach, close.width + 2 * gripReach,
                              close.height + 2 * gripReach};
    const engine::Rect kept = engine::united(close, engine::intersected(board->boundsInScene(), around));
    const engine::Vec2 shift{shiftInto(kept.x, kept.maxX(), scene->width()),
                             shiftInto(kept.y, kept.maxY(), scene->height())};
    if (std::abs(shift.x) < 0.01f && std::abs(shift.y) < 0.01f)
        return;
    const engine::Node* parent = board->parent();
    board->setPosition(board->position() + parent->fromScene(kept.origin() + shift) -
                       parent->fromScene(kept.origin()));
    engine::wantFrame();
}

} // namespace

void floating_board::popIn(engine::Node* view) {
    view->setScale(0);
    view->runAction(act::easeBackOut(act::scaleTo(popInSeconds, 1)));
}

void floating_board::bindDrag(Controller* board, std::string_view dragged,
                              std::initializer_list<std::string_view> closeButtons) {
    engine::Node* moved = ui::find(board, dragged);
    // A toast, such as the hall's notice of the board's own result, stands at the top rather than on the
    // board.
    ToastController::getInstance()->keepClearOf(moved);
    std::vector<engine::Weak<engine::Node>> closes;
    for (const std::string_view key : closeButtons)
        closes.emplace_back(ui::find(board, key));
    const auto keepReachable = [moved, closes] {
        for (const engine::Weak<engine::Node>& close : closes) {
            if (close && close->visibleInScene())
                return keepInWindow(moved, close.get());
        }
    };
    // The window may shrink, and the board grow when it comes to the front, while nobody drags it.
    moved->schedule("keep_reachable", [keepReachable](float) { keepReachable(); });

    // The last point of the touch, in the dragged widget's parent's space.
    auto last = std::make_shared<engine::Vec2>();
    ui::onTouch(board, "move_board",
                [board, last, keepReachable](engine::Widget* widget, engine::TouchPhase phase) {
                    if (phase == engine::TouchPhase::Began) {
                        *last = widget->parent()->fromScene(widget->touchBeganPosition());
                        __mini_game_to_top(board);
                    } else if (phase == engine::TouchPhase::Moved) {
                        const engine::Vec2 point = widget->parent()->fromScene(widget->touchMovePosition());
                        widget->setPosition(widget->position() + point - *last);
                        *last = point;
                        keepReachable();
                    }
                });
}

void LeaveOnce::close(Controller* board) {
    if (overdue())
        return ui::close(board);
    leave();
}

bool LeaveOnce::overdue() const {
    return sent_ && engine::clock::seconds() - sentAt_ >= leaveAnswerSeconds;
}

void LeaveOnce::leave() {
    if (std::exchange(sent_, true))
        return;
    sentAt_ = engine::clock::seconds();
    send_();
}
