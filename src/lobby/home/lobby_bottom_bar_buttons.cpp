// What the bar's buttons do. Popups open over the bar's host.
#include "lobby/home/lobby_bottom_bar_controller.h"

#include "app/game_type.h"
#include "app/navigation.h"
#include "app/payment_switches.h"
#include "app/user_cache.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/system/desktop.h"
#include "ui/view.h"

namespace act = engine::act;
namespace config = app_configuration;
using game_model::GameType;

namespace {

/// Stands in for the download link while the server is being asked for it.
constexpr std::string_view linkRequested = "request_link";
constexpr float boardSeconds = 0.35f;
// At this scale or above the board counts as open: the next tap closes it, and a tap below it
// opens it.
constexpr float halfOpen = 0.5f;

} // namespace

// Runs from setView, once the bar has its view. The strings are the names that the layout's nodes
// report to, so a name changed here must change in the layout too.
void LobbyBottomBarController::bindTouches() {
    using Self = LobbyBottomBarController;
    ui::onTap(this, "user_click", &Self::on_user_touch);
    ui::onTap(this, "touch_xep_hang", &Self::on_touch_xep_hang);
    ui::onTap(this, "payment_click", &Self::on_payment_touch);
    ui::onTap(this, "iap_click", &Self::on_iap_touch);
    ui::onTap(this, "download_payment", &Self::on_download_payment_touch);
    ui::onTap(this, "event_click", &Self::on_event_click);
    ui::onTap(this, "vip_click", &Self::on_vip_click);
    ui::onTap(this, "nhan_xu_click", &Self::on_nhan_xu_click);
    ui::onTap(this, "present_click", &Self::on_present_touch);
    ui::onTap(this, "mini_game_click", &Self::on_mini_game_click);
    ui::onTap(this, "mini_game_bau_cua_click", &Self::on_bau_cua_click);
    ui::onTap(this, "mini_game_tai_xiu_click", &Self::on_tai_xiu_click);
    ui::onTap(this, "mini_game_mini_poker_click", &Self::on_mini_poker_click);
    if (engine::Node* hostView = getView()->parent(); ui::hasDelegate(hostView, "setting_click"))
        ui::onTap(this, hostView, "setting_click", &Self::on_setting_touch);
}

void LobbyBottomBarController::on_user_touch() {
    const auto& user = *game_model::__user_cache__;
    // What the login allows to change, the profile decides.
    navigation::openProfile(getParent(), user.account, user.nick_name, user.avatar, true);
}

void LobbyBottomBarController::on_setting_touch() {
    navigation::openSettingsMenu(getParent());
}

void LobbyBottomBarController::on_touch_xep_hang() {
    navigation::openRanking(getParent());
}

void LobbyBottomBarController::on_event_click() {
    navigation::openEventPage(getParent());
}

void LobbyBottomBarController::on_vip_click() {
    navigation::openVipPage(getParent());
}

void LobbyBottomBarController::on_nhan_xu_click() {
    // The update shows this button's group by the link alone; the tap also wants __OPEN_EXCHANGE__
    // to be exactly 1, and otherwise does nothing.
    if (!config::__GAME_LINK_CONTROL_PAYMENT__.empty() && config::__OPEN_EXCHANGE__ == 1)
        navigation::openFreeCoinPage(getParent());
}

void LobbyBottomBarController::on_present_touch() {
    if (isPaymentOn())
        navigation::openPrizeExchange(getParent());
}

void LobbyBottomBarController::on_payment_touch() {
    if (isStoreOpen())
        navigation::openStore(getParent());
}

void LobbyBottomBarController::on_iap_touch() {
    // It shows only with the store, and so asks no switch of its own.
    navigation::openPaymentDialog(getParent());
}

// The link in the configuration doubles as the state of the request. Empty: the first tap writes
// the marker and asks the server. Marker: further taps do nothing, so one request is out at a
// time. Anything else is a real link, and a tap opens it without asking again.
void LobbyBottomBarController::on_download_payment_touch() {
    std::string& link = config::__LINK_DOWNLOAD_VERSION_PAYMENT__;
    if (link.empty()) {
        link = linkRequested;
        net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_EXTERNAL_LINK__);
    } else if (link != linkRequested) {
        engine::openUrl(link);
    }
}

void LobbyBottomBarController::on_external_link(const connection_object& reply) {
    std::string& link = config::__LINK_DOWNLOAD_VERSION_PAYMENT__;
    // The server does not get to open the player's browser unasked.
    if (link != linkRequested)
        return;
    // The reference writes the answer into the configuration, which ends the waiting. An empty
    // answer puts the state back to the start, so the next tap asks once more.
    link = *reply.getString(extparamskey::__LINK__);
    if (!link.empty())
        engine::openUrl(link);
}

void LobbyBottomBarController::on_mini_game_click() {
    engine::Node* board = ui::find(this, "mini_game_board");
    // A tap during the animation is dropped. A finished run leaves the scale at 0 or 1, so the
    // comparison below is made with a board at rest, and the tap reverses it.
    if (board->runningActionCount() > 0)
        return;
    board->runAction(board->scaleX() < halfOpen ? act::easeBackOut(act::scaleTo(boardSeconds, 1))
                                                : act::easeBackIn(act::scaleTo(boardSeconds, 0)));
}

void LobbyBottomBarController::pickMiniGame(int game) {
    // The opener only takes the wish here; it goes on from the messages and ticks that the bar's
    // listen and update pass to it.
    miniGames_.openWhenIdle(game);
    // The picked game floats where the board stood.
    engine::Node* board = ui::find(this, "mini_game_board");
    // Unlike the board's own button, this does not wait for a running animation. A board caught
    // opening at 0.7 is stopped and shrinks from there to 0. Without the stop, two actions would
    // write the scale at the same time.
    if (board->scaleX() >= halfOpen) {
        board->stopAllActions();
        board->runAction(act::easeBackIn(act::scaleTo(boardSeconds, 0)));
    }
}

void LobbyBottomBarController::on_bau_cua_click() {
    pickMiniGame(GameType::__BAU_CUA__.id);
}

void LobbyBottomBarController::on_tai_xiu_click() {
    pickMiniGame(GameType::__TAI_XIU__.id);
}

void LobbyBottomBarController::on_mini_poker_click() {
    pickMiniGame(GameType::__MINI_POKER__.id);
}
