#pragma once

#include "screens/core/listening_controller.h"

#include <memory>
#include <unordered_map>

class SeatState;

namespace engine {
class Widget;
}

/// Lists the players who can be invited to the table; each can be invited once. It asks for them when it is
/// linked, so give it its room first.
class InviteTableController : public ListeningRoomController {
public:
    static InviteTableController* create();

    bool init() override;
    void onLinked() override;
    /// The popup gives way to the hand when the player's turn comes at the table of `seats`.
    void closeAtTurnOf(std::shared_ptr<const SeatState> seats) { seats_ = std::move(seats); }

private:
    void on_turn(const connection_object& reply);
    void on_get_list_invite(const connection_object& reply);
    void addRow(const connection_object& player, int position);
    void on_invite(engine::Widget* button);
    void on_exit();

    /// By the button of the player's row.
    std::unordered_map<const engine::Node*, connection_object> players_;
    std::shared_ptr<const SeatState> seats_;
};
