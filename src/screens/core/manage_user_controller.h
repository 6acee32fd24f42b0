#pragma once

#include "screens/core/account_screen.h"

/// The account chooser: where the player starts, and lands after logging out. The root replaces it when a
/// login succeeds.
class ManageUserController : public AccountScreen {
public:
    bool init() override;

private:
    void showPaymentButtons();
    void openForm(Controller* form);

    void on_guest();
    void on_facebook();
    void on_login();
    void on_register();
    void on_open_manage_user();
    void on_close_manage();
};
