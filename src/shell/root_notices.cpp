// The results that the root screen announces wherever the player is.

#include "app/app_configuration.h"
#include "app/app_string.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "net/extparamskey.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/scene/node.h"
#include "services/payment/recharge.h"
#include "shell/root_view_controller.h"

#include <fmt/core.h>

namespace act = engine::act;
namespace key = extparamskey;

namespace {

/// Long enough for the floating board to have shown its dice.
constexpr float taiXiuNoticeDelay = 4;
constexpr float taiXiuNoticeSeconds = 3;

std::string taiXiuNotice(const connection_object& result) {
    const auto text = [](const char* name) { return app_string::text("config/taixiu.plist", name); };
    std::string notice = text(result.getInt(key::__T__) != 0 ? "VE_TAI" : "VE_XIU") + ".";
    const auto addLine = [&](const char* name, std::int64_t amount) {
        if (amount != 0)
            notice += fmt::format("\n{} {}", text(name), amount);
    };
    addLine("YOU_LOSE", result.getMoney(key::__ML__));
    addLine("YOU_DRAW", result.getMoney(key::__MR__));
    addLine("YOU_WON", result.getMoney(key::__MW__));
    return notice;
}

} // namespace

void RootViewController::on_minigame_taixiu_finish_match(const connection_object& result) {
    game_model::__user_cache__->money = result.getMoney(key::__M__);
    const auto announce = [notice = taiXiuNotice(result)] { navigation::toast(notice, taiXiuNoticeSeconds); };
    getView()->runAction(act::sequence({act::delay(taiXiuNoticeDelay), act::call(announce)}));
}

void RootViewController::on_recharge_card(const connection_object& result) {
    // Whichever screen asked, the last card chosen in the store or a mail is the one credited.
    if (result.boolOr(key::__IS_SUCCESS__, false))
        services::payment::reportRecharge(app_configuration::__NAP_CARD_CHOICE__,
                                          result.getMoney(key::__MONEY_RECHARGE__));
    using services::payment::Teller;
    services::payment::tellRechargeResult(this, Teller::root, services::payment::takeRechargeResult(result));
}
