/*
 * Asks the server to lock or unlock the table and keeps the password it confirms. Both ways end in
 * request(), which sets pending_; until the reply clears it, no second request goes out.
 * currentPassword_ changes only on a successful reply, and empty means unlocked.
 */
#include "lobby/table_shell/set_password_controller.h"

#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "screens/core/form.h"
#include "screens/core/layers.h"
#include "ui/transitions.h"
#include "ui/view.h"

namespace act = engine::act;
namespace key = extparamskey;

namespace {

constexpr const char* texts = "config/setpass.plist";
// Compared with size(): "ab" is refused with 2, "abc" passes with 3.
constexpr size_t fewestBytes = 3;
constexpr float boxDelay = 0.25f;

} // namespace

bool SetPasswordController::init() {
    setView(ui::load("xml/set_table_password.xml"));
    getView()->setLocalZ(layer::tablePopup);
    ui::onTap(this, "exit", &SetPasswordController::on_exit);
    ui::onTap(this, "ok", &SetPasswordController::on_ok);
    ui::onReturn(this, "box", [this] { on_ok(); });
    command_handlers.add(cmd::__SET_ROOM_PASS__, this, &SetPasswordController::on_set_room_pass);
    return true;
}

void SetPasswordController::open() {
    ui::setText(this, "box", "");
    ui::fadeInPopup(getView());
    engine::Node* box = ui::find(this, "box");
    // The box stays out of sight for the first quarter second of the popup's fade.
    box->setVisible(false);
    box->runAction(act::sequence({act::delay(boxDelay), act::show()}));
}

void SetPasswordController::on_exit() {
    getView()->setVisible(false);
}

void SetPasswordController::on_ok() {
    if (pending_)
        return;
    const std::string password = form::field(this, "box");
    if (password.size() < fewestBytes)
        form::tell(texts, password.empty() ? "EMPTY" : "NOT_ENOUGH");
    else
        request(password);
}

void SetPasswordController::removePass() {
    if (hasPassword() && !pending_)
        request("");
}

void SetPasswordController::request(const std::string& password) {
    pending_ = true;
    net::sendToRoom(this, cmd::__GAME__, cmd::__SET_ROOM_PASS__, {{key::__PASS__, password}});
}

void SetPasswordController::on_set_room_pass(const connection_object& reply) {
    pending_ = false;
    // The echoed password tells which request is answered: empty for a removal, otherwise a lock.
    // Without the flag "abc" counts as refused, and currentPassword_ stays as it was.
    const std::string password = *reply.getString(key::__PASS__);
    // A removal is normally confirmed without the flag; one that the server refuses leaves the table locked.
    if (!reply.boolOr(key::__IS_SUCCESS__, password.empty()))
        return form::tell(texts, "WRONG");
    currentPassword_ = password;
    form::tell(texts, hasPassword() ? "SUCCESS" : "REMOVE");
    // A removal runs without opening the popup, so there is nothing to hide.
    if (hasPassword())
        getView()->setVisible(false);
}
