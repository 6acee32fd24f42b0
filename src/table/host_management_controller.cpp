/*
 * Translates each change of the seat state into calls on the delegate. One change may carry
 * several flags, and then makes several calls, in the order of the checks below.
 */
#include "table/host_management_controller.h"

HostManagementController* HostManagementController::create(std::shared_ptr<SeatState> seats) {
    return engine::createAndInit<HostManagementController>(std::move(seats));
}

bool HostManagementController::init(std::shared_ptr<SeatState> seats) {
    watchSeats(std::move(seats));
    return true;
}

// A change that comes while no delegate is set is dropped, not kept for later.
void HostManagementController::seatsChanged(const SeatState& seats, const SeatChange& change) {
    if (!delegate_)
        return;
    const bool playing = seats.playing();
    if (change.matchStarted)
        delegate_->on_playing();
    if (change.matchEnded)
        delegate_->on_stop_playing(seats.isHost());
    if (change.matchReset && seats.seated())
        delegate_->on_user_is_host(false);
    // Told before the host question, so that a delegate hears that the user sits before it hears
    // who is host.
    if (change.userSeated)
        delegate_->on_user_seat(playing);
    // A seat reply asks the question again, even when it gave no seat.
    if (change.hostNamed || change.seatAnswered)
        reportHost(seats);
    if (change.userLeft)
        delegate_->on_user_leave(playing);
    if (change.playerLeft)
        delegate_->on_player_leave(playing);
}

// Uses `delegate_` unchecked: `seatsChanged` has returned already when it is null.
void HostManagementController::reportHost(const SeatState& seats) {
    if (!seats.seated())
        return;
    if (seats.isHost())
        delegate_->on_user_is_host(seats.playing());
    else
        delegate_->on_user_is_not_host(seats.playing());
}
