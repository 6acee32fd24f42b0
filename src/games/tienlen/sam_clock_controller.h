#pragma once

#include "app/updating.h"
#include "net/game_room_controller.h"

/// The shrinking bar that shows how long there is left to declare Sâm.
class Sam_Clock_Controller : public Updating<GameRoomController> {
public:
    bool init() override;
    void update(float dt) override;

    void startCountClock(int seconds);
    void stopCounting();

private:
    void showTimeLeft();

    float totalSeconds_ = 0;
    float secondsLeft_ = 0;
};
