/*
 * Checks the three fields, sends the old and new passwords to the lobby and reports the reply as a
 * toast. `pending_` links the two halves: `on_ok` sets it and `on_change_pass` clears it, and taps
 * in between do nothing. The form stays open after either outcome, until the player leaves it.
 */
#include "screens/core/change_user_password_controller.h"

#include "app/navigation.h"
#include "net/requests.h"
#include "screens/core/form.h"
#include "ui/view.h"

namespace {

constexpr const char* texts = "config/changepass.plist";

} // namespace

bool ChangeUserPasswordController::init() {
    setView(ui::load("xml/change_user_password.xml"));
    ui::onTap(this, "ok", &ChangeUserPasswordController::on_ok);
    ui::onTap(this, "exit", &ChangeUserPasswordController::on_exit);
    ui::onReturn(this, "repassword", [this] { on_ok(); });
    command_handlers.add(cmd::__CHANGE_PASS__, this, &ChangeUserPasswordController::on_change_pass);
    return true;
}

void ChangeUserPasswordController::on_ok() {
    if (pending_)
        return;
    const std::string current = form::field(this, "oldpassword");
    const std::string wanted = form::field(this, "newpassword");
    const std::string repeated = form::field(this, "repassword");
    // The first failing check gives the only message. All of them come before `pending_` is set,
    // so a rejected input does not block the next try.
    if (current.empty())
        return form::tell(texts, "EMPTY_OLD");
    if (wanted.empty())
        return form::tell(texts, "EMPTY_NEW");
    if (repeated.empty())
        return form::tell(texts, "EMPTY_RENEW");
    if (repeated != wanted)
        return form::tell(texts, "WRONG_COMPARE");

    // Set before sending, so that the reply cannot be handled ahead of it.
    pending_ = true;
    net::sendToZone(this, cmd::__LOBBY__, cmd::__CHANGE_PASS__,
                    {{extparamskey::__OLD_PASSWORD__, current}, {extparamskey::__NEW_PASSWORD__, wanted}});
}

void ChangeUserPasswordController::on_exit() {
    removeSelf(true);
}

void ChangeUserPasswordController::on_change_pass(const connection_object& reply) {
    pending_ = false;
    if (reply.getBool(extparamskey::__IS_SUCCESS__))
        form::tell(texts, "SUCCESS");
    else
        navigation::toast(*reply.getString(extparamskey::__REASON__));
}
