/*
 * Carries a card recharge from the player's input to its result: the code and the serial are
 * checked and sent to the lobby, and the reply becomes a cached balance, a VIP flag and a sentence
 * for the player. A fixed table of issuers, searched by number, also decides what a credited card
 * reports to analytics. Showing a result is a separate step, which remembers the last message of
 * each teller.
 */
#include "services/payment/recharge.h"

#include "app/analytics.h"
#include "app/app_configuration.h"
#include "app/app_function.h"
#include "app/app_string.h"
#include "app/app_utils.h"
#include "app/facebook_bridge.h"
#include "app/navigation.h"
#include "app/user_cache.h"
#include "net/requests.h"
#include "ui/view.h"
#include "web/md5.h"
#include "web/requests.h"

#include <array>
#include <charconv>
#include <fmt/core.h>

namespace key = extparamskey;

namespace services::payment {
namespace {

constexpr const char* texts = "config/payment.plist";
constexpr float toastSeconds = 2;

// Lookups compare the type and not the position, so the rows may stand in any order. A missing
// text is an empty string and not null, which lets `reportRecharge` test the first character
// without a null check.
constexpr CardProvider providers[] = {
    {viettel, "Viettel", "card_viettel", "viettel", "RECHARGE_CARD_VIETTEL", "VIETTEL", "card_viettel.png",
     "Viettel"},
    {vinaphone, "Vinaphone", "card_vina", "vinaphone", "RECHARGE_CARD_VINA_PHONE", "VINA_PHONE",
     "card_vinaphone.png", "Vinaphone"},
    {mobifone, "Mobifone", "card_mobi", "mobifone", "RECHARGE_CARD_MOBI_PHONE", "MOBIPHONE",
     "card_mobifone.png", "Mobifone"},
    {vtc, "VCoin", "", "", "RECHARGE_CARD_VTC", "VTC", "", ""},
    {fpt, "FPT", "", "", "RECHARGE_CARD_FPT", "FPT", "", ""},
    {hopePay, "Hope Pay", "card_hope", "hope_pay", "RECHARGE_CARD_HOPE", "HOPE", "card_hopepay.png",
     "Hope Pay"},
    {giftCode, "", "card_gift_code", "gift_code", "", "", "card_giftcode.png", "Gift code"},
};

std::string text(const char* name) {
    return app_string::text(texts, name);
}

} // namespace

std::int64_t amountIn(const std::string& text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first != last && *first == ' ')
        ++first;
    // Parsing stops at the first character that is no digit, and a failure or an overflow leaves
    // `value` at 0, so the result needs no check. "  50000 VND" gives 50000, "12,500" gives 12,
    // and "abc" or an empty text gives 0.
    std::from_chars(first, last, value);
    return value;
}

const CardProvider* cardProvider(int type) {
    for (const CardProvider& provider : providers) {
        if (provider.type == type)
            return &provider;
    }
    return nullptr;
}

bool askRecharge(Observer* sender, std::string code, std::string serial, int cardType,
                 std::optional<int> messageId) {
    app_function::trim(code);
    app_function::trim(serial);
    // The code is tested first, so when both texts are empty the player is told only about the
    // code.
    if (code.empty()) {
        navigation::toast(text("EMPTY_CARD_CODE"), toastSeconds);
        return false;
    }
    if (serial.empty()) {
        navigation::toast(text("EMPTY_SERIAL"), toastSeconds);
        return false;
    }
    connection_object params{{key::__CARD_CODE__, code},
                             {key::__CARD_SERIAL__, serial},
                             {key::__REF_CODE__, app_configuration::__REF_CODE__},
                             {key::__CARD_TYPE__, cardType}};
    // Tests whether there is an id and not its value, so an id of 0 is sent too.
    if (messageId)
        params.putInt(key::__MESSAGE_ID__, *messageId);
    net::sendToZone(sender, cmd::__LOBBY__, cmd::__RECHARGE_CARD__, params);
    navigation::toast(text("WAIT_SYSTEM_RESPONSE"), toastSeconds);
    return true;
}

std::string takeRechargeResult(const connection_object& reply) {
    // A reply without the success flag counts as refused. It leaves before the cache is touched,
    // and its text is empty when no reason came.
    if (!reply.boolOr(key::__IS_SUCCESS__, false))
        return reply.textOr(key::__REASON__, "");

    const std::int64_t amount = reply.getMoney(key::__MONEY_RECHARGE__);
    auto& user = *game_model::__user_cache__;
    // A reply without the balance leaves the one shown.
    if (reply.containsKey(key::__NEW_MONEY__))
        user.money = reply.getMoney(key::__NEW_MONEY__);
    const bool vip = reply.intOr(key::__IS_VIP__, 0) == 1;
    // Only ever set here: a reply that lacks the flag does not take VIP away from a player who has
    // it.
    if (vip)
        user.is_vip = true;
    return fmt::format("{} {}{}$ {} {}$.", text("SUCCESS"), text(vip ? "SUCCESS_VIP" : "SUCCESS_NORMAL"),
                       app_utils::getSplitMoney(amount), text("REMAIN"),
                       app_utils::getSplitMoney(user.money));
}

void tellRechargeResult(Controller* owner, Teller teller, const std::string& result) {
    // Each teller's last message, which may still show.
    static auto& told = *new std::array<engine::Weak<Controller>, static_cast<size_t>(Teller::count)>;
    // `Teller::count` gives the array its size and has no slot of its own; passing it would make
    // `at` throw.
    engine::Weak<Controller>& last = told.at(static_cast<size_t>(teller));
    // The weak reference is null once the message is gone, and the parent check skips one that
    // lives on outside the tree, so only a message still in place is closed.
    if (Controller* earlier = last.get(); earlier && earlier->getParent())
        ui::close(earlier);
    last = navigation::openMessage(owner, result);
}

void reportRecharge(int type, std::int64_t amount) {
    const CardProvider* provider = cardProvider(type);
    // An unknown number finds no provider, and a gift code has an empty event; both stop before
    // either bridge is called.
    if (!provider || !*provider->event)
        return;
    AppsFlyerManager::trackingEventJNI(provider->event);
    FacebookBridge::log_payment_success(static_cast<int>(amount), provider->paymentName);
}

std::string cardRechargeAddress(const std::string& page, const std::string& account, const std::string& key) {
    // The sign covers the raw account while the address carries the encoded one: "a b" is hashed
    // as it is but travels as "a%20b".
    return fmt::format("{}?username={}&sign={}", page, crosspromotion::percentEncoded(account),
                       md5(key + account));
}

} // namespace services::payment
