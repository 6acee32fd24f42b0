/*
 * Sets up the root screen and moves the player from loading to the account chooser, and after a
 * login to the lobby or a room list. The command handlers act on a message at once, post the work
 * for later, or, for the two login bonuses, only store it. The update then opens the stored
 * bonuses one at a time, when no other popup of its list is open, and purges unused textures at
 * intervals. Screens are swapped below the root, so what init adds directly to it stays.
 */
#include "shell/root_view_controller.h"

#include "app/app_configuration.h"
#include "app/app_string.h"
#include "app/device_info.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "net/app_connector.h"
#include "net/connection_controller.h"
#include "platform/engine/core/frames.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/files/files.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/loop/window.h"
#include "platform/engine/render/texture.h"
#include "screens/core/change_nick_name_controller.h"
#include "screens/core/change_phone_number_controller.h"
#include "screens/core/loading_view_controller.h"
#include "screens/core/manage_user_controller.h"
#include "screens/core/notify_all_server_controller.h"
#include "screens/core/toast_controller.h"
#include "services/bonus/bonus_week_controller.h"
#include "services/bonus/lucky_wheel_controller.h"
#include "services/rate/rate_controller.h"
#include "shell/shell_screens.h"
#include "ui/view.h"

namespace key = extparamskey;

namespace {

constexpr const char* layout = "xml/root.xml";
constexpr float texturePurgeInterval = 5;
// Seconds between two looks at the stored bonuses, so a bonus may wait about that long after its
// message before it opens.
constexpr float bonusCheckInterval = 2;

} // namespace

RootViewController* RootViewController::create() {
    return engine::createAndInit<RootViewController>();
}

bool RootViewController::init() {
    AppConnectorBuilder::getInstance();
    if (!engine::files::exists(layout))
        return false;
    setView(ui::load(layout));
    ui::setText(this, "deviceid", "Device ID : " + DeviceInfo::getDeviceID());

    auto* loading = engine::createAndInit<LoadingViewController>();
    ui::attach(this, loading);
    loading->setOnLoadingViewCallback([this] { onLoadingDone(); });

    auto* connection = ConnectionController::getInstance();
    addSubController(connection);
    // The swap waits, so that it never happens inside the delivery of a message.
    connection->setLoginCallback([this](const std::string& status) {
        // `status` is captured by value, because the posted task runs after the callback has
        // returned.
        engine::postToMainThread([this, status] { onLoginDone(status); });
    });
    // A maintenance notice causes nothing here.
    connection->setMaintainanceCallback([] {});

    ui::attach(this, ToastController::getInstance());
    navigation::addPurchaseController(this);
    ShellScreens::addPictureChooser(this);
    ui::attach(this, engine::createAndInit<NotifyAllServerController>());
    addCommandHandlers();
    return true;
}

void RootViewController::addCommandHandlers() {
    using Params = const connection_object&;
    auto& handlers = command_handlers;
    // This command and the next fill the same list from different keys; the later message replaces
    // the earlier.
    handlers.add(cmd::__SLOTMACHINE_UPDATE_JACKPOT__,
                 [this](Params params) { jackpot_list = params.getArray(key::__ARR_JACKPOT__); });
    handlers.add(cmd::__GET_USER_INFO__,
                 [this](Params params) { jackpot_list = params.getArray(key::__SLOTMACHINE_JACKPOT__); });
    handlers.add(cmd::__FIRST_ENTER__,
                 [this](Params) { ui::openPopup(this, engine::createAndInit<ChangeNickNameController>()); });
    // Only stored, with a copy of the message: openPendingBonus shows it later. A second message
    // that comes before then replaces the first.
    handlers.add(cmd::__DAILY_BONUS__, [this](Params params) { dailyBonus_ = params; });
    handlers.add(cmd::__NUMBER_DAY_LOGIN_BONUS__, [this](Params params) { weeklyBonus_ = params; });
    // Opened at once, the popup would hear this very message, which closes it.
    handlers.add(cmd::__REGISTER_PHONE__, [this](Params) {
        engine::postToMainThread(
            [this] { ui::openPopup(this, engine::createAndInit<ChangePhoneNumberController>()); });
    });
    handlers.add(cmd::__MESSAGE_TITLE__, [](Params params) {
        app_configuration::__FAN_PAGE__ = *params.getString(key::__LINK_AD__);
    });
    handlers.add(cmd::__MINIGAME_TAIXIU_FINISH_MATCH__, this,
                 &RootViewController::on_minigame_taixiu_finish_match);
    handlers.add(cmd::__RECHARGE_CARD__, this, &RootViewController::on_recharge_card);
}

// Does nothing when the loading screen is gone already, as after a login that finished before the
// loading did.
void RootViewController::onLoadingDone() {
    if (auto* loading = findSubController<LoadingViewController>())
        navigation::showAccountChooser(loading);
}

void RootViewController::onLoginDone(const std::string& status) {
    // A success without an account in the user cache does not count as a login.
    if (status != app_string::__SUCCESS__ || game_model::__user_cache__->account.empty())
        return;
    // Only the loading screen and the account chooser give way to a login. When the player is past
    // both, as after a new login in the lobby or at a table, the screen stays.
    Controller* current = findSubController<LoadingViewController>();
    if (!current)
        current = findSubController<ManageUserController>();
    if (!current)
        return;
    // A forced game skips the lobby and leads straight to its room list.
    if (const auto* game = app_configuration::_force_game_type)
        navigation::showRoomList(current, game);
    else
        navigation::showLobby(current);
}

void RootViewController::update(float dt) {
    // The sum must exceed the interval: with steps of 0.5 s it is exactly 5 after ten updates, and
    // the purge comes with the eleventh, at 5.5. After this block the sum is at most 5, so the
    // wait requested at the end is never negative; 1.5 s after a purge it is 3.5 s.
    if ((sinceTexturePurge_ += dt) > texturePurgeInterval) {
        sinceTexturePurge_ = 0;
        engine::Texture::purgeUnused();
        // Remembers how much had been drawn at this purge. While the count stays the same, the end
        // of the update requests no further frame.
        if (const engine::Window* window = engine::mainLoop().window())
            framesAtPurge_ = window->framesDrawn();
    }
    // Here reaching the interval is enough: steps of 0.5 s trigger the check on the fourth update.
    if ((sinceBonusCheck_ += dt) >= bonusCheckInterval) {
        sinceBonusCheck_ = 0;
        openPendingBonus();
    }
    // Pictures that left with a screen are let go even when nothing moves after it.
    if (const engine::Window* window = engine::mainLoop().window();
        window && window->framesDrawn() != framesAtPurge_)
        engine::wantFrameIn(texturePurgeInterval - sinceTexturePurge_);
}

// The stored messages must go as well as the open popups, or the next check would open a bonus
// over the account chooser.
void RootViewController::dropBonuses() {
    dailyBonus_.reset();
    weeklyBonus_.reset();
    if (auto* wheel = findDescendant<LuckyWheelController>())
        ui::close(wheel);
    if (auto* week = findDescendant<BonusWeekController>())
        ui::close(week);
}

void RootViewController::openPendingBonus() {
    if (!dailyBonus_ && !weeklyBonus_)
        return;
    // One popup at a time: the lobby's request for a rating comes first, and the bonuses wait for it too.
    if (findDescendant<ChangeNickNameController>() || findDescendant<ChangePhoneNumberController>() ||
        findDescendant<RateController>() || navigation::isBonusOpen(this))
        return;
    // With both stored, the wheel opens first. The weekly bonus stays stored, because isBonusOpen
    // holds it back until a check after the wheel has closed.
    if (dailyBonus_) {
        navigation::openLuckyWheel(this, *dailyBonus_);
        // Reset only after the call, which reads the message through a reference into this
        // optional. The message is forgotten even if no popup came of it.
        dailyBonus_.reset();
    } else {
        navigation::openWeeklyBonus(this, *weeklyBonus_);
        weeklyBonus_.reset();
    }
}
