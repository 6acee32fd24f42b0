#pragma once

#include "screens/core/listening_controller.h"

#include <unordered_map>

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

private:
    void on_get_list_invite(const connection_object& reply);
    void addRow(const connection_object& player, int position);
    void on_invite(engine::Widget* button);
    void on_exit();

    /// By the button of the player's row.
    std::unordered_map<const engine::Node*, connection_object> players_;
};
