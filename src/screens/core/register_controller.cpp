/*
 * Checks the typed account and the repeated password, then sends the registration under a
 * connecting cover. A refusal comes back through the command handler, which lifts the cover and
 * toasts the server's reason.
 */
#include "screens/core/register_controller.h"

#include "app/navigation.h"
#include "net/connection_controller.h"
#include "net/requests.h"
#include "screens/core/form.h"
#include "ui/view.h"

namespace {

constexpr const char* texts = "config/register.plist";

} // namespace

bool RegisterController::init() {
    loadForm("xml/register.xml");
    ui::onTap(this, "register", &RegisterController::on_register);
    ui::onReturn(this, "repassword", [this] { on_register(); });
    command_handlers.add(cmd::__REGISTER__, this, &RegisterController::on_register_reply);
    return true;
}

void RegisterController::on_register() {
    const std::string account = form::field(this, "username");
    const std::string password = form::field(this, "password");
    if (account.empty())
        return form::tell(texts, password.empty() ? "EMPTY_ALL" : "WRONG_ACCOUNT");
    // An empty password and a mismatch share one text. The repeated password is read only once the
    // first one is known to be filled.
    if (password.empty() || password != form::field(this, "repassword"))
        return form::tell(texts, "WRONG_PASSWORD");
    showConnecting();
    ConnectionController::getInstance()->registerAccount(account, password);
}

void RegisterController::on_register_reply(const connection_object& reply) {
    // The cover stays up after a success, because the login that follows is still running.
    if (reply.getBool(extparamskey::__IS_SUCCESS__))
        return;
    setConnecting(false);
    navigation::toast(*reply.getString(extparamskey::__REASON__));
}
