/*
 * Tests how setup fills the global settings from the shipped files, the environment and a local
 * setup.json, and how the JSON reader takes deep nesting. setUpWith writes the local file, lists
 * its directory ahead of the shipped data and then runs setup, so a test sets its environment
 * variables before calling it.
 */
#include "app/app_configuration.h"
#include "app/device_info.h"
#include "app/game_type.h"
#include "app/json_reader.h"
#include "platform/engine/files/files.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

namespace {

using namespace app_configuration;
using game_model::GameType;
using testing::ElementsAre;
namespace files = engine::files;

void setUpWith(std::string_view setupJson) {
    files::write(files::writableDirectory() + "setup.json", setupJson);
    files::setSearchPaths({files::writableDirectory(), "data/"});
    setup();
}

TEST(Configuration, TheShippedFilesLeadToThePracticeServerAndSupportEveryNamedGame) {
    files::setSearchPaths({"data/"});
    setup();
    EXPECT_EQ(__HOST__, "127.0.0.1");
    EXPECT_EQ(__SOCKET_PORT_TCP__, 9933);
    EXPECT_EQ(__CONFIG_URL__, "http://127.0.0.1:9980/config");
    EXPECT_EQ(__SECRET_KEY__ + __PAYMENT_CLIENT_KEY__, "");

    std::vector<int> named;
    for (const auto* type : GameType::allTypes()) {
        if (!GameType::getGameName(type->id).empty())
            named.push_back(type->id);
    }
    // The count keeps the comparison below from passing with two empty lists.
    EXPECT_EQ(named.size(), 19u);
    EXPECT_THAT(__LIST_ACTIVE_ID_GAME_CLIENT__, testing::UnorderedElementsAreArray(named));
}

TEST(Configuration, TheLocalFileOverridesTheEnvironment) {
    setenv("KAVREL5_HOST", "game.example", 1);
    // The port is given in both places, so 5000 shows that the file wins over 4000. The host is
    // missing from the file and keeps the value of the environment.
    setenv("KAVREL5_PORT", "4000", 1);
    setenv("KAVREL5_WEB_URL", "https://web.example/", 1);
    setUpWith(R"({"port": 5000, "payment": true, "get_config": "true", "pakage_name": "vn.other",
                  "list_active_game_view": [16, 0], "list_active_mini_game": []})");
    EXPECT_EQ(__HOST__, "game.example");
    // The slash that ends the given address must not be doubled.
    EXPECT_EQ(__RULE_URL__, "https://web.example/rules");
    EXPECT_EQ(__SOCKET_PORT_TCP__, 5000);
    EXPECT_TRUE(__USE_PAYMENT__ && __PAYMENT_PERMISSION__ && __USE_PAYMENT_WEBVIEW__);
    EXPECT_FALSE(__GET_CONFIG_HTTP__);
    EXPECT_EQ(DeviceInfo::getPackageName(), "vn.other");
    EXPECT_THAT(__LIST_ACTIVE_GAME_VIEW__, ElementsAre(16, 0));
    // An empty list in the file replaces the default games; it does not count as a missing one.
    EXPECT_THAT(__LIST_ACTIVE_MINI_GAME__, ElementsAre());
}

TEST(Configuration, WhatIsOfTheWrongTypeIsSkippedWithAWarning) {
    for (const char* name :
         {"KAVREL5_PORT", "\"port\"", "\"host\"", "\"partner\"", "mini_game", "no JSON object"})
        test::expectWarning(name);
    // One more way to be wrong than the type: ports end at 65535.
    setenv("KAVREL5_PORT", "70000", 1);
    // 4294967296 is 2 to the power of 32 and would become 0 if it were cut to 32 bits. The zone is
    // valid and shows that the faulty entries do not spoil the rest.
    setUpWith(
        R"({"port": "1", "host": null, "partner": 4294967296, "list_active_mini_game": [1, "2"], "zone": "Z"})");
    EXPECT_EQ(__SOCKET_PORT_TCP__, 9933);
    EXPECT_EQ(__HOST__, "127.0.0.1");
    EXPECT_EQ(__PARTNER_ID__, 60);
    // One wrong element discards the whole list, so the defaults stay rather than a list with just
    // 1.
    EXPECT_THAT(__LIST_ACTIVE_MINI_GAME__, ElementsAre(12, 16, 23, 19));
    EXPECT_EQ(__ZONE_GAME__, "Z");

    // Without its closing brace the file is refused as a whole, and the zone returns to its
    // default instead of keeping the Z of the setup before.
    setUpWith(R"({"zone": "Z")");
    EXPECT_EQ(__ZONE_GAME__, "Quil5MorvZone");
}

TEST(JsonReader, EndlessNestingDoesNotOverflowTheStack) {
    // A reader that calls itself for each level would need half a million stack frames here.
    const auto deep = std::string(500'000, '[') + std::string(500'000, ']');
    EXPECT_TRUE(JsonReader::parse("{\"deep\": " + deep + "}", "test"));
    // The outermost value has to be an object, so the bare array is refused.
    EXPECT_FALSE(JsonReader::parse(deep, "test"));
}

} // namespace
