#pragma once

#include "screens/core/listening_controller.h"

/// Changes the password of the account that is logged in, one request at a time.
class ChangeUserPasswordController : public ListeningController {
public:
    bool init() override;

private:
    void on_ok();
    void on_exit();
    void on_change_pass(const connection_object& reply);

    bool pending_ = false;
};
