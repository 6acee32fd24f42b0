/*
 * Attaches the controller to the network while linked, dispatches incoming data to the registered
 * handlers, and closes the view on removal.
 */
#include "screens/core/listening_controller.h"

#include "net/requests.h"
#include "ui/view.h"

void ListeningController::onLinked() {
    net::attach(this);
}

void ListeningController::onRemove() {
    net::detach(this);
    ui::closeView(this);
}

void ListeningController::listen(Observer*, engine::Object* data) {
    command_handlers.dispatch(data);
}
