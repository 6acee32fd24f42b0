/*
 * Turns the replies of a table's room into seat, host and match state, and tells observers what
 * changed. A known command opens one pending change in begin; whatever the table's handler then
 * reports is gathered in it, and end sends it out once. Outside a reply no change is pending, so
 * sit, leave, nameHost and giveTurn each open their own and tell it at once. The private helpers
 * write to the pending change and need one to be open.
 */
#include "table/seat_state.h"

#include "net/cmd.h"
#include "net/extparamskey.h"
#include "net/messages.h"

#include <algorithm>

using common_game_card::noReason;
using common_game_card::noSeat;
namespace key = extparamskey;

void SeatState::watch(SeatObserver* observer) {
    if (std::ranges::find(observers_, observer) == observers_.end())
        observers_.push_back(observer);
}

void SeatState::unwatch(SeatObserver* observer) {
    std::erase(observers_, observer);
}

void SeatState::begin(const engine::Object* message) {
    // A reply whose end never came is finished first, so its change is still told and its leaving
    // seat freed before the new reply replaces them.
    if (change_)
        end();
    if (const auto* reply = dynamic_cast<const extension_data*>(message))
        take(reply->command, reply->params);
}

void SeatState::end() {
    if (!change_)
        return;
    if (leaving_)
        leave(*leaving_, change_->reason);
    tell();
}

void SeatState::hear(const engine::Object* message) {
    begin(message);
    end();
}

void SeatState::take(const std::string& command, const connection_object& params) {
    // Opens the change only on a match, so an unknown command leaves change_ null and end has
    // nothing to tell.
    const auto starts = [&](std::initializer_list<const char*> commands) {
        if (std::ranges::find(commands, command) == commands.end())
            return false;
        change_ = std::make_unique<SeatChange>(SeatChange{.command = command});
        return true;
    };
    const auto noteHost = [&] {
        if (!params.containsKey(key::__HOST_ID__))
            return;
        hostSeat_ = params.getInt(key::__HOST_ID__);
        change_->hostNamed = true;
    };

    if (starts({cmd::__DEAL_CARD_, cmd::__START_BET_MONEY__})) {
        playing_ = true;
        change_->matchStarted = true;
    } else if (starts({cmd::__NEW_MATCH__, cmd::__RESET_MATCH__})) {
        playing_ = false;
        turnSeat_ = noSeat;
        (command == cmd::__NEW_MATCH__ ? change_->matchEnded : change_->matchReset) = true;
    } else if (starts({cmd::__UPDATE_HOST__, cmd::__UPDATE_MASTER__})) {
        noteHost();
    } else if (starts({cmd::__TABLE_INFO__, cmd::__GET_TABLE_INFO__})) {
        // Names the host without a host report, as the table is only being described.
        hostSeat_ = params.intOr(key::__HOST_ID__, hostSeat_);
        taken_.clear();
        if (params.containsKey(key::__LIST_PLAYERS__)) {
            for (const connection_object& player : params.getObjects(key::__LIST_PLAYERS__))
                takeSeat(player.intOr(key::__SEAT__, noSeat));
        }
        // Set here because clearing the list raises no flag: with an empty player list, takeSeat
        // would never run to report that the seats are now free.
        change_->seatsChanged = true;
        change_->tableDescribed = true;
    } else if (starts({cmd::__NEW_PLAYER__})) {
        noteHost();
        takeSeat(params.intOr(key::__PLAYER_SEAT__, params.intOr(key::__SEAT__, noSeat)));
    } else if (starts({cmd::__PLAYER_SEAT__})) {
        change_->seatAnswered = true;
        if (params.intOr(key::__CAN_SEAT__, 0) == 1 && params.containsKey(key::__SEAT__)) {
            noteHost();
            const int seat = params.getInt(key::__SEAT__);
            sit(seat);
            // Told even when the seat was held already.
            change_->userSeated = isOwnSeat(seat);
        }
    } else if (starts({cmd::__PLAYER_LEAVE__})) {
        // Only noted here; the seat stays taken until leave runs. A reply without a seat stores
        // noSeat, which end still passes on, so observers hear playerLeft with no seat named.
        leaving_ = params.intOr(key::__SEAT__, noSeat);
        change_->leftSeat = *leaving_;
        change_->reason = params.intOr(key::__REASON__, noReason);
    }
}

void SeatState::sit(int seat) {
    if (!isSeat(seat) || seat == ownSeat_)
        return;
    const bool alone = !change_;
    if (alone)
        change_ = std::make_unique<SeatChange>();
    ownSeat_ = seat;
    takeSeat(seat);
    change_->userSeated = true;
    if (alone)
        tell();
}

void SeatState::leave(int seat, int reason) {
    // A pending leave goes through even for a seat that is not in the list; any other call for a
    // seat neither taken nor the player's own is ignored.
    const bool pending = leaving_ && *leaving_ == seat;
    if (!pending && !isOwnSeat(seat) && std::ranges::find(taken_, seat) == taken_.end())
        return;
    const bool alone = !change_;
    if (alone)
        change_ = std::make_unique<SeatChange>(SeatChange{.leftSeat = seat, .reason = reason});
    // Once the handler has freed the seat, end must not free it again.
    if (pending)
        leaving_.reset();
    freeSeat(seat);
    // Asked before ownSeat_ is cleared, as afterwards the player's own leave would count as
    // somebody else's.
    if (isOwnSeat(seat)) {
        ownSeat_ = noSeat;
        change_->userLeft = true;
    } else {
        change_->playerLeft = true;
    }
    if (alone)
        tell();
}

void SeatState::nameHost(int seat) {
    const bool alone = !change_;
    if (alone)
        change_ = std::make_unique<SeatChange>();
    hostSeat_ = seat;
    change_->hostNamed = true;
    if (alone)
        tell();
}

void SeatState::giveTurn(int seat) {
    const bool alone = !change_;
    if (alone)
        change_ = std::make_unique<SeatChange>();
    turnSeat_ = seat;
    change_->turnGiven = true;
    if (alone)
        tell();
}

void SeatState::takeSeat(int seat) {
    // With seats 0 and 2 taken, another 2 changes nothing, while 3 is appended and flagged.
    if (isSeat(seat) && std::ranges::find(taken_, seat) == taken_.end()) {
        taken_.push_back(seat);
        change_->seatsChanged = true;
    }
}

void SeatState::freeSeat(int seat) {
    if (std::erase(taken_, seat) > 0)
        change_->seatsChanged = true;
}

void SeatState::tell() {
    // Emptying change_ before the calls lets an observer that calls giveTurn, for example, start a
    // change of its own rather than alter the one being told.
    const std::unique_ptr<SeatChange> change = std::move(change_);
    // A copy, since an observer may take others away with it.
    const std::vector<SeatObserver*> observers = observers_;
    for (SeatObserver* observer : observers) {
        // An observer removed by an earlier one is skipped; one added meanwhile waits for the next
        // change.
        if (std::ranges::find(observers_, observer) != observers_.end())
            observer->seatsChanged(*this, *change);
    }
}
