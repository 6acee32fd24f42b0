#pragma once

#include "screens/core/account_screen.h"

class CheckBoxController;

/// The form for account and password, which it remembers if asked to. It also starts the way to a new
/// password.
class LoginController : public AccountScreen {
public:
    static LoginController* create();

    bool init() override;
    void listen(Observer* from, engine::Object* data) override;

private:
    void recallLogin();
    void rememberLogin();

    void on_login();
    void on_remember();
    void on_touch_get_change_pass();
    void on_get_change_pass_info(const connection_object& reply);

    /// A sub-controller.
    CheckBoxController* remember_ = nullptr;
};
