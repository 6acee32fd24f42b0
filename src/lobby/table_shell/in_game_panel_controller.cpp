/*
 * Runs the menu bar, the clock and the side buttons that lie over a table. init() binds the seat
 * state, loads the view and adds the sub-controllers; onLinked() then needs the popup made there.
 * A menu tap first checks that the bar is not fading, then asks or tells the delegate, then sends
 * the request to the room and folds the bar. News of the own seat comes in through seatsChanged(),
 * which lights or dims the stand-up button and may end the visit. on_leave(), the server's reply
 * and the seat changes share leaveAskedAt_, the start of the wait for permission to go.
 */
#include "lobby/table_shell/in_game_panel_controller.h"

#include "app/app_string.h"
#include "app/device_info.h"
#include "app/navigation.h"
#include "lobby/game_analytics.h"
#include "lobby/table_shell/set_password_controller.h"
#include "net/app_connector.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/core/clock.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/input/events.h"
#include "table/common_game_card_controller.h"
#include "table/in_game_panel_delegate.h"
#include "ui/transitions.h"
#include "ui/view.h"

#include <fmt/core.h>

#include <utility>

namespace act = engine::act;
using Self = InGamePanelController;

namespace {

constexpr const char* texts = "config/ingamepanel.plist";
constexpr float foldSeconds = 0.15f;
constexpr std::uint8_t dimmed = 100;
/// For how many seconds the server may leave a request to leave unanswered.
constexpr double leavePatience = 5;

/// After any other reason the player stays to watch.
bool endsTheVisit(int reason) {
    using enum common_game_card::LeaveReason;
    return reason == idle || reason == leftRoom || reason == weakConnection || reason == sentOut;
}

} // namespace

InGamePanelController* InGamePanelController::create(Controller* table, const game_model::GameType* game) {
    return engine::createAndInit<InGamePanelController>(table, game);
}

bool InGamePanelController::init(Controller* table, const game_model::GameType* game) {
    table_ = table;
    game_ = game;
    // Comes before buildMenu(), which reads seats() to light the stand-up button, and before
    // addSubControllers(), which hands seatState() to the host tracker.
    if (const auto* cardTable = dynamic_cast<const CommonGameCardController*>(table))
        watchSeats(cardTable->seatState());
    // The answer ends the wait, so a later tap on leave starts a fresh one.
    command_handlers.add(cmd::__REQUEST_LEAVE__, [this](const connection_object&) { leaveAskedAt_.reset(); });
    setView(ui::load("xml/in_game_panel.xml"));
    bindButtons();
    buildMenu();
    addSubControllers();
    showNetwork();
    listenForBackKey();
    return true;
}

void InGamePanelController::bindButtons() {
    ui::onTap(this, "stand_up_touch", &Self::on_stand);
    ui::onTap(this, "leave_touch", &Self::on_leave);
    ui::onTap(this, "close_touch", &Self::on_close);
    ui::onTap(this, "back_touch", &Self::on_back);
    ui::onTap(this, "invite_touch", &Self::on_invite_touch);
    ui::onTap(this, "password_touch", &Self::on_password_touch);
}

void InGamePanelController::buildMenu() {
    engine::Node* bar = ui::find(this, "button_bar");
    // Transparent and hidden matches barOpen_ being false, so the first on_back() unfolds the bar.
    bar->setOpacity(0);
    bar->setVisible(false);
    showOwnSeat();
    ui::setText(this, "stand_button/label", app_string::text(texts, "STAND"));
    ui::setText(this, "leave_button/label", app_string::text(texts, "LEAVE"));
    ui::setText(this, "close_button/label", app_string::text(texts, "CLOSE"));
}

void InGamePanelController::addSubControllers() {
    auto* hostTracker = HostManagementController::create(seatState());
    addSubController(hostTracker);
    hostTracker->setDelegate(this);

    passwordPopup_ = engine::createAndInit<SetPasswordController>();
    addSubController(passwordPopup_);
    passwordPopup_->getView()->setVisible(false);
}

void InGamePanelController::showNetwork() {
    const int network = DeviceInfo::getNetwork();
    ui::setVisible(this, "wifi_icon", network == DeviceInfo::Wifi);
    ui::setVisible(this, "3g_icon", network == DeviceInfo::MobileData);
}

void InGamePanelController::listenForBackKey() {
    engine::events::listenForKeys(getView(), [this](const engine::KeyEvent& event) {
        using engine::Key;
        const bool isBack = event.key == Key::Back || event.key == Key::Backspace || event.key == Key::Delete;
        // Acts on the release, yet claims the press as well by returning isBack for both, so one
        // stroke folds the bar once.
        if (isBack && !event.pressed)
            on_back();
        return isBack;
    });
}

void InGamePanelController::onLinked() {
    WatchingSeats::onLinked();
    // Possible only now, since the parent is known once the panel is linked. The update(0) after
    // it fills in the clock and asks for the first timed frame.
    getParent()->getView()->addChild(passwordPopup_->getView());
    update(0);
}

void InGamePanelController::onRemove() {
    // A leave request that on_leave() has just sent still reaches the room, as it went out before
    // this call.
    AppConnectorBuilder::getInstance()->clearRoomCache(getRoomId());
    WatchingSeats::onRemove();
}

void InGamePanelController::update(float) {
    const std::tm now = engine::clock::localTime();
    // 14:05 gives 14 * 60 + 5 = 845. shownMinute_ starts empty, which equals no minute, so the
    // first call writes the text.
    const int minute = now.tm_hour * 60 + now.tm_min;
    // The 24-hour clock, without a suffix, as players here read the time.
    if (std::exchange(shownMinute_, minute) != minute)
        ui::setText(this, "time", fmt::format("{:02}:{:02}", now.tm_hour, now.tm_min));
    constexpr double secondsPerMinute = 60;
    // Asks for one frame a minute instead of a steady stream. With seconds() at 80 the remainder
    // is 20, and the next frame is due in 40 s.
    engine::wantFrameIn(secondsPerMinute - std::fmod(engine::clock::seconds(), secondsPerMinute));
}

void InGamePanelController::set_table_name(const std::string& text) {
    ui::setText(this, "title", text);
}

void InGamePanelController::set_game_name(const std::string& text) {
    ui::setText(this, "game_name", text);
}

// The menu

bool InGamePanelController::barFolding() const {
    // The fade that foldBar() starts is an action on the bar. The menu's handlers return while it
    // runs, so a quick second tap does not start an opposite fade over it.
    return ui::find(this, "button_bar")->runningActionCount() > 0;
}

void InGamePanelController::foldBar(bool out) {
    // Set as the fade begins, so it tells where the bar is heading and not whether it has arrived.
    barOpen_ = out;
    engine::Node* bar = ui::find(this, "button_bar");
    if (out)
        ui::reveal(bar, act::fadeIn(foldSeconds));
    else
        ui::conceal(bar, act::fadeOut(foldSeconds));
}

void InGamePanelController::on_back() {
    if (barFolding())
        return;
    // Kept from before the toggle: the delegate gets true when this tap folds the bar away, and
    // false when it brings it out.
    const bool wasOpen = barOpen_;
    foldBar(!wasOpen);
    if (delegate_)
        delegate_->on_back_clicked(wasOpen);
}

void InGamePanelController::on_close() {
    if (barFolding())
        return;
    // on_stand() and on_leave() end here too, so the delegate also hears of a close after those.
    if (delegate_)
        delegate_->on_close_clicked();
    if (barOpen_)
        foldBar(false);
}

void InGamePanelController::on_stand() {
    if (!seats().seated() || barFolding())
        return;
    // A refusal by the delegate sends nothing to the server and just puts the menu away.
    if (delegate_ && !delegate_->can_stand())
        return on_close();
    if (delegate_)
        delegate_->on_stand_clicked();
    net::sendToRoom(this, cmd::__GAME__, cmd::__STAND_UP__);
    game_analytics::reportSeat(game_);
    on_close();
}

void InGamePanelController::on_leave() {
    if (barFolding())
        return;
    if (delegate_ && !delegate_->can_leave())
        return on_close();
    if (delegate_)
        delegate_->on_leave_clicked();
    net::sendToRoom(this, cmd::__GAME__, cmd::__LEAVE_ROOM__);
    if (seats().seated())
        game_analytics::reportSeat(game_);
    // Whoever sits goes when the server has freed the seat, or by asking again after it has said nothing.
    const double now = engine::clock::seconds();
    // Only the first tap sets the time. Asked at 100 s while seated, the player waits; a tap at
    // 103 finds 3 < 5 and waits on; one at 106 finds 6 and leaves without an answer. A player
    // without a seat leaves at the first tap.
    if (!leaveAskedAt_)
        leaveAskedAt_ = now;
    if (seats().seated() && now - *leaveAskedAt_ < leavePatience)
        on_close();
    else
        leave();
}

void InGamePanelController::leave() {
    if (Controller* table = table_.get())
        navigation::showRoomList(table, game_);
}

// The own seat

void InGamePanelController::showOwnSeat() {
    const bool seated = seats().seated();
    auto* button = ui::find<engine::Widget>(this, "stand_button");
    button->setTouchEnabled(seated);
    button->setOpacity(seated ? engine::opaque : dimmed);
}

void InGamePanelController::seatsChanged(const SeatState&, const SeatChange& change) {
    // If one change carries both, the leaving is handled last, so its reason decides whether the
    // player stays.
    if (change.userSeated)
        on_player_seat();
    if (change.userLeft)
        on_player_leaves(change.reason);
}

void InGamePanelController::on_player_seat() {
    leaveAskedAt_.reset();
    showOwnSeat();
}

void InGamePanelController::on_player_leaves(int reason) {
    // The freed seat settles a pending request to leave, whatever the reason.
    leaveAskedAt_.reset();
    showOwnSeat();
    if (endsTheVisit(reason))
        leave();
}

// Invitations and the password

void InGamePanelController::neverShowInvite(bool never) {
    inviteNeverShown_ = never;
    if (never)
        hideInviteButton();
}

void InGamePanelController::hideInviteButton() {
    ui::setVisible(this, "invite_button", false);
}

void InGamePanelController::on_invite_touch() {
    navigation::openInvitation(this, getRoomId());
}

void InGamePanelController::on_password_touch() {
    // hasPassword() changes when the server confirms, so until then a further tap makes the same
    // choice again.
    if (passwordPopup_->hasPassword())
        passwordPopup_->removePass();
    else
        passwordPopup_->open();
}
