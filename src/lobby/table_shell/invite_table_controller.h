#pragma once

#include "screens/core/listening_controller.h"
#include "table/watching_seats.h"

#include <memory>
#include <unordered_map>

namespace engine {
class Widget;
}

/// Lists the players who can be invited to the table; each can be invited once. It asks for them when it is
/// linked, so give it its room first.
class InviteTableController : public WatchingSeats<ListeningRoomController> {
public:
    static InviteTableController* create();

    bool init() override;
    void onLinked() override;
    /// The popup gives way to the hand when the player's turn comes at the table of `seats`.
    void closeAtTurnOf(std::shared_ptr<SeatState> seats) { watchSeats(std::move(seats)); }

private:
    void seatsChanged(const SeatState& seats, const SeatChange& change) override;
    void on_get_list_invite(const connection_object& reply);
    void addRow(const connection_object& player, int position);
    void on_invite(engine::Widget* button);
    void on_exit();

    /// By the button of the player's row.
    std::unordered_map<const engine::Node*, connection_object> players_;
};
