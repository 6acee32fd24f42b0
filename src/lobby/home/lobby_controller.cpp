/*
 * Builds the lobby from its layout, ties the top row to its pages and keeps the screen current.
 * init registers the command handlers and loads the view before it adds the bar, the announcements
 * and the taps, which need that view. Once linked, the screen enters the lobby's room and requests
 * the mail. From then on listen hands a room's answer to the joining code and other data to the
 * command handlers, while update fits the shelf and rolls the jackpot.
 */
#include "lobby/home/lobby_controller.h"

#include "app/analytics.h"
#include "app/device_info.h"
#include "app/navigation.h"
#include "app/payment_switches.h"
#include "lobby/home/game_shelf.h"
#include "lobby/home/lobby_bottom_bar_controller.h"
#include "platform/engine/system/desktop.h"
#include "screens/core/dialog_controller.h"
#include "services/mail/mail_requests.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace {

// Puts the announcements above siblings left at the default order of 0.
constexpr int announcementZ = 1;

} // namespace

bool LobbyController::init() {
    __log_game_screen("lobby_screen");
    AppsFlyerManager::trackingEventJNI("LOBBY_SCREEN");
    DeviceInfo::setDeviceScreenMode(DeviceInfo::AllowSleep);

    command_handlers.add(cmd::__GAME_VIEW__, this, &LobbyController::on_game_view);
    command_handlers.add(cmd::__MESSAGE_TITLE__, this, &LobbyController::on_message_title);
    command_handlers.add(cmd::__SLOTMACHINE_UPDATE_JACKPOT__, [this](const connection_object& params) {
        setJackpots(params.getArray(extparamskey::__ARR_JACKPOT__));
    });

    setView(ui::load("xml/lobby.xml"));
    runMarquee(ui::find<CustomRichText>(this, "advertise_text"));
    addSubControllers();
    bindGameButtons();
    bindButtons();
    return true;
}

void LobbyController::addSubControllers() {
    auto* bar = LobbyBottomBarController::addTo(this);
    bar->show_back(false);
    bar->show_logo(true);
    bar->show_minigame_button(true);
    bar->show_quickplay_button(false);

    auto* announcements = DialogController::create();
    announcements->getView()->setLocalZ(announcementZ);
    ui::attach(this, announcements);
    navigation::openRatingRequest(this);
}

void LobbyController::bindButtons() {
    backPanel_.bind(this);
    ui::onTap(this, "touch_exit", &LobbyController::on_back);
    ui::onTap(this, "advertise_click", &LobbyController::on_advertise_touch);
    ui::onTap(this, "mail_click", &LobbyController::on_mail_touch);
    ui::onTap(this, "help_click", &LobbyController::on_help_touch);
    ui::onTap(this, "facebook_click", &LobbyController::on_facebook_touch);
    // Optional in the layout. A settings button that reports to "setting_click" instead is bound
    // by the bottom bar.
    if (ui::hasDelegate(this, "setting_touch"))
        ui::onTap(this, "setting_touch", &LobbyController::on_setting);
}

void LobbyController::on_back() {
    backPanel_.toggle();
}

void LobbyController::on_mail_touch() {
    navigation::openMail(this);
}

void LobbyController::on_help_touch() {
    navigation::openHelp(this);
}

void LobbyController::on_setting() {
    navigation::openSettingsMenu(this);
}

void LobbyController::on_facebook_touch() {
    if (!app_configuration::__FAN_PAGE__.empty())
        engine::openUrl(app_configuration::__FAN_PAGE__);
}

void LobbyController::onLinked() {
    Updating::onLinked();
    enterLobbyRoom();
    requestMail(this);
    // Fits the shelf and looks for a jackpot at once, without waiting for the first tick.
    update(0);
}

void LobbyController::listen(Observer*, engine::Object* data) {
    // The answer to a join arrives as a type of its own, not as a command, so it is picked out
    // before the dispatch.
    if (const auto* result = dynamic_cast<join_room_output*>(data))
        on_join_room_input(*result);
    else
        command_handlers.dispatch(data);
}

void LobbyController::update(float) {
    game_shelf::fitToScreen(this);
    updateJackpot();
    // Only ever switches the strip on: payments that go off later do not hide it here.
    if (isPaymentOn())
        ui::setVisible(this, "advertise_container", true);
}
