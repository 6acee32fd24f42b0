/*
 * Spreads one reply about the player over the user cache, the configuration and the card table,
 * all of which are shared globals. Most fields are simply overwritten. The links and the free
 * chips take their present value into account, and the card table is emptied and rebuilt.
 */
#include "app/app_configuration.h"
#include "app/app_function.h"
#include "app/app_info.h"
#include "app/user_cache.h"
#include "net/connection_object.h"
#include "net/extparamskey.h"
#include "net/remote_documents.h"

#include <algorithm>

namespace config = app_configuration;
namespace key = extparamskey;

namespace {

void readPlayer(const connection_object& reply) {
    auto& user = *game_model::__user_cache__;
    user.nick_name = *reply.getString(key::__NICK_NAME__);
    user.avatar = *reply.getString(key::__AVATAR__);
    user.money = reply.getMoney(key::__MONEY__);
    user.vip_level = reply.getInt(key::__VIP_LEVEL__);
    // A zero leaves the cached amount as it was, unlike `money`, which is overwritten with
    // whatever arrives.
    if (const auto chips = reply.getMoney(key::__FREE_CHIP_MONEY__); chips != 0)
        user.free_chip_money = chips;
    user.is_vip = reply.getInt(key::__IS_VIP__) == 1;
    user.phone = *reply.getString(key::__PHONE__);
}

void readLink(const connection_object& reply, const std::string& name, std::string& link) {
    // The present link is handed over as the fallback.
    link = reply.textOr(name, link);
}

void readPaymentSwitches(const connection_object& reply) {
    // The platform decides which field of the reply switches payment, and on any other platform
    // the switch keeps its value. Only 1 turns it on, so a 2 reads as off.
    const int platform = config::__APP_TYPE__;
    if (platform == config::__APP_TYPE_ANDROID__ || platform == config::__APP_TYPE_WINDOWSPHONE__)
        config::__USE_PAYMENT__ = reply.getInt(key::__OPEN_MONEY__) == 1;
    else if (platform == config::__APP_TYPE_IOS__)
        config::__USE_PAYMENT__ = reply.getInt(key::__APP_STORE_OPEN__) == 1;
    config::__OPEN_IAP__ = reply.getInt(key::__OPEN_IAP__);
    config::__OPEN_RECHARGE__ = reply.getInt(key::__OPEN_RECHARGE__);
    config::__OPEN_EXCHANGE__ = reply.getInt(key::__OPEN_EXCHANGE__);
}

void readCardTypes(const connection_object& reply) {
    std::vector<std::string> types;
    std::vector<std::string> values;
    app_function::split(*reply.getString(key::__CARD_TYPES__), ',', types);
    app_function::split(*reply.getString(key::__CARD_VALUE__), ',', values);

    app_info::_card_type_to_values.clear();
    // Types and values are paired by position, and the shorter list sets the end: three types with
    // two values give two entries, and the third type is dropped.
    for (size_t i = 0; i < std::min(types.size(), values.size()); ++i)
        app_info::_card_type_to_values.emplace(types[i], values[i]);
}

} // namespace

void connection_controller::on_user_info(const connection_object& reply) {
    readPlayer(reply);
    readLink(reply, key::__LINK_CONTROL_PAYMENT__, config::__GAME_LINK_CONTROL_PAYMENT__);
    readLink(reply, key::__LINK_EVENT__, config::__GAME_LINK_EVENT__);
    readLink(reply, key::__LINK_VIP_POLICY__, config::__GAME_LINK_VIP__);
    readPaymentSwitches(reply);
    readCardTypes(reply);
}
