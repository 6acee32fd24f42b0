/*
 * Fetches the remote configuration and the texts shown to players, and stores them in the
 * application's globals. `fetchDocuments` starts the requests, and the `on_get_` functions handle
 * each answer separately. Server settings are written under the connector lock, because the
 * request thread reads them to connect and log in. A failed fetch leaves the stored settings and
 * texts as they were.
 */
#include "net/remote_documents.h"

#include "app/app_configuration.h"
#include "app/app_info.h"
#include "app/game_type.h"
#include "app/json_reader.h"
#include "net/app_connector.h"
#include "platform/engine/core/base64.h"
#include "platform/engine/core/log.h"
#include "web/requests.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace config = app_configuration;

namespace {

// A host of fewer characters than this counts as missing, and the backup server is used.
constexpr size_t shortestHost = 2;

bool holdsText(const JsonReader& document, std::string_view key) {
    return engine::valueAt(document.members(), key).type() == engine::Value::Type::String;
}

/// A boolean, or a text that is true only when it says so.
void readFlag(const JsonReader& document, std::string_view key, bool& flag) {
    if (!holdsText(document, key)) {
        document.read(key, flag);
        return;
    }
    std::string text;
    document.read(key, text);
    // Takes an unsigned char because `std::tolower` is undefined for negative values. The lengths
    // must match too: "TRUE" is true, while " true" and "1" are false.
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    flag = std::ranges::equal(text, std::string_view("true"), sameLetter);
}

/// An integer, or the number that a text starts with.
void readPort(const JsonReader& document, std::string_view key, int& port) {
    if (!holdsText(document, key)) {
        document.read(key, port);
        return;
    }
    std::string text;
    document.read(key, text);
    // `std::from_chars` accepts neither leading blanks nor a plus sign. " +443x" becomes "443x"
    // and gives 443.
    text.erase(0, text.find_first_not_of(" \t+"));
    // `std::from_chars` leaves its target alone when it finds no number, so "abc" gives 0 and not
    // the earlier port.
    port = 0;
    std::from_chars(text.data(), text.data() + text.size(), port);
}

void readServer(const JsonReader& document) {
    // Held to the end, so that a connect request cannot copy the host of one server with the port
    // of another.
    const auto guard = AppConnectorBuilder::getInstance()->lock();
    document.read("server_primary_host", config::__HOST__);
    document.read("zone", config::__ZONE_GAME__);
    readPort(document, "server_primary_port", config::__SOCKET_PORT_TCP__);
    if (config::__HOST__.size() < shortestHost) {
        document.read("server_backup_host", config::__HOST__);
        readPort(document, "server_backup_port", config::__SOCKET_PORT_TCP__);
    }
}

void readPayment(const JsonReader& document) {
    document.read("url_card_api", config::__URL_CARD_RECHARGE__);
    document.readSwitch("card_payment_webview", config::__USE_PAYMENT_WEBVIEW__);
    // Servers use both spellings.
    readFlag(document, "payment_permission", config::__PAYMENT_PERMISSION__);
    // Read last, so this spelling decides when a document has both.
    readFlag(document, "payment_permision", config::__PAYMENT_PERMISSION__);
}

// Text that cannot be decoded becomes an empty string, and the warning names it by `what`.
std::string decoded(const std::string& text, std::string_view what) {
    auto bytes = engine::base64::decode(text);
    if (!bytes)
        engine::log::warning("The text of {} is not Base64", what);
    return bytes.value_or("");
}

} // namespace

namespace connection_controller {

void fetchDocuments(std::function<void()> onMaintenance) {
    constexpr bool immediately = true;
    if (config::__GET_CONFIG_HTTP__) {
        const auto onConfig = [onMaintenance = std::move(onMaintenance)](bool ok, const std::string& body) {
            // The callback is called just when the document announces maintenance; a failed fetch
            // does not trigger it.
            if (on_get_config(ok, body))
                onMaintenance();
        };
        crosspromotion::get(config::__CONFIG_URL__, onConfig, immediately);
    }
    crosspromotion::get(config::__RULE_URL__, on_get_rules, immediately);
    crosspromotion::get(config::__REGULATION_URL__, on_get_regulation, immediately);
    crosspromotion::get(config::__REGULATION_EXCHANGE__, on_get_regulation_exchange, immediately);
}

// Returns whether the servers are under maintenance, not whether the document could be read.
bool on_get_config(bool ok, const std::string& body) {
    // Set before the result is looked at, so it says that the attempt is over even if it failed.
    config::__CONFIG_LOADED__ = true;
    const auto document = ok ? JsonReader::parse(body, "the remote configuration") : std::nullopt;
    if (!document)
        return false;

    readServer(*document);
    readPayment(*document);
    // An empty address does not replace the present one.
    if (std::string address; document->read("upload_avatar", address) && !address.empty())
        config::__UPLOAD_URI__ = address;

    bool maintenance = false;
    readFlag(*document, "maintainance", maintenance);
    return maintenance;
}

void on_get_rules(bool ok, const std::string& body) {
    const auto document = ok ? JsonReader::parse(body, "the game rules") : std::nullopt;
    if (!document)
        return;
    for (const auto* game : game_model::GameType::allTypes()) {
        // Declared inside the loop, so one game's text cannot carry over to the next.
        std::string encoded;
        document->read(game->code, encoded);
        app_info::__RULES__.emplace(game->id, decoded(encoded, game->code));
    }
}

void on_get_regulation(bool ok, const std::string& body) {
    // The whole body is one Base64 text, unlike the rules, which are JSON with an encoded text for
    // each game.
    if (ok)
        app_info::__REGULATION__ = decoded(body, "the terms");
}

void on_get_regulation_exchange(bool ok, const std::string& body) {
    // This text is stored as it arrives, without decoding.
    if (ok)
        app_info::__REGULATION_EXCHANGE__ = body;
}

} // namespace connection_controller
