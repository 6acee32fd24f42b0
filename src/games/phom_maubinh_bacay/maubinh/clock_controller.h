#pragma once

#include "app/updating.h"
#include "net/game_room_controller.h"
#include "platform/engine/core/geometry.h"

#include <functional>

/// The clock that the local Mậu binh player sees while he arranges his cards: a bar on a fixed minute, a
/// sentence of the seconds left that blinks over the last fifteen, and a place that changes once he has shown
/// his arrangement. It counts in milliseconds and calls back when the time is over.
class ClockController : public Updating<GameRoomController> {
public:
    enum State { Sorting = 0, SortDone = 1, Hidden = 2 };

    struct Model {
        float time_left;
        float time_end;
        float time_total;
        bool is_counting;
        bool is_dirty;
    };

    /// The bar's full length stands for this; longer times overflow it.
    static constexpr float fullTime = 60000;
    /// The callback comes this much before the nominal end.
    static constexpr float earlyCallback = 500;

    bool init() override;
    void update(float dt) override;

    void setOnTimeOutCallback(std::function<void()> callback);
    void startCounting(float milliseconds, std::function<void()> callback);
    /// Hides the clock; the callback never comes.
    void stopCounting();
    /// Shows the clock and moves it to its place; Hidden hides it but lets a count run on.
    void setState(State state);
    State getState() const { return state_; }
    /// Fades in at the sorting place.
    void showCountingWhenDealCard();
    Model getModel() const { return model_; }

private:
    void onViewDirty();
    engine::Vec2 placeOf(State state) const;

    Model model_{fullTime, 0, fullTime, false, true};
    State state_ = Sorting;
    std::function<void()> onTimeOut_;
};
