#pragma once

#include "app/updating.h"
#include "net/game_room_controller.h"

#include <functional>

class TextNumber;

/// The big countdown before a match: each second shows and fades.
class ClockWaitingController : public Updating<GameRoomController> {
public:
    bool init() override;
    void update(float dt) override;

    /// Replaces a count that is running.
    void startCountSorting(int milliseconds);
    void stopCounting();
    void setOnTimeOutCallback(std::function<void()> callback) { onTimeOut_ = std::move(callback); }

private:
    void showNumber(const std::string& number);

    /// The view.
    TextNumber* label_ = nullptr;
    float millisecondsLeft_ = 0;
    bool counting_ = false;
    std::function<void()> onTimeOut_;
};
