#pragma once

#include "table/seat_state.h"

#include <memory>

class Observer;

namespace engine {
class Object;
}

/// A controller beside a table that watches the table's `SeatState` and hears its changes in `seatsChanged`.
/// Until `watchSeats` gives it the table's state, or when a table has none, it keeps a state of its own and
/// feeds it with the replies that it hears, so that it also works by itself. `Base` is a listening
/// controller.
template <class Base>
class WatchingSeats : public Base, protected SeatObserver {
public:
    WatchingSeats() { seats_->watch(this); }
    ~WatchingSeats() override { seats_->unwatch(this); }

    void listen(Observer* from, engine::Object* data) override {
        if (ownSeats_)
            seats_->begin(data);
        Base::listen(from, data);
        if (ownSeats_)
            seats_->end();
    }

    void onRemove() override {
        // Whatever the rest of this frame brings is for others.
        seats_->unwatch(this);
        Base::onRemove();
    }

    /// The state of the table; null keeps the own one.
    void watchSeats(std::shared_ptr<SeatState> seats) {
        if (!seats || seats == seats_)
            return;
        seats_->unwatch(this);
        seats_ = std::move(seats);
        ownSeats_ = false;
        seats_->watch(this);
    }

    const std::shared_ptr<SeatState>& seatState() const { return seats_; }

protected:
    const SeatState& seats() const { return *seats_; }

private:
    std::shared_ptr<SeatState> seats_ = std::make_shared<SeatState>();
    bool ownSeats_ = true;
};
