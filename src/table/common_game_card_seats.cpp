// What every table does with the replies about its seats, around the table's own handlers.

#include "table/common_game_card_controller.h"

#include "app/navigation.h"
#include "app/user_cache.h"
#include "net/requests.h"
#include "ui/view.h"

#include <algorithm>

namespace key = extparamskey;
using Type = connection_data_wrapper::type;

namespace {

/// A key that the server sends as text or as a number, as text; empty when it is missing or something else.
std::optional<std::string> textOrNumber(const connection_object& object, const std::string& name) {
    const auto& entries = object.entries();
    const auto entry = std::ranges::find(entries, name, &connection_object::Entry::key);
    if (entry == entries.end())
        return std::nullopt;
    switch (entry->value.getType()) {
    case Type::__STRING__:
        return *entry->value.as<std::string>();
    case Type::__INT__:
    case Type::__LONG__:
    case Type::__SHORT__:
    case Type::__BYTE__:
        return std::to_string(object.getLong(name));
    default:
        return std::nullopt;
    }
}

/// The local player as the server knows it, from the "player_info" of "table_info".
void cacheLocalUser(const connection_object& info) {
    game_model::UserCache& user = *game_model::__user_cache__;
    user.nick_name = *info.getString(key::__NICK_NAME__);
    // Some servers name the picture "avatar".
    const bool plainAvatar = !info.containsKey(key::__AVATAR_IMG__) && info.containsKey(key::__AVATAR__);
    user.avatar = *info.getString(plainAvatar ? key::__AVATAR__ : key::__AVATAR_IMG__);
    user.is_vip = info.getInt(key::__IS_VIP__) == 1;
    if (auto id = textOrNumber(info, key::__USER_ID__))
        user.user_id = std::move(*id);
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

void CommonGameCardController::seatsChanged(const SeatState& seats, const SeatChange& change) {
    if (change.command != cmd::__TABLE_INFO__ && change.command != cmd::__GET_TABLE_INFO__ &&
        !change.userSeated && !change.userLeft)
        return;
    // Only while the player watches.
    if (engine::Node* viewing = ui::findOptional(this, "viewing"))
        viewing->setVisible(!seats.seated());
}
