#pragma once

#include "net/game_room_controller.h"
#include "net/listening.h"
#include "table/seat.h"

/// `playing` tells whether a match is under way.
class HostManagementDelegate {
public:
    virtual void on_playing() = 0;
    virtual void on_stop_playing(bool userIsHost) = 0;
    virtual void on_user_seat(bool playing) = 0;
    virtual void on_user_leave(bool playing) = 0;
    /// Somebody else left.
    virtual void on_player_leave(bool playing) = 0;
    virtual void on_user_is_host(bool playing) = 0;
    /// Only while the local player sits.
    virtual void on_user_is_not_host(bool playing) = 0;

protected:
    ~HostManagementDelegate() = default;
};

/// Follows, beside a table, whether a match is being played, where the local player sits and who is host, and
/// tells its delegate.
class HostManagementController : public Listening<GameRoomController> {
public:
    static HostManagementController* create();
    bool init() override;

    /// Not held: as a rule it is this controller's parent.
    void setDelegate(HostManagementDelegate* delegate) { delegate_ = delegate; }

private:
    void on_match_start(const connection_object& reply);
    void on_new_match(const connection_object& reply);
    void on_reset_match(const connection_object& reply);
    void on_host_named(const connection_object& reply);
    void on_player_seat(const connection_object& reply);
    void on_player_leave(const connection_object& reply);

    bool seated() const { return ownSeat_ >= 0; }
    void reportHost();
    void report(void (HostManagementDelegate::*event)(bool), bool flag);

    bool playing_ = false;
    int ownSeat_ = common_game_card::noSeat;
    int hostSeat_ = common_game_card::noSeat;
    HostManagementDelegate* delegate_ = nullptr;
};
