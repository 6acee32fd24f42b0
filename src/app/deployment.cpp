#include "app/deployment.h"

#include "platform/engine/core/log.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace {

std::string variable(const char* name, std::string fallback = {}) {
    const char* value = std::getenv(name);
    return value && *value ? value : std::move(fallback);
}

int portVariable(const char* name, int fallback) {
    const auto text = variable(name, std::to_string(fallback));
    const char* end = text.data() + text.size();
    std::uint16_t port = 0;
    if (std::from_chars(text.data(), end, port).ptr == end && port != 0)
        return port;
    engine::log::warning("{} is no port number: {}", name, text);
    return fallback;
}

} // namespace

Deployment Deployment::fromEnvironment() {
    auto web = variable("KAVREL5_WEB_URL", "http://127.0.0.1:9980");
    if (web.ends_with('/'))
        web.pop_back();
    return {
        .host = variable("KAVREL5_HOST", "127.0.0.1"),
        .port = portVariable("KAVREL5_PORT", defaultPort),
        .packageName = variable("KAVREL5_PACKAGE_NAME", "vn.kavrel5.client"),
        .configUrl = variable("KAVREL5_CONFIG_URL", web + "/config"),
        .rulesUrl = variable("KAVREL5_RULES_URL", web + "/rules"),
        .termsUrl = variable("KAVREL5_TERMS_URL", web + "/terms"),
        .exchangeRulesUrl = variable("KAVREL5_EXCHANGE_RULES_URL", web + "/exchange-rules"),
        .uploadUrl = variable("KAVREL5_UPLOAD_URL", web + "/upload"),
        .rechargeUrl = variable("KAVREL5_RECHARGE_URL", web + "/recharge"),
        .privacyUrl = variable("KAVREL5_PRIVACY_URL", web + "/privacy"),
        .adsUrl = variable("KAVREL5_ADS_URL", web),
        .adsConfigUrl = variable("KAVREL5_ADS_CONFIG_URL", web + "/ads/config"),
        .uploadGame = variable("KAVREL5_UPLOAD_GAME", "kavrel5"),
        .picturesFolder = variable("KAVREL5_PICTURES"),
        .uploadSecret = variable("KAVREL5_UPLOAD_SECRET"),
        .paymentSecret = variable("KAVREL5_PAYMENT_SECRET"),
        .adsSecret = variable("KAVREL5_ADS_SECRET"),
        .purchaseSecret = variable("KAVREL5_PURCHASE_SECRET"),
        .layoutKey = variable("KAVREL5_LAYOUT_KEY", defaultLayoutKey),
    };
}
