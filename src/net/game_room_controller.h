#pragma once

#include "app/controller.h"
#include "net/messages.h"

/// A controller bound to one server room: its room requests go there, and the connector keeps the replies
/// of other rooms away from it.
class GameRoomController : public Controller {
public:
    /// Stamps this controller's room on a room request.
    void sendData(engine::Object* data, bool release) override;
    /// Also reaches the room-bound sub-controllers, and theirs.
    virtual void updateRoomId(long roomId, bool acceptAll);

    int getRoomId() const { return roomId_; }
    bool acceptsEveryRoom() const { return acceptAll_; }

private:
    int roomId_ = noRoom;
    bool acceptAll_ = false;
};
