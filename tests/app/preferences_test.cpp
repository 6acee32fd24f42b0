/*
 * Checks what the preference stores keep in memory and what reaches the disk, by comparing the
 * store's answers with the property list file itself. Values stay in memory until flush, and a new
 * store of the same name sees only what was flushed. The user cache and the settings are tested
 * the same way, through their files.
 */
#include "app/preferences.h"
#include "app/settings.h"
#include "app/user_cache.h"
#include "platform/engine/files/files.h"
#include "platform/engine/files/plist.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace {

using namespace game_model;
using engine::ValueMap;
namespace files = engine::files;

// Reads the file directly, so values that are only in a store's memory do not show.
ValueMap stored(const std::string& name) {
    return engine::plist::read(files::writableDirectory() + name);
}

TEST(Preferences, NothingIsStoredBeforeAFlushAndThenTheDefaultsAreToo) {
    auto* store = Preferences::create("store", false, true);
    EXPECT_EQ(store->getInt("missed", 7), 7);
    // The first miss put its default, 7, into the store, so the new default 8 is not used.
    EXPECT_EQ(store->getInt("missed", 8), 7);
    store->putString("password", "secret");
    EXPECT_FALSE(files::exists(files::writableDirectory() + "store"));
    EXPECT_EQ(Preferences::create("store", false, true)->getString("password", ""), "");

    store->flush();
    // The password was flushed too but is not in this file; a new store of the same name still
    // finds it, and one of another name does not.
    EXPECT_EQ(stored("store"), (ValueMap{{"missed", 7}}));
    EXPECT_EQ(Preferences::create("store", false, true)->getString("password", ""), "secret");
    EXPECT_EQ(Preferences::create("other", false, true)->getString("password", ""), "");
}

TEST(Preferences, ADamagedOrUnwritableFileLeavesAWorkingStore) {
    const auto path = files::writableDirectory() + "damaged";
    files::write(path, "<plist><dict><key>on");
    test::expectWarning("Property list " + path);
    EXPECT_TRUE(Preferences::create(path, true, true)->getBool("on", true));

    // The parent of this path is a regular file, so the write cannot succeed.
    auto* store = Preferences::create(path + "/below", true, true);
    store->putInt("kept", 1);
    test::expectWarning("Cannot write");
    store->flush();
    EXPECT_EQ(store->getInt("kept", 0), 1);
}

TEST(Preferences, AKillInTheMiddleOfAFlushLeavesTheOldValues) {
    auto* store = Preferences::create("store", false, true);
    store->putString("name", "old");
    store->flush();

    store->putString("name", std::string(1000, 'n'));
    // EXPECT_EXIT runs this in a child process, so the limits and the death do not touch the test,
    // whose store keeps the unflushed value.
    const auto flushAndDie = [&](rlim_t bytesWritten) {
        // The system ends a process that writes past its limit.
        const rlimit noCore{}, limit{bytesWritten, bytesWritten};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        store->flush();
    };
    // With 0 the first byte written kills the child; with 500 it dies partway, as the name alone
    // takes 1000 bytes. Both times the old file must be whole.
    for (const rlim_t bytesWritten : {0, 500}) {
        EXPECT_EXIT(flushAndDie(bytesWritten), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(stored("store"), (ValueMap{{"name", "old"}}));
    }
    store->flush();
    EXPECT_EQ(Preferences::create("store", false, true)->getString("name", "").size(), 1000u);
}

TEST(UserCache, TheLoginIsRememberedAndItsPasswordIsInNoFile) {
    load_user_cache();
    EXPECT_EQ(__user_cache__->login_type, loggedOut);
    *__user_cache__ = {
        .account = "lan", .password = "hoa-sen", .login_type = __USER__, .nick_name = "Lân", .money = 5};
    save_user_cache();

    load_user_cache();
    EXPECT_EQ(__user_cache__->password, "hoa-sen");
    EXPECT_EQ(__user_cache__->nick_name, "Lân");
    // Money is not stored, so the 5 set above comes back as 0.
    EXPECT_EQ(__user_cache__->money, 0);
    EXPECT_EQ(stored("usercache"), (ValueMap{{"account", "lan"}, {"name", "Lân"}, {"type", 0}}));
    for (const auto& file : std::filesystem::directory_iterator(files::writableDirectory()))
        EXPECT_THAT(*files::read(file.path().string()), testing::Not(testing::HasSubstr("hoa-sen")));

    // Saving an empty password must remove the one stored before, or the next load would bring it
    // back.
    __user_cache__->password.clear();
    save_user_cache();
    load_user_cache();
    EXPECT_EQ(__user_cache__->password, "");
}

TEST(Settings, SwitchesStartOnAndAreStoredAtOnce) {
    auto* notifications = GameNotificationCenter::getInstance();
    notifications->enableVibrate(false);
    EXPECT_FALSE(notifications->isVirate());
    EXPECT_TRUE(notifications->isEnable());
    // Only the switch that was set is in the file; the default that isEnable answered with is not.
    EXPECT_EQ(stored("notificationcenter"), (ValueMap{{"vibrate", false}}));

    EXPECT_TRUE(Settings::getInstance()->isFirsTimeMinipoker());
    Settings::getInstance()->setFirstTimeMinipoker(false);
    EXPECT_EQ(stored("settings"), (ValueMap{{"minipoker_tutorial", false}}));
}

} // namespace
