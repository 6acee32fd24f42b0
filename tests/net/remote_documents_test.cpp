/*
 * Passes JSON texts and value maps straight to the connection handlers and checks what they leave
 * in the globals of app_configuration, app_info and the user cache. No connection takes part. The
 * globals outlast a call, so a test sets beforehand whatever it expects to be kept.
 */
#include "net/remote_documents.h"

#include "app/app_configuration.h"
#include "app/app_info.h"
#include "app/game_type.h"
#include "app/user_cache.h"
#include "net/connection_object.h"
#include "support/base/log_watch.h"

#include <gtest/gtest.h>

namespace {

namespace config = app_configuration;
using namespace connection_controller;

TEST(RemoteConfiguration, ChoosesTheServer) {
    // A document comes with the host and port that it must leave. An empty or non-text primary
    // host gives way to the backup, and without a backup to the client's own. A port given as text
    // is read up to its first non-digit: "2x" gives 2 and "x" gives 0, while a list leaves 9.
    const std::tuple<const char*, const char*, int> cases[] = {
        {R"({"server_primary_host": "a.vn", "server_primary_port": 1, "server_backup_host": "b.vn"})", "a.vn",
         1},
        {R"({"server_primary_host": "", "server_backup_host": "b.vn", "server_backup_port": "2x"})", "b.vn",
         2},
        {R"({"server_primary_port": "x"})", "own.vn", 0},
        {R"({"server_primary_host": 5, "server_primary_port": [1]})", "own.vn", 9},
        {"<html>", "own.vn", 9},
    };
    test::expectWarning("server_primary_host");
    test::expectWarning("server_primary_port");
    for (const auto& [document, host, port] : cases) {
        config::__HOST__ = "own.vn";
        config::__SOCKET_PORT_TCP__ = 9;
        EXPECT_FALSE(on_get_config(true, document));
        EXPECT_EQ(config::__HOST__, host) << document;
        EXPECT_EQ(config::__SOCKET_PORT_TCP__, port) << document;
    }
}

TEST(RemoteConfiguration, ReadsItsSwitches) {
    test::expectWarning("maintainance");
    // The result is the maintenance switch. The number 1 is warned about and counts as off, yet
    // the text "True" turns payment on.
    EXPECT_FALSE(
        on_get_config(true, R"({"maintainance": 1, "payment_permission": "True", "upload_avatar": "u"})"));
    EXPECT_TRUE(config::__PAYMENT_PERMISSION__);

    // With both spellings of the payment key present, "no" prevails over true. The empty upload
    // address leaves "u" from the call before.
    EXPECT_TRUE(on_get_config(true, R"({"maintainance": true, "payment_permision": "no", "upload_avatar": "",
                                        "payment_permission": true, "card_payment_webview": "true"})"));
    EXPECT_FALSE(config::__PAYMENT_PERMISSION__);
    EXPECT_FALSE(config::__USE_PAYMENT_WEBVIEW__);
    EXPECT_EQ(config::__UPLOAD_URI__, "u");
}

TEST(GameRules, EveryGameGetsAText) {
    on_get_rules(true, "<html>");
    EXPECT_TRUE(app_info::__RULES__.empty());

    test::expectWarning("sam");
    on_get_rules(true, R"({"tlmn_xh": "THXhuq10", "sam": 3})");
    // A type whose text is absent or, like the 3 for "sam", of the wrong kind still gets an entry,
    // an empty one.
    EXPECT_EQ(app_info::__RULES__.size(), game_model::GameType::allTypes().size());
    for (const auto& [id, rules] : app_info::__RULES__)
        EXPECT_EQ(rules, id == game_model::GameType::__TIEN_LEN_MIEN_NAM__.id ? "Luật" : "");
}

TEST(UserInformation, FillsTheCacheAndTheCardTable) {
    auto& user = *game_model::__user_cache__;
    user.free_chip_money = 7;
    config::__GAME_LINK_VIP__ = "kept";
    on_user_info({{"nick_name", "Lan"},
                  {"avatar", "1"},
                  {"money", std::int64_t{5'000'000'000}},
                  {"vip_level", 2},
                  {"free_chip_money", std::int64_t{0}},
                  {"is_vip", 1},
                  {"phone", "09"},
                  {"link_event", "event"},
                  {"open_money", 1},
                  {"open_iap", 0},
                  {"open_recharge", 1},
                  {"open_exchange", 0},
                  {"card_types", "a,,a,b,c"},
                  {"card_value", "1,2,3"}});

    EXPECT_EQ(user.money, 5'000'000'000);
    EXPECT_EQ(user.free_chip_money, 7);
    EXPECT_TRUE(user.is_vip && config::__USE_PAYMENT__);
    EXPECT_EQ(config::__GAME_LINK_EVENT__ + config::__GAME_LINK_VIP__, "eventkept");
    // Empty names are dropped, which leaves a, a, b, c against 1, 2, 3. The first a keeps 1, the
    // second is passed over together with its 2, b gets 3, and c has no value left.
    EXPECT_EQ(app_info::_card_type_to_values, (std::map<std::string, std::string>{{"a", "1"}, {"b", "3"}}));
}

} // namespace
