// The results that the root screen announces wherever the player is.

#include "app/analytics.h"
#include "app/app_configuration.h"
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/facebook_bridge.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/scene/node.h"
#include "shell/root_view_controller.h"

#include <fmt/core.h>

namespace act = engine::act;
namespace key = extparamskey;

namespace {

/// Long enough for the floating board to have shown its dice.
constexpr float taiXiuNoticeDelay = 4;
constexpr float taiXiuNoticeSeconds = 3;

struct CardProvider {
    int choice;
    const char* event;
    const char* name;
};

constexpr CardProvider cardProviders[] = {
    {1, "RECHARGE_CARD_VIETTEL", "VIETTEL"},
    {2, "RECHARGE_CARD_VINA_PHONE", "VINA_PHONE"},
    {3, "RECHARGE_CARD_MOBI_PHONE", "MOBIPHONE"},
    {4, "RECHARGE_CARD_VTC", "VTC"},
    {5, "RECHARGE_CARD_FPT", "FPT"},
    {6, "RECHARGE_CARD_HOPE", "HOPE"},
};

std::string taiXiuNotice(const connection_object& result) {
    const auto text = [](const char* name) { return app_string::text("config/taixiu.plist", name); };
    std::string notice = text(result.getInt(key::__T__) != 0 ? "VE_TAI" : "VE_XIU") + ".";
    const auto addLine = [&](const char* name, std::int64_t amount) {
        if (amount != 0)
            notice += fmt::format("\n{} {}", text(name), amount);
    };
    addLine("YOU_LOSE", result.getLong(key::__ML__));
    addLine("YOU_DRAW", result.getLong(key::__MR__));
    addLine("YOU_WON", result.getLong(key::__MW__));
    return notice;
}

void reportRecharge(std::int64_t amount) {
    for (const auto& provider : cardProviders) {
        if (provider.choice != app_configuration::__NAP_CARD_CHOICE__)
            continue;
        AppsFlyerManager::trackingEventJNI(provider.event);
        FacebookBridge::log_payment_success(static_cast<int>(amount), provider.name);
    }
}

std::string rechargeReceipt(std::int64_t amount, const game_model::UserCache& user) {
    const auto text = [](const char* name) { return app_string::text("config/payment.plist", name); };
    return fmt::format("{} {}{}$ {} {}$.", text("SUCCESS"),
                       text(user.is_vip ? "SUCCESS_VIP" : "SUCCESS_NORMAL"), app_utils::getSplitMoney(amount),
                       text("REMAIN"), app_utils::getSplitMoney(user.money));
}

} // namespace

void RootViewController::on_minigame_taixiu_finish_match(const connection_object& result) {
    game_model::__user_cache__->money = result.getLong(key::__M__);
    const auto announce = [notice = taiXiuNotice(result)] { navigation::toast(notice, taiXiuNoticeSeconds); };
    getView()->runAction(act::sequence({act::delay(taiXiuNoticeDelay), act::call(announce)}));
}

void RootViewController::on_recharge_card(const connection_object& result) {
    if (!result.getBool(key::__IS_SUCCESS__))
        return navigation::openMessage(this, *result.getString(key::__REASON__));

    const auto amount = result.getLong(key::__MONEY_RECHARGE__);
    reportRecharge(amount);
    auto& user = *game_model::__user_cache__;
    user.money = result.getLong(key::__NEW_MONEY__);
    user.is_vip = result.intOr(key::__IS_VIP__, 0) == 1;
    navigation::openMessage(this, rechargeReceipt(amount, user));
}
