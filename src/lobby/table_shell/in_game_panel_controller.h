#pragma once

#include "app/updating.h"
#include "screens/core/listening_controller.h"
#include "table/host_management_controller.h"

#include <optional>

class InGamePanelDelegate;
class SetPasswordController;

namespace game_model {
class GameType;
}

/// The controls that lie over every table: the menu for standing up and leaving, the invitation and password
/// buttons, the table's name and the clock. It is the table's sibling under the root, and goes when the table
/// gives way to a room list. It follows the table's seat state, and hands it to the host tracker.
class InGamePanelController : public WatchingSeats<Updating<ListeningRoomController>>,
                              public HostManagementDelegate {
public:
    static InGamePanelController* create(Controller* table, const game_model::GameType* game);

    using ListeningRoomController::init;
    bool init(Controller* table, const game_model::GameType* game);
    void onLinked() override;
    void onRemove() override;
    void update(float dt) override;

    /// Not held: it is the table.
    void setDelegate(InGamePanelDelegate* delegate) { delegate_ = delegate; }
    void set_table_name(const std::string& text);
    void set_game_name(const std::string& text);
    void neverShowInvite(bool never);
    bool serves(const Controller* table) const { return table_.get() == table; }
    /// Null once the table has gone.
    Controller* table() const { return table_.get(); }
    /// Back to the game's room list.
    void leave();

    void on_playing() override { hideInviteButton(); }
    void on_stop_playing(bool) override { neverShowInvite(inviteNeverShown_); }
    void on_user_seat(bool) override {}
    void on_user_leave(bool) override { hideInviteButton(); }
    void on_player_leave(bool) override {}
    void on_user_is_host(bool) override { neverShowInvite(inviteNeverShown_); }
    void on_user_is_not_host(bool) override { hideInviteButton(); }

private:
    void bindButtons();
    void buildMenu();
    void addSubControllers();
    void showNetwork();
    void listenForBackKey();

    void on_stand();
    void on_leave();
    void on_close();
    void on_back();
    void on_invite_touch();
    void on_password_touch();
    void seatsChanged(const SeatState& seats, const SeatChange& change) override;
    /// Lights the stand-up button.
    void on_player_seat();
    /// Dims it, and goes when the server sends the player away for `reason`.
    void on_player_leaves(int reason);

    bool barFolding() const;
    void foldBar(bool out);
    void showOwnSeat();
    void hideInviteButton();

    engine::Weak<Controller> table_;
    const game_model::GameType* game_ = nullptr;
    InGamePanelDelegate* delegate_ = nullptr;
    /// A sub-controller, whose view lies beside the panel's.
    SetPasswordController* passwordPopup_ = nullptr;
    /// Set while a request to leave is unanswered.
    std::optional<double> leaveAskedAt_;
    /// Counted from midnight.
    std::optional<int> shownMinute_;
    bool barOpen_ = false;
    bool inviteNeverShown_ = false;
};
