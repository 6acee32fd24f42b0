/*
 * Fills the older profile layout from the statistics reply for one account. The account name is
 * stored during setup and used for the request once the controller is linked; the reply then
 * writes the coins and the number and rebuilds one page per game. The other buttons open further
 * screens, and a changed picture is both reported to the server and shown at once.
 */
#include "services/profile/user_info_controller.h"

#include "app/app_utils.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "net/requests.h"
#include "platform/engine/scene/node.h"
#include "screens/core/change_user_password_controller.h"
#include "services/popup.h"
#include "services/profile/avatar_change.h"
#include "services/profile/profile_rows.h"
#include "services/profile/trade_history_controller.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace key = extparamskey;
namespace profile = services::profile;

UserInfoController* UserInfoController::create(const std::string& accountName, const std::string& displayName,
                                               bool editable) {
    return engine::createAndInit<UserInfoController>(accountName, displayName, editable);
}

bool UserInfoController::init(const std::string& accountName, const std::string& displayName, bool editable) {
    // Kept for onLinked, which names this account in its request; the display name goes no further
    // than the label.
    account_name = accountName;
    setView(ui::load("xml/user_info.xml"));
    services::popIn(this);
    ui::onTap(this, "exit", &UserInfoController::on_exit);
    ui::onTap(this, "touch_mail", &UserInfoController::on_mail);
    ui::onTap(this, "touch_ranking", &UserInfoController::on_ranking);
    ui::onTap(this, "touch_trade_history", &UserInfoController::on_trade_history);
    ui::onTap(this, "touch_password", &UserInfoController::on_password);
    command_handlers.add(cmd::__GET_USER_STATISTIC__, this, &UserInfoController::on_get_user_statistic);
    ui::setVisible(this, "setting_ava", editable);
    // The variable declared in the condition is also in scope in the else branch. Without editing,
    // the container takes no touches and the change handler is never registered.
    if (auto* avatar = ui::find<CustomUILayout>(this, "avatar_container"); !editable)
        avatar->setTouchEnabled(false);
    else
        ui::onTap(this, "change_avatar", &UserInfoController::on_change_avatar);
    ui::setFittedText(this, "user_name", displayName);
    ui::find(this, "game_info_container")->removeAllChildren();
    return true;
}

void UserInfoController::onLinked() {
    ListeningController::onLinked();
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_USER_STATISTIC__, {{key::__USER_NAME__, account_name}});
}

void UserInfoController::loadAvatar(const std::string& address) {
    profile::loadAvatarInto(ui::find<CustomUIImageView>(this, "avatar"), address, game_model::defaultAvatar);
}

void UserInfoController::on_exit() {
    ui::close(this);
}

// Asks for the admin's and the player's messages before the mail screen opens. The second request
// names the logged-in player from the cache, not the account on show.
void UserInfoController::on_mail() {
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_ADMIN_MESSAGE__);
    net::sendToZone(this, cmd::__LOBBY__, cmd::__GET_USER_MESSAGE__,
                    {{key::__USER_NAME__, game_model::__user_cache__->nick_name}});
    navigation::openClassicMail(this, false);
}

void UserInfoController::on_ranking() {
    navigation::openRanking(this);
}

void UserInfoController::on_trade_history() {
    ui::openPopup(this, TradeHistoryController::create());
}

void UserInfoController::on_password() {
    ui::openPopup(this, engine::createAndInit<ChangeUserPasswordController>());
}

void UserInfoController::on_change_avatar() {
    // Gets the new picture's address. The server is told first, and the picture is then loaded
    // here without waiting for its reply.
    profile::changeAvatar(this, [this](const std::string& url) {
        net::sendToZone(this, cmd::__LOBBY__, cmd::__CHANGE_AVATAR__, {{key::__AVATAR__, url}});
        loadAvatar(url);
    });
}

// The coins and the number are written only if the reply has them; otherwise the labels keep their
// text. The pages are always rebuilt, so a reply without statistics leaves none.
void UserInfoController::on_get_user_statistic(const connection_object& reply) {
    if (reply.containsKey("money"))
        ui::setText(this, "user_money", app_utils::checkDisplayMoney(reply.getMoney("money")));
    if (reply.containsKey("user_id"))
        ui::setText(this, "user_id", "(ID " + std::to_string(reply.getLong("user_id")) + " )");
    engine::Node* pages = ui::find(this, "game_info_container");
    // Without this, a second reply would append its pages to those of the first.
    pages->removeAllChildren();
    for (const connection_object& record : profile::keptStatistics(reply)) {
        engine::Node* page = ui::buildCopy(this, "game_info_item");
        pages->addChild(page);
        profile::showStatistic(page, record);
    }
    ui::refresh();
}
