// What the bar shows.
#include "lobby/home/lobby_bottom_bar_controller.h"

#include "app/app_configuration.h"
#include "app/app_utils.h"
#include "app/atlas_cache.h"
#include "app/game_type.h"
#include "app/navigation.h"
#include "app/payment_switches.h"
#include "app/user_cache.h"
#include "net/requests.h"
#include "platform/engine/actions/actions.h"
#include "ui/view.h"
#include "ui/widgets.h"
#include "web/image_cache.h"

namespace config = app_configuration;
using game_model::__user_cache__;
using game_model::GameType;

namespace {

// Anything shorter is the number of a built-in avatar.
constexpr size_t shortestAvatarUrl = 4;
constexpr engine::Color coinColor{0xe9, 0xc4, 0x6a};
constexpr engine::Color chipColor{0xa9, 0xcd, 0xfb};
constexpr float avatarFadeSeconds = 0.15f;

/// Gives a balance the mark and the colour of coins or of chips.
void dressBalance(Controller* bar, const std::string& key, bool chips) {
    // The mark's node is named after its label: "money" goes with "money_mark".
    auto* mark = ui::find<CustomUIImageView>(bar, key + "_mark");
    // The size is read before the picture changes and put back after it, so the mark keeps its
    // place in the row whatever the size of the new sprite.
    const engine::Size size = mark->contentSize();
    mark->setSpriteFrame(atlas_cache::getSpriteFrame("pack/ui.plist", chips ? "chip.png" : "coin.png"));
    mark->setContentSize(size);
    ui::find<CustomRichText>(bar, key)->setTextColor(0, chips ? chipColor : coinColor);
}

void showPicture(CustomUIImageView* avatar, const std::string& path) {
    // As with the balance marks, the frame's size outlives the change of picture.
    const engine::Size size = avatar->contentSize();
    avatar->setImage(path, true, false);
    avatar->setContentSize(size);
}

} // namespace

LobbyBottomBarController* LobbyBottomBarController::addTo(Controller* host) {
    return ui::drive<LobbyBottomBarController>(host, ui::find(host, "lobbybottombar"));
}

bool LobbyBottomBarController::init() {
    // The reply itself is not read: updateInfo takes everything from __user_cache__. Should the
    // cache change later than this, update notices the difference.
    command_handlers.add(cmd::__GET_USER_INFO__, [this](const connection_object&) { updateInfo(); });
    command_handlers.add(cmd::__GET_EXTERNAL_LINK__, this, &LobbyBottomBarController::on_external_link);
    return true;
}

// A null view is only passed on to the base. Otherwise the base must have the view first, because
// everything below looks its nodes up through it.
void LobbyBottomBarController::setView(engine::Node* view) {
    Controller::setView(view);
    if (!view)
        return;
    bindTouches();
    if (engine::Node* mailButton = findHereOrInHost("mail_button"))
        navigation::addMailButton(this, mailButton);
    updatePayment();
    // Both balances are written here without a comparison. The shown values start at 0, so update
    // would see no change for a player who has 0, and the layout's own text would stay.
    updateMoney();
    updateFreeMoney();
}

void LobbyBottomBarController::onLinked() {
    Updating::onLinked();
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_GIFT_INFO__);
}

void LobbyBottomBarController::listen(Observer*, engine::Object* data) {
    // The opener sees every message before the bar's handlers, and does not keep any from them.
    miniGames_.listen(data);
    command_handlers.dispatch(data);
}

// Nothing tells the bar that the cache has changed, so each tick compares it with what was last
// written and rewrites only what differs. The switches and the mini games have no such remembered
// value, and are applied every time.
void LobbyBottomBarController::update(float dt) {
    if (__user_cache__->money != shown_money)
        updateMoney();
    if (__user_cache__->free_chip_money != shown_free_chip_money)
        updateFreeMoney();
    if (__user_cache__->avatar != shown_avatar)
        updateInfo();
    ui::setVisible(this, "nhan_xu_group", !config::__GAME_LINK_CONTROL_PAYMENT__.empty());
    updateMiniGameBoard();
    updatePayment();
    miniGames_.update(dt);
}

// The bar's own node wins when both layouts have the key. Null when neither has it.
engine::Node* LobbyBottomBarController::findHereOrInHost(std::string_view key) const {
    engine::Node* own = ui::findOptional(this, key);
    return own ? own : ui::findOptional(getView()->parent(), key);
}

void LobbyBottomBarController::show(std::string_view key, bool shown) {
    // A missing node is passed over, so a host may call any of the show methods whatever its
    // layout contains.
    if (engine::Node* node = findHereOrInHost(key))
        node->setVisible(shown);
}

void LobbyBottomBarController::show_logo(bool shown) {
    show("logo_icon", shown);
}

void LobbyBottomBarController::show_back(bool shown) {
    show("back_button", shown);
}

void LobbyBottomBarController::show_minigame_button(bool shown) {
    show("mini_game_button", shown);
}

void LobbyBottomBarController::show_quickplay_button(bool shown) {
    show("layout_quickplay", shown);
    show("layout_quickplay_line", shown);
}

void LobbyBottomBarController::show_quickplay_button_intopbar(bool shown) {
    show("quickplaytop", shown);
}

// With 500 coins and 20 chips, true makes "money" read 20 with the chip's mark and colour, and
// "free_chip_money" read 500 with the coin's. The flag is set before the two updates because they
// choose their label by it.
void LobbyBottomBarController::putChipsFirst(bool first) {
    chipsFirst_ = first;
    dressBalance(this, "money", first);
    dressBalance(this, "free_chip_money", !first);
    updateMoney();
    updateFreeMoney();
}

void LobbyBottomBarController::updateMoney() {
    // Remembering the value is what keeps update from writing the label again on the next tick.
    shown_money = __user_cache__->money;
    ui::setFittedText(this, chipsFirst_ ? "free_chip_money" : "money", app_utils::getSplitMoney(shown_money));
    updateNickName();
}

void LobbyBottomBarController::updateFreeMoney() {
    shown_free_chip_money = __user_cache__->free_chip_money;
    ui::setFittedText(this, chipsFirst_ ? "money" : "free_chip_money",
                      app_utils::getSplitMoney(shown_free_chip_money));
    // The name has no comparison of its own in update, so it is refreshed along with either
    // balance.
    updateNickName();
}

void LobbyBottomBarController::updateNickName() {
    ui::setFittedText(this, "username", __user_cache__->nick_name);
}

void LobbyBottomBarController::updateInfo() {
    updateMoney();
    updateFreeMoney();
    // The picture is left alone unless the address has changed; otherwise each user info would
    // bring back the default one and load again.
    if (__user_cache__->avatar != shown_avatar)
        updateAvatar();
    updatePayment();
}

// The default picture goes up first and remains if the avatar is a short number such as "12" or if
// the loading fails. shown_avatar is set before the loading starts, since the callback compares
// its own copy of the address with it.
void LobbyBottomBarController::updateAvatar() {
    shown_avatar = __user_cache__->avatar;
    auto* avatar = ui::find<CustomUIImageView>(this, "avatar");
    showPicture(avatar, game_model::defaultAvatar);
    // An earlier download may have left the node transparent, and its callback gives up once the
    // address has changed.
    avatar->setOpacity(engine::opaque);
    if (shown_avatar.size() < shortestAvatarUrl)
        return;

    // An image already on the device replaces the default at once. One that must be downloaded
    // leaves the node transparent until the callback, which fades in the new picture, or the
    // default one after a failure.
    const bool downloads = !crosspromotion::hasImage(shown_avatar, config::__IMAGE_LOCAL_PATH__);
    if (downloads)
        avatar->setOpacity(0);
    const auto onLoaded = [this, avatar, downloads, url = shown_avatar](bool ok, const std::string& path) {
        // The player may have changed the avatar again in the meantime.
        if (url != shown_avatar)
            return;
        if (ok && (!downloads || avatar->inScene()))
            showPicture(avatar, path);
        if (downloads)
            avatar->runAction(engine::act::fadeIn(avatarFadeSeconds));
    };
    // The callback holds the bar and the avatar's node as plain pointers, so it is tied to the
    // life of the bar.
    crosspromotion::loadImage(shown_avatar, engine::whileAlive(this, onLoaded), true,
                              config::__IMAGE_LOCAL_PATH__, downloads, avatar);
}

// Called on every tick as well as from setView, so the buttons follow the switches while the bar
// is on screen.
void LobbyBottomBarController::updatePayment() {
    ui::setVisible(this, "add_coin_button", isStoreOpen());
    ui::setVisible(this, "doi_thuong_button", isExchangeOpen());
    ui::setVisible(this, "doi_thuong_download_payment", !isPaymentOn());
}

void LobbyBottomBarController::updateMiniGameBoard() {
    constexpr std::pair<const char*, const GameType*> arms[] = {
        {"bau_cua_arm", &GameType::__BAU_CUA__},
        {"tai_xiu_arm", &GameType::__TAI_XIU__},
        {"mini_poker_arm", &GameType::__MINI_POKER__}};
    bool anyActive = false;
    // The loop does not stop at the first active game, because each arm needs its visibility set.
    // The notice for an empty board shows only when none is active.
    for (const auto& [key, game] : arms) {
        const bool active = isMiniGameActive(game->id);
        ui::setVisible(this, key, active);
        anyActive = anyActive || active;
    }
    ui::setVisible(this, "no_mini_games", !anyActive);
}
