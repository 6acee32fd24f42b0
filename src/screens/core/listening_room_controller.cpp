/*
 * Gives a room-bound controller the same cycle: attach when linked, dispatch incoming data to
 * handlers, detach and close the view on removal.
 */
#include "screens/core/listening_room_controller.h"

#include "net/requests.h"
#include "ui/view.h"

void ListeningRoomController::onLinked() {
    net::attach(this);
}

void ListeningRoomController::onRemove() {
    net::detach(this);
    ui::closeView(this);
}

void ListeningRoomController::listen(Observer*, engine::Object* data) {
    command_handlers.dispatch(data);
}
