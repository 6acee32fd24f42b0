#pragma once

#include "screens/core/listening_controller.h"

/// Asks a new player for the name that others will see, and stays until the server has accepted one.
class ChangeNickNameController : public ListeningController {
public:
    bool init() override;

private:
    void on_ok();
    void on_change_nick(const connection_object& reply);
};
