/*
 * Exercises the desktop's replacements for the Java side: methods looked up by class, name and
 * signature, callbacks that come in on other threads, and the store of secrets. Callbacks are only
 * posted by the calling thread and run when the scheduler is drained. The store loads from its
 * keyring in the background, and a keyring that blocks on purpose makes the order of loading,
 * writing and closing testable.
 */
#include "platform/device/java_cpp_bridge.h"
#include "platform/device/java_methods.h"
#include "platform/device/protected_store.h"
#include "platform/engine/files/files.h"
#include "support/base/eventually.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

#include <future>

namespace {

namespace java = device::java;
using Secrets = std::map<std::string, std::string>;

TEST(Java, MethodsAreFoundByClassNameAndSignature) {
    EXPECT_TRUE(java::call(java::isWifi).asBool() || java::call(java::is3G).asBool());
    // A wrong return type or a wrong class finds no method and gives null instead of failing.
    EXPECT_TRUE(java::call({java::deviceInfoClass, "isWifi", "()I"}).isNull());
    EXPECT_TRUE(java::call({java::facebookClass, "isWifi", "()Z"}).isNull());
}

TEST(Java, TheDeviceIdIsDrawnOnceForEachInstallation) {
    const auto home = engine::files::writableDirectory();
    const auto id = java::call(java::getDeviceId).asString();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{16}"));

    // The path differs as text but names the same folder, so the same id must come back. The
    // folder "other/" counts as a new installation.
    engine::files::setWritableDirectory(home + "./");
    EXPECT_EQ(java::call(java::getDeviceId).asString(), id) << "read back from its file";
    engine::files::setWritableDirectory(home + "other/");
    EXPECT_NE(java::call(java::getDeviceId).asString(), id);
}

TEST(JavaCppBridge, ACallbackIsAnsweredOnceOnTheMainThreadByItsOwnKind) {
    std::vector<engine::ValueMap> answers;
    const auto id = JavaCppBridge::put([&](const engine::ValueMap& answer) { answers.push_back(answer); });
    const auto failing = JavaCppBridge::put([](const std::vector<std::string>& items) { (void)items.at(1); });
    std::thread([=] {
        Java_com_game_lib_JavaCpp_voidVectorCallback(failing, {"only one"});
        // A call of the wrong kind must neither answer nor use up the id, as the map call after it
        // still has to arrive. That one repeats the key "a", and the later value, 3, wins.
        Java_com_game_lib_JavaCpp_voidCallback(id, "another kind");
        Java_com_game_lib_JavaCpp_voidMapCallback(id, {"a", "b", "a"}, {"1", "2", "3"});
        Java_com_game_lib_JavaCpp_voidMapCallback(id, {"again"}, {"4"});
    }).join();
    EXPECT_TRUE(answers.empty());

    // The callback throws at items.at(1), as it gets one item. This becomes a warning and must not
    // keep the next callback from running.
    test::expectWarning("failed");
    engine::scheduler().runPosted();
    EXPECT_THAT(answers, testing::ElementsAre(engine::ValueMap{{"a", "3"}, {"b", "2"}}));
}

/// Answers nothing until the player unlocks it.
class LockedKeyring : public device::Keyring {
public:
    explicit LockedKeyring(Secrets& secrets) : secrets_(secrets) {}

    void unlock() {
        // Both the test and cancel() may unlock, and a promise that is set twice throws.
        std::call_once(once_, [this] { unlocked_.set_value(); });
    }
    Secrets readAll() override {
        // A promise hands out its future once, so readAll() can be called only once for each
        // keyring.
        unlocked_.get_future().wait();
        return secrets_;
    }
    void write(const std::string& name, const std::string& secret) override { secrets_[name] = secret; }
    void cancel() override { unlock(); }

private:
    Secrets& secrets_;
    std::promise<void> unlocked_;
    std::once_flag once_;
};

TEST(ProtectedStore, ALockedKeyringDelaysNobodyAndLosesNothing) {
    Secrets kept{{"old", "1"}, {"changed", "2"}, {"cleared", "3"}};
    auto keyring = std::make_unique<LockedKeyring>(kept);
    // Stays valid after the move, which hands over the pointer and leaves the keyring where it is.
    auto& lock = *keyring;
    device::ProtectedStore store(std::move(keyring));
    bool loaded = false;
    store.whenLoaded([&] { loaded = true; });
    // Written before loading has ended, so these must win over the "2" and "3" that the keyring
    // delivers later.
    store.write("changed", "new");
    store.write("cleared", "");
    EXPECT_EQ(store.read("old"), "");

    lock.unlock();
    ASSERT_TRUE(test::eventually([&] { return loaded; }));
    EXPECT_EQ(store.read("old"), "1");
    EXPECT_EQ(store.read("changed"), "new");
    EXPECT_EQ(store.read("cleared"), "");
    // Clearing a name that the keyring does not hold adds no entry, while "cleared", which it
    // held, is kept as an empty text.
    store.write("guest", "");
    store.close();
    EXPECT_EQ(kept, (Secrets{{"old", "1"}, {"changed", "new"}, {"cleared", ""}}));
}

TEST(ProtectedStore, ClosingGivesUpOnAKeyringThatStaysLocked) {
    Secrets kept;
    device::ProtectedStore store(std::make_unique<LockedKeyring>(kept));
    store.write("name", "secret");
    // Nobody unlocks here, so readAll() can return only through cancel().
    store.close();
    EXPECT_EQ(store.read("name"), "secret");
}

TEST(ProtectedStore, TestsCannotReachTheRealKeyring) {
    EXPECT_EQ(device::desktopKeyring(), nullptr);
}

} // namespace
