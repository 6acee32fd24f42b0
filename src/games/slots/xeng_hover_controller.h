#pragma once

#include "app/updating.h"
#include "net/game_room_controller.h"
#include "net/listening.h"
#include "platform/engine/input/touch.h"
#include "platform/engine/widgets/widget.h"

#include <string>

/// A small floating icon that opens Xèng by itself: dragged it moves within its parent, tapped it asks for
/// the machine, joins its room and floats it. Left alone for a while it fades. The launcher opens Xèng with
/// the other mini games instead, so nothing in the client makes this icon.
class IconXengHoverController : public Updating<Listening<GameRoomController>> {
public:
    static constexpr float dragStart = 10;
    static constexpr float tapReach = 50;
    static constexpr float idleSeconds = 3;
    static constexpr std::uint8_t idleOpacity = 150;

    static IconXengHoverController* create();
    bool init() override;
    void update(float dt) override;
    void listen(Observer* from, engine::Object* data) override;

    bool asking() const { return asking_; }

private:
    void onTouch(engine::Widget* icon, engine::TouchPhase phase);
    void open(int roomId);

    float idle_ = 0;
    bool faded_ = false;
    bool dragging_ = false;
    bool asking_ = false;
    std::string roomName_;
};
