#pragma once

#include "table/seat.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class connection_object;

namespace engine {
class Object;
}

/// What one reply of a table's room did to its seats, its host or its match, as a `SeatObserver` hears it.
struct SeatChange {
    /// The reply's command word.
    std::string command;
    /// "deal_card" or "start_bet_money".
    bool matchStarted = false;
    /// "new_match": the tables wait for the next one.
    bool matchEnded = false;
    /// "reset_match": the match was called off.
    bool matchReset = false;
    /// A "player_seat" came, whether it gave a seat or not.
    bool seatAnswered = false;
    /// The local player sat down.
    bool userSeated = false;
    /// The local player's seat was freed, for `reason`.
    bool userLeft = false;
    /// Somebody else left, from `leftSeat` (`noSeat` when the reply named none).
    bool playerLeft = false;
    int leftSeat = common_game_card::noSeat;
    /// The "reason" of the leave; `noReason` without one.
    int reason = common_game_card::noReason;
    /// A "host_id" came.
    bool hostNamed = false;
    /// A seat was taken or freed, or the table listed who sits.
    bool seatsChanged = false;
    /// "table_info", or a game's "get_table_info" reply: the table described to a newcomer.
    bool tableDescribed = false;
    /// The table gave a seat the turn, with `giveTurn`.
    bool turnGiven = false;
};

class SeatState;

/// Hears a `SeatState`: once for every reply that concerns the seats, after the table has handled it, so that
/// an observer may even take the table away.
class SeatObserver {
public:
    virtual void seatsChanged(const SeatState& seats, const SeatChange& change) = 0;

protected:
    ~SeatObserver() = default;
};

/// The one record of where the local player sits, which seat hosts, whether a match is being played and which
/// seats are taken, at one table. Everything around the table reads it here instead of keeping its own.
///
/// How a table uses it: `CommonGameCardController` holds one and feeds it with every reply of its room, so a
/// table derived from it only reads it (`ownSeat()`, `hostSeat()`, `seated()`, `playing()` of the table,
/// or `seatState()`). Before a table's handler runs, the reply has been taken in: a "player_seat" has
/// seated the player, a "host_id" named the host, a "deal_card" started the match. A "player_leave" frees the
/// own seat only when the table calls `removePlayer` (or after its handler, if it does not), so that the
/// handler can still tell whether the own seat is leaving. After the handler, the observers hear the change.
/// Whose turn it is, only the table knows from its game's replies: it says so with `giveTurn`.
///
/// How the shell uses it: the in-game panel, the host tracker, the start button and the invitation popup
/// observe the table's state (`watch` while they are linked). A controller that stands without a table keeps
/// a state of its own and feeds it with `hear`. Main thread only.
class SeatState {
public:
    int ownSeat() const { return ownSeat_; }
    int hostSeat() const { return hostSeat_; }
    bool seated() const { return ownSeat_ != common_game_card::noSeat; }
    bool isOwnSeat(int seat) const { return seated() && seat == ownSeat_; }
    /// Seated, and in the host's seat.
    bool isHost() const { return seated() && ownSeat_ == hostSeat_; }
    /// From a "deal_card" or "start_bet_money" until the next "new_match" or "reset_match".
    bool playing() const { return playing_; }
    /// In the order in which they were taken.
    const std::vector<int>& takenSeats() const { return taken_; }
    /// Whose turn the table said it is, during a match; `noSeat` between matches.
    int turnSeat() const { return turnSeat_; }
    /// The turn has come to the local player.
    bool isOwnTurn() const { return isOwnSeat(turnSeat_); }

    /// The seats that the table has: a number the server sends for another is no seat taken, nor the
    /// player's. Without it, every seat from 0 up counts.
    void setSeatCheck(std::function<bool(int)> isSeat) { isSeat_ = std::move(isSeat); }

    /// Not held; an observer leaves before it goes.
    void watch(SeatObserver* observer);
    void unwatch(SeatObserver* observer);

    /// Takes in a reply: `begin` before the table's handler, `end` after it. Anything but a reply about the
    /// seats changes nothing and is told to nobody.
    void begin(const engine::Object* message);
    void end();
    /// Both at once, for a controller that has no table in front of it.
    void hear(const engine::Object* message);

    /// The table's own bookkeeping, for a reply that it handles or in a test without one: each is told to the
    /// observers with the reply, or at once outside one. Doing it twice changes nothing.
    void sit(int seat);
    void leave(int seat, int reason = common_game_card::noReason);
    void nameHost(int seat);
    /// Which reply gives a turn is the game's to know, so its table says so here. Told even when the seat
    /// had it already.
    void giveTurn(int seat);

private:
    void take(const std::string& command, const connection_object& params);
    bool isSeat(int seat) const { return seat >= 0 && (!isSeat_ || isSeat_(seat)); }
    void takeSeat(int seat);
    void freeSeat(int seat);
    void tell();

    int ownSeat_ = common_game_card::noSeat;
    int hostSeat_ = common_game_card::noSeat;
    int turnSeat_ = common_game_card::noSeat;
    bool playing_ = false;
    std::vector<int> taken_;
    /// The change of the reply that is being handled.
    std::unique_ptr<SeatChange> change_;
    /// The seat that a "player_leave" names, until it has been freed.
    std::optional<int> leaving_;
    std::vector<SeatObserver*> observers_;
    std::function<bool(int)> isSeat_;
};
