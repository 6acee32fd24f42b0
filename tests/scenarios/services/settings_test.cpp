/*
 * Walks through the settings menu, the popups it opens, its log out and quit buttons, and the
 * switches that are kept in preferences. Most tests enter the lobby, open the menu and then look
 * up controllers by type to see what is open and what has gone. The switches are checked twice, by
 * the picture in the box and by reading the store through a new Preferences object. The last test
 * covers a room list that opens the switches and the help over itself, without the menu.
 */
#include "app/app_configuration.h"
#include "app/preferences.h"
#include "app/user_cache.h"
#include "lobby/rooms/new_choice_room_controller.h"
#include "lobby/rooms/room_list_controller.h"
#include "lobby/slot_chooser/slot_machine_choice_room_controller.h"
#include "platform/engine/loop/main_loop.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "screens/core/check_box_controller.h"
#include "screens/core/manage_user_controller.h"
#include "services/help/dieu_khoan_su_dung_controller.h"
#include "services/help/gop_y_controller.h"
#include "services/help/help_controller.h"
#include "services/help/luat_choi_controller.h"
#include "services/pages/web_page_controller.h"
#include "services/settings/setting_controller.h"
#include "services/settings/setting_table_controller.h"

namespace {

using testing::SizeIs;

class Settings : public test::LobbyScenario {
protected:
    /// The screens under the root: the lobby, a room list, the slot chooser or the account chooser.
    int screens() const {
        // Looks only at direct children of the root. The casts are joined with ||, so a child adds
        // one at most, and a popup of another type adds nothing.
        int count = 0;
        for (const auto& child : root()->getSubControllers()) {
            count += dynamic_cast<LobbyController*>(child.get()) ||
                     dynamic_cast<RoomListController*>(child.get()) ||
                     dynamic_cast<SlotMachineChoiceRoomController*>(child.get()) ||
                     dynamic_cast<ManageUserController*>(child.get());
        }
        return count;
    }

    void openMenu(std::string_view button = "setting_button") {
        tapAndSettle(button);
        ASSERT_TRUE(controller<SettingTableController>());
    }

    /// The switch's state as a fresh run of the client would read it from its file.
    bool storedAfterRestart(const std::string& store, const std::string& key) {
        // A key that was never written reads as true, like a switch at the first run. A result of
        // false therefore proves a write, while true alone does not.
        const auto fresh = engine::Ptr<Preferences>::adopt(Preferences::create(store, false, false));
        return fresh->getBool(key, true);
    }
};

TEST_F(Settings, LogOutTakesDownWhicheverScreenCarriesTheMenu) {
    enter();
    // Any text will do here; it gives the first log out something to clear.
    app_configuration::__GAME_LINK_CONTROL_PAYMENT__ = "http://127.0.0.1/free-coins";
    // One place to log out from: the tile to tap in the lobby, or null to stay there, and the
    // check that the right screen has come.
    struct Way {
        const char* tile;
        bool (*reached)(const Settings&);
    };
    const Way ways[] = {
        {nullptr, [](const Settings& s) { return s.controller<LobbyController>() != nullptr; }},
        {"sam", [](const Settings& s) { return s.controller<RoomListController>() != nullptr; }},
        {"jackpot_button",
         [](const Settings& s) { return s.controller<SlotMachineChoiceRoomController>() != nullptr; }}};
    // Each round ends with a guest login back in the lobby, because the next round taps its tile
    // there.
    for (const auto& [screen, reached] : ways) {
        if (screen)
            tapAndSettle(screen);
        ASSERT_TRUE(reached(*this));
        ASSERT_EQ(screens(), 1) << (screen ? screen : "lobby");
        openMenu();
        tap("dangxuat_button");
        ASSERT_TRUE(waitFor<ManageUserController>()) << (screen ? screen : "lobby");
        // The account chooser can be found before the old screen has left, so the count waits
        // until the scene has settled.
        settle();
        EXPECT_EQ(screens(), 1) << "Only the account chooser is left after leaving "
                                << (screen ? screen : "lobby");
        EXPECT_FALSE(controller<SettingTableController>());
        // Logging out must also reset the cached login type; -1 is what the cache holds while
        // nobody is logged in.
        EXPECT_EQ(game_model::__user_cache__->login_type, -1);
        EXPECT_TRUE(app_configuration::__GAME_LINK_CONTROL_PAYMENT__.empty());

        tap("guest_button");
        ASSERT_TRUE(waitFor<LobbyController>());
        settle();
        EXPECT_EQ(screens(), 1);
    }
}

TEST_F(Settings, TheMenuPopsInAndClosesWithAllItOpened) {
    enter();
    tap("setting_button");
    // Read right after the tap, while the menu is still growing. Settling first would already give
    // the full scale of 1.
    EXPECT_LT(find("main_center")->scaleX(), 0.5f);
    settle();
    EXPECT_EQ(find("main_center")->scaleX(), 1);
    snap("settings_menu");

    const std::pair<const char*, bool (*)(Settings&)> entries[] = {
        {"caidat_button", [](Settings& s) { return s.controller<SettingController>() != nullptr; }},
        {"luatchoi_button", [](Settings& s) { return s.controller<LuatChoiController>() != nullptr; }},
        {"dieukhoan_button",
         [](Settings& s) { return s.controller<DieuKhoanSuDungController>() != nullptr; }},
        {"gopy_button", [](Settings& s) { return s.controller<GopYController>() != nullptr; }},
        {"privacy_button", [](Settings& s) { return s.controller<PrivacyPolicyController>() != nullptr; }}};
    // Opens and closes the entries one after another over the same menu, so each must give the
    // menu back in a state where the next button can be tapped.
    for (const auto& [entry, opened] : entries) {
        tapAndSettle(entry);
        EXPECT_TRUE(opened(*this)) << entry;
        // The popups do not share one path to their close button. Those with a board close on
        // "board/close", the rest on "main_center/close".
        tapAndSettle(shows("board/close") ? "board/close" : "main_center/close");
        EXPECT_FALSE(opened(*this)) << entry;
        EXPECT_TRUE(controller<SettingTableController>()) << "The menu stays under " << entry;
    }

    // The same popup twice, and both close with the menu.
    tapAndSettle("caidat_button");
    // Calls the handler directly, so that it runs twice whatever already covers the button in the
    // menu.
    controller<SettingTableController>()->on_gopy();
    controller<SettingTableController>()->on_gopy();
    settle();
    // One SettingController and two GopYController make three: a second call opens a second popup
    // and does not reuse the first.
    EXPECT_THAT(controller<SettingTableController>()->getSubControllers(), SizeIs(3));
    controller<SettingTableController>()->on_close();
    settle();
    // Only the menu was told to close, so the popups above it must have gone as its children.
    EXPECT_FALSE(controller<SettingController>() || controller<GopYController>() ||
                 controller<SettingTableController>());
}

TEST_F(Settings, QuitEndsTheClientWithoutAsking) {
    enter();
    openMenu();
    tap("thoatgame_button");
    // A single step is enough to handle the tap, and no dialog is answered on the way.
    step();
    EXPECT_TRUE(engine::mainLoop().quitting());
}

TEST_F(Settings, EverySwitchFlipsAndIsFoundAfterARestart) {
    enter();
    openMenu();
    tapAndSettle("caidat_button");
    snap("settings_switches");
    // Ties a check box to the store and key it writes. Two of the switches share the store
    // "notificationcenter" and differ only in the key.
    struct Switch {
        const char* box;
        const char* store;
        const char* key;
    };
    const Switch switches[] = {{"vibrate_checkbox", "notificationcenter", "vibrate"},
                               {"media_checkbox", "media", "sound"},
                               {"notification_checkbox", "notificationcenter", "enable"}};
    for (const Switch& each : switches) {
        // The box shows its child "first" while the switch is on and "second" while it is off.
        EXPECT_TRUE(shows(std::string(each.box) + "/first")) << "on at the first run: " << each.box;
        tap(each.box);
        EXPECT_TRUE(shows(std::string(each.box) + "/second")) << each.box;
        EXPECT_FALSE(storedAfterRestart(each.store, each.key)) << each.box;
    }
    snap("settings_switches_off");

    // Turns one switch back on and leaves the others off, which shows that a key can return to
    // true and that the vibrate key is not touched by it.
    tap("media_checkbox");
    EXPECT_TRUE(storedAfterRestart("media", "sound"));
    EXPECT_FALSE(storedAfterRestart("notificationcenter", "vibrate"));

    // A popup opened later shows what is stored.
    tapAndSettle("board/close");
    // The reopened popup has to show a mix, vibration off and sound on, so neither a fixed default
    // nor one common state would pass.
    tapAndSettle("caidat_button");
    EXPECT_TRUE(shows("vibrate_checkbox/second"));
    EXPECT_TRUE(shows("media_checkbox/first"));
}

TEST_F(Settings, TheCoinAndChipListOpensTheSwitchesAndHelpOverItself) {
    enter();
    // The tile is brought into view first, so that the tap can land on it.
    scrollIntoView(find("blackjack"));
    tapAndSettle("blackjack");
    auto* list = controller<NewChoiceRoom_Controller>();
    ASSERT_TRUE(list);

    tapAndSettle("setting_button");
    ASSERT_TRUE(controller<SettingController>());
    // The parent matters: the popup belongs to the list itself and not to the root or to a menu.
    EXPECT_EQ(controller<SettingController>()->getParent(), list);
    EXPECT_FALSE(controller<SettingTableController>()) << "This list has the switches without the menu";
    tap("vibrate_checkbox");
    EXPECT_FALSE(storedAfterRestart("notificationcenter", "vibrate"));
    tapAndSettle("board/close");
    EXPECT_FALSE(controller<SettingController>());

    tapAndSettle("help_button");
    ASSERT_TRUE(controller<HelpController>());
    EXPECT_EQ(controller<HelpController>()->getParent(), list);
    EXPECT_EQ(controller<HelpController>()->currentPage(), 0);
    tapAndSettle("board/close");
    EXPECT_FALSE(controller<HelpController>());
    EXPECT_EQ(screens(), 1);
}

} // namespace
