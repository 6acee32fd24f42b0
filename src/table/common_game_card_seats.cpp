// What every table does with the replies about its seats, around the table's own handlers.

#include "table/common_game_card_controller.h"

#include "app/navigation.h"
#include "app/user_cache.h"
#include "net/requests.h"
#include "table/user_id.h"
#include "ui/view.h"

namespace key = extparamskey;

namespace {

/// The local player as the server knows it, from the "player_info" of "table_info".
void cacheLocalUser(const connection_object& info) {
    game_model::UserCache& user = *game_model::__user_cache__;
    user.nick_name = *info.getString(key::__NICK_NAME__);
    // Some servers name the picture "avatar".
    const bool plainAvatar = !info.containsKey(key::__AVATAR_IMG__) && info.containsKey(key::__AVATAR__);
    user.avatar = *info.getString(plainAvatar ? key::__AVATAR__ : key::__AVATAR_IMG__);
    user.is_vip = info.getInt(key::__IS_VIP__) == 1;
    // A copy of its own, as the reply is not this table's alone.
    connection_object id = connection_object::of(info.entries());
    common_game_card::keepUserIdAsText(id);
    user.user_id = id.textOr(key::__USER_ID__, user.user_id);
}

} // namespace

void CommonGameCardController::listen(Observer*, engine::Object* data) {
    const connection_object* info = net::replyTo(data, cmd::__TABLE_INFO__);
    if (!info)
        info = net::replyTo(data, cmd::__GET_TABLE_INFO__);
    if (info && info->containsKey(key::__PLAYER_INFO__))
        cacheLocalUser(*info->getObject(key::__PLAYER_INFO__));
    seats_->begin(data);
    command_handlers.dispatch(data);
    seats_->end();
}

void CommonGameCardController::on_choose_seat(const connection_object& reply) {
    if (reply.getInt(key::__CAN_SEAT__) == 1)
        net::sendToRoom(this, cmd::__GAME__, cmd::__PLAYER_SEAT__,
                        {{key::__SEAT__, reply.getInt(key::__SEAT__)}});
    else
        navigation::toast(*reply.getString(key::__DES__));
}

void CommonGameCardController::setView(engine::Node* view) {
    CommonPointController::setView(view);
    if (view)
        showWatching();
}

void CommonGameCardController::seatsChanged(const SeatState&, const SeatChange& change) {
    if (change.tableDescribed || change.userSeated || change.userLeft)
        showWatching();
}

void CommonGameCardController::showWatching() {
    // Only while the player watches.
    if (engine::Node* viewing = ui::findOptional(this, "viewing"))
        viewing->setVisible(!seated());
}
