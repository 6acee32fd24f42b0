#pragma once

/// What a table may implement to hear of the in-game panel's buttons, and to refuse them.
class InGamePanelDelegate {
public:
    virtual void on_stand_clicked() = 0;
    virtual void on_leave_clicked() = 0;
    virtual void on_close_clicked() = 0;
    /// The menu is about to fold in if `wasOpen`, and out if not.
    virtual void on_back_clicked(bool wasOpen) = 0;
    virtual bool can_stand() { return true; }
    virtual bool can_leave() { return true; }

protected:
    ~InGamePanelDelegate() = default;
};
