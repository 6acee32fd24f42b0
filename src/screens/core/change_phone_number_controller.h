#pragma once

#include "screens/core/listening_controller.h"

/// Asks for the player's phone number.
class ChangePhoneNumberController : public ListeningController {
public:
    bool init() override;

private:
    void on_ok();
    void on_no();
};
