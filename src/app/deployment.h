#pragma once

#include <string>

/// What differs from one installation to the next. Each value comes from the environment variable named
/// beside it; the defaults lead to the practice server on this machine. "setup.json" overrides some of them
/// in turn.
struct Deployment {
    static constexpr int defaultPort = 9933;
    static constexpr const char* defaultLayoutKey = "WjjpEmfr0777";

    static Deployment fromEnvironment();

    std::string host;        ///< KAVREL5_HOST
    int port = defaultPort;  ///< KAVREL5_PORT
    std::string packageName; ///< KAVREL5_PACKAGE_NAME

    // Unless given one by one, the addresses are paths under KAVREL5_WEB_URL.
    std::string configUrl;        ///< KAVREL5_CONFIG_URL
    std::string rulesUrl;         ///< KAVREL5_RULES_URL
    std::string termsUrl;         ///< KAVREL5_TERMS_URL
    std::string exchangeRulesUrl; ///< KAVREL5_EXCHANGE_RULES_URL
    std::string uploadUrl;        ///< KAVREL5_UPLOAD_URL
    std::string rechargeUrl;      ///< KAVREL5_RECHARGE_URL
    std::string privacyUrl;       ///< KAVREL5_PRIVACY_URL
    std::string adsUrl;           ///< KAVREL5_ADS_URL
    std::string adsConfigUrl;     ///< KAVREL5_ADS_CONFIG_URL
    /// The game that the avatar upload names, and signs.
    std::string uploadGame; ///< KAVREL5_UPLOAD_GAME
    /// Where the picture chooser looks; empty for the desktop's pictures folder.
    std::string picturesFolder; ///< KAVREL5_PICTURES

    // The signing secrets have no default, and are never shown or logged.
    std::string uploadSecret;  ///< KAVREL5_UPLOAD_SECRET
    std::string paymentSecret; ///< KAVREL5_PAYMENT_SECRET
    std::string adsSecret;     ///< KAVREL5_ADS_SECRET
    /// Signs the receipts of the desktop's in-app purchases.
    std::string purchaseSecret; ///< KAVREL5_PURCHASE_SECRET

    std::string layoutKey; ///< KAVREL5_LAYOUT_KEY
};
