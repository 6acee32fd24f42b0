#pragma once

#include "net/game_room_controller.h"
#include "net/listening.h"
#include "table/watching_seats.h"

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

/// Tells its delegate, beside a table, when a match starts or ends, when the local player sits down or leaves
/// and whether the local player is the host: what the table's seat state hears, in seven events.
class HostManagementController : public WatchingSeats<Listening<GameRoomController>> {
public:
    /// Without the table's `seats`, it follows the replies by itself.
    static HostManagementController* create(std::shared_ptr<SeatState> seats = nullptr);

    using Listening::init;
    bool init(std::shared_ptr<SeatState> seats);

    /// Not held: as a rule it is this controller's parent.
    void setDelegate(HostManagementDelegate* delegate) { delegate_ = delegate; }

private:
    void seatsChanged(const SeatState& seats, const SeatChange& change) override;
    void reportHost(const SeatState& seats);

    HostManagementDelegate* delegate_ = nullptr;
};
