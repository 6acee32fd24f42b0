/*
 * Puts the controller's room into its outgoing room requests and hands a new room down the tree.
 */
#include "net/game_room_controller.h"

void GameRoomController::sendData(engine::Object* data, bool release) {
    if (auto* request = dynamic_cast<extension_data*>(data); request && request->inRoom)
        request->roomId = roomId_;
    Observer::sendData(data, release);
}

void GameRoomController::updateRoomId(long roomId, bool acceptAll) {
    roomId_ = static_cast<int>(roomId);
    acceptAll_ = acceptAll;
    for (Controller* child : getSubControllers()) {
        // A child of another class is passed over, with whatever lies beneath it.
        if (auto* roomBound = dynamic_cast<GameRoomController*>(child))
            roomBound->updateRoomId(roomId, acceptAll);
    }
}
