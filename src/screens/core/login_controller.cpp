/*
 * Checks the typed account and password and sends them to the server under a connecting cover. The
 * reply comes back through `listen`, which stores or clears the pair according to the check box
 * before handing the reply to the base class. The next time the form is built, the stored pair can
 * fill it in. A second path asks for the data needed to change a password and opens a popup with
 * it.
 */
#include "screens/core/login_controller.h"

#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/preferences.h"
#include "app/user_cache.h"
#include "net/connection_controller.h"
#include "net/requests.h"
#include "screens/core/change_pass_sms_controller.h"
#include "screens/core/check_box_controller.h"
#include "screens/core/form.h"
#include "ui/view.h"

namespace {

constexpr const char* texts = "config/login.plist";

// Returns a reference to the shared preferences, so the global pointer must be set before a form
// is built.
Preferences& store() {
    return *game_model::__login_pref__;
}

} // namespace

LoginController* LoginController::create() {
    return engine::createAndInit<LoginController>();
}

bool LoginController::init() {
    command_handlers.add(cmd::__GET_CHANGE_PASS_INFO__, this, &LoginController::on_get_change_pass_info);
    loadForm("xml/login.xml");
    ui::onTap(this, "login", &LoginController::on_login);
    ui::onTap(this, "get_change_pass", &LoginController::on_touch_get_change_pass);
    ui::onTap(this, "remember", &LoginController::on_remember);
    ui::onReturn(this, "password", [this] { on_login(); });

    remember_ = CheckBoxController::addTo(this, ui::find(this, "remember"), false);
    // The box must exist by now, since `recallLogin` ticks it.
    if (store().getBool("remember", false))
        recallLogin();
    return true;
}

// Prefers the user cache if its login was made with an account, and falls back on the stored pair
// otherwise. The stored pair counts only when complete: with an account but an empty password, the
// form stays blank and the box unchecked.
void LoginController::recallLogin() {
    const auto& user = *game_model::__user_cache__;
    const bool fromLastLogin = user.login_type == game_model::__USER__;
    const std::string account = fromLastLogin ? user.account : store().getString("account", "");
    const std::string password = fromLastLogin ? user.password : store().getString("password", "");
    if (!fromLastLogin && (account.empty() || password.empty()))
        return;
    remember_->show(true);
    ui::setText(this, "username", account);
    ui::setText(this, "password", password);
}

// Takes the pair from the user cache, not from the edit boxes, so the cache must already describe
// this login. Other kinds of login, such as a guest's, leave the stored pair untouched.
void LoginController::rememberLogin() {
    const auto& user = *game_model::__user_cache__;
    if (user.login_type != game_model::__USER__)
        return;
    // The box decides: it may be unchecked while the stored switch is still on.
    const bool remember = remember_->isChecked();
    // An unchecked box overwrites the old pair with empty strings, which `recallLogin` then treats
    // as nothing stored.
    store().putString("account", remember ? user.account : "");
    store().putString("password", remember ? user.password : "");
    // Saves the switch as well and flushes, so the pair and the switch are written out together.
    on_remember();
}

void LoginController::listen(Observer* from, engine::Object* data) {
    if (const auto* result = dynamic_cast<const login_output*>(data)) {
        // Any status but a failure counts as a login. A failure that brings its own message gets
        // no toast here.
        if (result->status != app_string::__FAIL__)
            rememberLogin();
        else if (result->errorMessage.empty())
            form::tell(texts, "LOGIN_FAILED");
    }
    AccountScreen::listen(from, data);
}

void LoginController::on_login() {
    const std::string account = form::field(this, "username");
    const std::string password = form::field(this, "password");
    // With both boxes empty the toast is EMPTY_ALL, with only the account missing WRONG_ACCOUNT.
    // Nothing is sent in either case.
    if (account.empty())
        return form::tell(texts, password.empty() ? "EMPTY_ALL" : "WRONG_ACCOUNT");
    if (password.empty())
        return form::tell(texts, "WRONG_PASSWORD");
    showConnecting();
    ConnectionController::getInstance()->login(game_model::__USER__, account, password);
}

void LoginController::on_remember() {
    store().putBool("remember", remember_->isChecked());
    store().flush();
}

void LoginController::on_touch_get_change_pass() {
    // The cover keeps the form open until the reply, which only this form can answer with a disconnect.
    showConnecting();
    ConnectionController::getInstance()->get_change_pass_info();
}

void LoginController::on_get_change_pass_info(const connection_object& reply) {
    // The connection is ended before the cover of `on_touch_get_change_pass` comes off, so the
    // form is free again when the popup opens.
    ConnectionController::getInstance()->disconnect();
    setConnecting(false);
    const std::string fee = app_utils::getSplitMoney(reply.getInt(extparamskey::__FEE__));
    ui::openPopup(this, ChangePassSMSController::create(*reply.getString(extparamskey::__ACTIVE_NUMBER__),
                                                        *reply.getString(extparamskey::__SYNTAX__), fee));
}
