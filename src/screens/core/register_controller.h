#pragma once

#include "screens/core/account_screen.h"

/// The form for a new account. After a success `ConnectionController` logs the account in by itself.
class RegisterController : public AccountScreen {
public:
    bool init() override;

private:
    void on_register();
    void on_register_reply(const connection_object& reply);
};
