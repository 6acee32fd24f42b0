#pragma once

#include "screens/core/listening_controller.h"

/// Locks the table with a password, and unlocks it. The panel keeps one, hidden between uses.
class SetPasswordController : public ListeningRoomController {
public:
    bool init() override;

    void open();
    void removePass();
    /// Whether this player has locked the table.
    bool hasPassword() const { return !currentPassword_.empty(); }

private:
    void on_ok();
    void on_exit();
    void on_set_room_pass(const connection_object& reply);
    void request(const std::string& password);

    std::string currentPassword_;
    bool pending_ = false;
};
