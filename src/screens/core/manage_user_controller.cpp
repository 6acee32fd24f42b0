/*
 * Offers the ways into the game: guest and Facebook logins start from here directly, while account
 * login and registration open a form of their own. Direct logins put up the connecting cover first
 * and then call the connection controller. A form becomes a sub-controller of the chooser, whose
 * own view is hidden meanwhile. A separate board with its dimmed background can be popped up and
 * shrunk away again.
 */
#include "screens/core/manage_user_controller.h"

#include "app/analytics.h"
#include "app/facebook_bridge.h"
#include "app/payment_switches.h"
#include "app/user_cache.h"
#include "net/connection_controller.h"
#include "platform/engine/actions/actions.h"
#include "screens/core/login_controller.h"
#include "screens/core/register_controller.h"
#include "ui/transitions.h"
#include "ui/view.h"

namespace act = engine::act;

namespace {

constexpr float dimSeconds = 0.5f;
constexpr float shrinkSeconds = 0.35f;
constexpr std::uint8_t dimmed = 150;

} // namespace

bool ManageUserController::init() {
    load("xml/manageuser.xml");
    // So that a Facebook login always asks again.
    FacebookBridge::logoutFacebook();

    ui::onTap(this, "guest", &ManageUserController::on_guest);
    ui::onTap(this, "facebook", &ManageUserController::on_facebook);
    ui::onTap(this, "login", &ManageUserController::on_login);
    ui::onTap(this, "register", &ManageUserController::on_register);
    ui::onTap(this, "open_manage_user", &ManageUserController::on_open_manage_user);
    ui::onTap(this, "close_manage", &ManageUserController::on_close_manage);
    showPaymentButtons();
    return true;
}

// Reads both switches once, when the screen is built; a later change of a switch does not show
// until this runs again.
void ManageUserController::showPaymentButtons() {
    ui::setVisible(this, "add_coin_button", isStoreOpen());
    ui::setVisible(this, "doi_thuong_button", isExchangeOpen());
}

void ManageUserController::on_guest() {
    AppsFlyerManager::trackingEventJNI("LOGIN_GUEST", "GUEST");
    showConnecting();
    // A guest has neither account nor password; the login type alone tells the server what is
    // wanted.
    ConnectionController::getInstance()->login(game_model::__QUICK__, "", "");
}

void ManageUserController::on_facebook() {
    AppsFlyerManager::trackingEventJNI("LOGIN_FACEBOOK");
    showConnecting();
    // The answer may come after this screen has gone, so the callback is bound to its lifetime.
    // Only a failure takes the cover away: after a success the login is still under way, and the
    // cover keeps further taps out.
    ConnectionController::getInstance()->loginFaceBook(engine::whileAlive(this, [this](bool succeeded) {
        if (!succeeded)
            setConnecting(false);
    }));
}

void ManageUserController::on_login() {
    AppsFlyerManager::trackingEventJNI("LOGIN");
    openForm(LoginController::create());
}

void ManageUserController::on_register() {
    AppsFlyerManager::trackingEventJNI("REGISTER");
    openForm(engine::createAndInit<RegisterController>());
}

// The form's view hangs under the parent's view, not under the chooser's: the chooser's view is
// hidden next, and would hide a child along with it. The parent must therefore have a view when a
// form is opened.
void ManageUserController::openForm(Controller* form) {
    ui::attach(this, form, getParent()->getView());
    // A form covers the whole screen, and shows the chooser again when it is cancelled.
    getView()->setVisible(false);
    ui::refresh();
}

void ManageUserController::on_open_manage_user() {
    // The background stops at an opacity of 150 out of 255, so the screen behind stays visible
    // through it.
    ui::reveal(ui::find(this, "manage_board_background"), act::fadeTo(dimSeconds, dimmed));
    popUp(ui::find(this, "manage_board"));
}

// The board shrinks in 0.35 s while the background takes 0.5 s to fade, so the board is gone
// first.
void ManageUserController::on_close_manage() {
    ui::conceal(ui::find(this, "manage_board_background"), act::fadeOut(dimSeconds));
    ui::conceal(ui::find(this, "manage_board"), act::easeBackIn(act::scaleTo(shrinkSeconds, 0)));
}
