#include "app/app_configuration.h"

#include "app/app_string.h"
#include "app/json_reader.h"
#include "platform/device/desktop_services.h"
#include "platform/engine/core/log.h"
#include "platform/engine/files/files.h"

namespace app_configuration {
namespace {

constexpr const char* localFile = "setup.json";

void applyDeployment(const Deployment& deployment) {
    __HOST__ = deployment.host;
    __SOCKET_PORT_TCP__ = deployment.port;
    __PACKAGE_NAME__ = deployment.packageName;
    __CONFIG_URL__ = deployment.configUrl;
    __RULE_URL__ = deployment.rulesUrl;
    __REGULATION_URL__ = deployment.termsUrl;
    __REGULATION_EXCHANGE__ = deployment.exchangeRulesUrl;
    __UPLOAD_URI__ = deployment.uploadUrl;
    __UPLOAD_GAME__ = deployment.uploadGame;
    __PICTURES_FOLDER__ = deployment.picturesFolder;
    __URL_CARD_RECHARGE__ = deployment.rechargeUrl;
    __PRIVACY_POLICY_LINK__ = deployment.privacyUrl;
    __SECRET_KEY__ = deployment.uploadSecret;
    __PAYMENT_CLIENT_KEY__ = deployment.paymentSecret;
    __PURCHASE_KEY__ = deployment.purchaseSecret;
    __LAYOUT_KEY__ = deployment.layoutKey;
}

void applyDefaults() {
    __GET_CONFIG_HTTP__ = true;
    __LIST_ACTIVE_ID_GAME_CLIENT__ = {0, 2, 3, 4, 5, 6, 7, 8, 11, 12, 16, 23, 19};
    __LIST_ACTIVE_GAME_VIEW__ = {0, 2, 3, 4, 5, 6, 7, 8, 11, 12, 16};
    __LIST_ACTIVE_MINI_GAME__ = {12, 16, 23, 19};
    __AUTO_BET_BACAY__ = false;
    __PLAY_MINI_TAI_XIU__ = true;
    __USE_PAYMENT__ = __PAYMENT_PERMISSION__ = false;
    __VERSION_CODE__ = "04/04/2018";
    __VERSION_NAME__ = "1.0";
    __ZONE_GAME__ = "Quil5MorvZone";
    __PARTNER_ID__ = 60;
    __OPEN_IAP__ = __OPEN_RECHARGE__ = __OPEN_EXCHANGE__ = 0;
}

void applyLocal(const JsonReader& local) {
    local.read("config_url", __CONFIG_URL__);
    local.read("pakage_name", __PACKAGE_NAME__);
    local.read("version_code", __VERSION_CODE__);
    local.read("version_name", __VERSION_NAME__);
    local.read("host", __HOST__);
    local.read("port", __SOCKET_PORT_TCP__);
    local.read("zone", __ZONE_GAME__);
    local.read("partner", __PARTNER_ID__);
    local.read("upload_game", __UPLOAD_GAME__);
    local.read("pictures_folder", __PICTURES_FOLDER__);
    if (local.readSwitch("get_config", __GET_CONFIG_HTTP__))
        engine::log::debug("get config http : {}", __GET_CONFIG_HTTP__);
    if (local.readSwitch("payment", __USE_PAYMENT__))
        __PAYMENT_PERMISSION__ = __USE_PAYMENT__;
    local.read("open_iap", __OPEN_IAP__);
    local.read("open_recharge", __OPEN_RECHARGE__);
    local.read("open_exchange", __OPEN_EXCHANGE__);
    local.readSwitch("use_payment_webview", __USE_PAYMENT_WEBVIEW__);
    local.read("list_active_id_game_client", __LIST_ACTIVE_ID_GAME_CLIENT__);
    local.read("list_active_game_view", __LIST_ACTIVE_GAME_VIEW__);
    local.read("list_active_mini_game", __LIST_ACTIVE_MINI_GAME__);
}

} // namespace

void setup() {
    __TITLE__ = app_string::getValueMap("config/strings.plist").at("TITLE").asString();
    applyDeployment(Deployment::fromEnvironment());
    applyDefaults();
    loadLocal();
    device::setPackageName(__PACKAGE_NAME__);
}

void loadLocal() {
    const auto text = engine::files::read(localFile);
    if (!text)
        return;
    engine::log::debug("has file");
    if (const auto local = JsonReader::parse(*text, localFile))
        applyLocal(*local);
    else
        engine::log::warning("{} is no JSON object", localFile);
}

} // namespace app_configuration
