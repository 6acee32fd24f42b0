#pragma once

#include "services/popup.h"

/// The settings menu, over the screen that opened it: the switches, the rules, the terms, feedback and the
/// privacy page, each a popup of its own over the menu that closes with it; then log out and quit.
class SettingTableController : public services::Popup {
public:
    bool init() override;

    void on_close();
    void on_caidat();
    void on_luatchoi();
    void on_dieukhoan();
    void on_gopy();
    void on_privacy();
    /// After the touch: ends the login and puts the account chooser in the place of the screen under the
    /// menu, whatever screen that is.
    void on_dangxuat();
    /// After the touch, and without asking.
    void on_thoatgame();

private:
    void open(Controller* popup);
    void logOut();
};
