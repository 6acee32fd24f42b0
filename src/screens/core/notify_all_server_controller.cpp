/*
 * Waits for server-wide notices and shows the text of each for ten seconds, above screens and
 * dialogs alike.
 */
#include "screens/core/notify_all_server_controller.h"

#include "net/cmd.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "screens/core/layers.h"
#include "ui/view.h"

namespace act = engine::act;

namespace {

constexpr float secondsShown = 10;

} // namespace

bool NotifyAllServerController::init() {
    setView(ui::load("xml/notify_all_server.xml"));
    getView()->setLocalZ(layer::notice);
    command_handlers.add(cmd::__NOTIFY_ALL_SERVER__, this, &NotifyAllServerController::on_notify_all_server);
    return true;
}

void NotifyAllServerController::on_notify_all_server(const connection_object& notice) {
    ui::setText(this, "content", notice.textOr(extparamskey::__CONTENT__, ""));
    engine::Node* content = ui::find(this, "content");
    content->setVisible(true);
    // Drops the countdown of the previous notice. Without this, a notice arriving 8 s after
    // another would be hidden after 2 s instead of its full 10.
    content->stopAllActions();
    content->runAction(act::sequence({act::delay(secondsShown), act::hide()}));
    ui::refresh();
}
