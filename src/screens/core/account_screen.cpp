/*
 * Runs the parts that the account screens have in common. `loadForm` builds on `load`, adding the
 * pop-up and the cancel button. `showConnecting` raises the cover, and `listen` takes it down when
 * a message reports failure, before passing that message on.
 */
#include "screens/core/account_screen.h"

#include "app/app_configuration.h"
#include "app/app_string.h"
#include "app/device_info.h"
#include "app/navigation.h"
#include "net/messages.h"
#include "platform/engine/actions/actions.h"
#include "ui/view.h"

namespace act = engine::act;

namespace {

constexpr float popUpSeconds = 0.35f;

bool isFailure(const engine::Object* message) {
    // The two message types have different success values, so each is tested against its own. Any
    // other message, or null, is no failure.
    if (const auto* result = dynamic_cast<const login_output*>(message))
        return result->status != app_string::__SUCCESS__;
    if (const auto* result = dynamic_cast<const connect_output*>(message))
        return result->status != app_string::__CONNECTED__;
    return false;
}

} // namespace

void AccountScreen::load(const std::string& layout) {
    setView(ui::load(layout));
    ui::setText(this, "version",
                app_string::text("config/strings.plist", "VERSION") + app_configuration::__VERSION_NAME__);
    ui::onTap(this, "privacy", &AccountScreen::on_privacy);
}

void AccountScreen::loadForm(const std::string& layout) {
    load(layout);
    popUp(ui::find(this, "main_board"));
    ui::onTap(this, "cancel", &AccountScreen::on_cancel);
    ui::setVisible(this, "privacy_button", true);
    ui::setVisible(this, "privacy_label", true);
}

void AccountScreen::popUp(engine::Node* board) {
    // Ends an animation still running, which would otherwise go on changing the board alongside
    // the new one.
    board->stopAllActions();
    board->setVisible(true);
    board->setScale(0);
    board->runAction(act::easeBackOut(act::scaleTo(popUpSeconds, 1)));
}

void AccountScreen::listen(Observer* from, engine::Object* data) {
    if (isFailure(data))
        setConnecting(false);
    // The base gets every message, failures included.
    ListeningController::listen(from, data);
}

void AccountScreen::setConnecting(bool connecting) {
    ui::setVisible(this, "connecting", connecting);
}

void AccountScreen::showConnecting() {
    if (DeviceInfo::getNetwork() != DeviceInfo::NoNetwork)
        setConnecting(true);
}

void AccountScreen::on_privacy() {
    navigation::openPrivacyPolicy(this);
}

void AccountScreen::on_cancel() {
    // Shows the parent's view again; this has to come before the removal, while the parent can
    // still be reached.
    getParent()->getView()->setVisible(true);
    removeSelf(true);
}
