#pragma once

#include "platform/engine/core/geometry.h"

#include <functional>
#include <initializer_list>
#include <string_view>

class Controller;

namespace engine {
class Node;
}

/// The steps that every floating board takes alike: it pops in, comes to the front when touched, is
/// dragged by its "move_board", and leaves its room once, also when it is removed with the screen beneath.
namespace floating_board {

/// Grows the view from nothing to its size, overshooting a little.
void popIn(engine::Node* view);
/// Binds the board's delegate "move_board": a touch brings the board to the front, and moving it drags
/// the touched widget `dragged`, which stays where it was left, and toasts stand clear of. However far it is
/// dragged, and however the window or the board's scale changes, the close button that shows of
/// `closeButtons` stays in the window with the board around it, for a finger to close the board or drag it
/// back.
void bindDrag(Controller* board, std::string_view dragged,
              std::initializer_list<std::string_view> closeButtons);

} // namespace floating_board

/// Sends a board's leave request at most once.
class LeaveOnce {
public:
    explicit LeaveOnce(std::function<void()> send) : send_(std::move(send)) {}
    void leave();
    /// The close button's: asks to leave, and the server's answer closes the board; a touch after that answer
    /// has been awaited a while closes it at once, so that an answer lost on the way keeps nobody in.
    void close(Controller* board);
    bool sent() const { return sent_; }
    /// Whether the answer to the leave has been awaited so long that it may be lost.
    bool overdue() const;

private:
    std::function<void()> send_;
    bool sent_ = false;
    double sentAt_ = 0;
};
