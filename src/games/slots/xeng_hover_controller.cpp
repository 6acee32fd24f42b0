/*
 * Runs a floating icon that can be dragged about and tapped to open the Xèng machine. A tap starts
 * a chain: onTouch() asks the lobby for a room, listen() joins the room named in the answer, and
 * once the join succeeds open() builds the machine and asks for its table. asking_ spans that
 * chain so that further taps send nothing. Meanwhile update() counts the time without touches and
 * fades the icon, and a touch in any phase brings it back. Place and opacity are also kept outside
 * the object, for the next icon to start from.
 */
#include "games/slots/xeng_hover_controller.h"

#include "games/slots/xeng_controller.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/frames.h"
#include "ui/view.h"

#include <algorithm>

namespace act = engine::act;

namespace {

constexpr float fadeSeconds = 0.5f;

/// Where the last icon was left, and how it looked, for the next.
struct Remembered {
    bool placed = false;
    engine::Vec2 position;
    std::uint8_t opacity = 255;
};
// One record for the whole process, shared by all icons. It outlives each of them but is not
// written to storage.
Remembered remembered;

} // namespace

IconXengHoverController* IconXengHoverController::create() {
    return engine::createAndInit<IconXengHoverController>();
}

bool IconXengHoverController::init() {
    setView(ui::load("xml/game/xeng/xeng_hover.xml"));
    engine::Node* icon = ui::find(this, "hover");
    // Until an icon has been dragged once, the place given by the layout stands.
    if (remembered.placed)
        icon->setPosition(remembered.position);
    icon->setOpacity(remembered.opacity);
    ui::onTouch(this, "xeng_hover", &IconXengHoverController::onTouch);
    return true;
}

void IconXengHoverController::onTouch(engine::Widget* icon, engine::TouchPhase phase) {
    idle_ = 0;
    if (faded_) {
        faded_ = false;
        icon->runAction(act::fadeTo(fadeSeconds, 255));
    }
    const engine::Vec2 moved = icon->touchMovePosition() - icon->touchBeganPosition();
    if (phase == engine::TouchPhase::Began) {
        dragging_ = false;
    } else if (phase == engine::TouchPhase::Moved) {
        // Once the finger has gone 10 units the touch stays a drag, even if it comes back. Below
        // that the icon holds still, so a slightly shaky tap doesn't shift it.
        if (moved.length() >= dragStart)
            dragging_ = true;
        if (!dragging_)
            return;
        engine::Node* parent = icon->parent();
        const engine::Vec2 point = parent->fromScene(icon->touchMovePosition());
        const engine::Vec2 half{icon->width() / 2, icon->height() / 2};
        // Keeps the position half an icon away from each edge: an icon 80 wide in a parent 800
        // wide stays between 40 and 760. The std::max covers a parent smaller than the icon, where
        // the upper bound would fall below the lower one and std::clamp would be undefined.
        icon->setPosition({std::clamp(point.x, half.x, std::max(half.x, parent->width() - half.x)),
                           std::clamp(point.y, half.y, std::max(half.y, parent->height() - half.y))});
        remembered = {true, icon->position(), icon->opacity()};
    } else if (phase == engine::TouchPhase::Ended) {
        const engine::Vec2 travelled = icon->touchEndPosition() - icon->touchBeganPosition();
        // A tap is judged by the distance between start and end, not by dragging_, so a slip of 30
        // units moves the icon and still counts as a tap.
        if (travelled.length() < tapReach && !asking_) {
            asking_ = true;
            net::sendToZone(this, cmd::__LOBBY__, cmd::__PLAY_XENG__);
        }
    }
}

void IconXengHoverController::listen(Observer* from, engine::Object* data) {
    if (const connection_object* reply = net::replyTo(data, cmd::__PLAY_XENG__)) {
        roomName_ = reply->textOr(extparamskey::__ROOM_NAME__, "");
        // An empty room name ends the attempt and lets the icon be tapped again. Otherwise asking_
        // stays set until the join is answered.
        if (roomName_.empty())
            asking_ = false;
        else
            net::send<join_room_input>(this, roomName_, "", join_room_input::leaveNoRoom);
        return;
    }
    if (const auto* joined = dynamic_cast<const join_room_output*>(data)) {
        asking_ = false;
        // Joins of other rooms can be heard here too, so the name must match the one asked for.
        if (joined->success && joined->roomName == roomName_)
            open(joined->roomId);
        return;
    }
    Listening<GameRoomController>::listen(from, data);
}

void IconXengHoverController::open(int roomId) {
    auto* machine = engine::createAndInit<XengController>();
    // The machine gets its room id first, because the table request below is sent through it.
    machine->updateRoomId(roomId, true);
    ui::attach(this, machine, getView()->parent());
    ui::refresh(2);
    net::sendToRoom(machine, cmd::__XENG__, cmd::__XENG_GET_TABLE_INFO__);
}

void IconXengHoverController::update(float dt) {
    if (faded_)
        return;
    idle_ += dt;
    // Asks for a frame only when the wait is due to end: after 1.2 idle seconds, the next is
    // wanted in 1.8.
    if (idle_ < idleSeconds)
        return engine::wantFrameIn(idleSeconds - idle_);
    faded_ = true;
    engine::Node* icon = ui::find(this, "hover");
    icon->runAction(act::fadeTo(fadeSeconds, idleOpacity));
    remembered.opacity = idleOpacity;
}
