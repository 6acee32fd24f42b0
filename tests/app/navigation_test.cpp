/*
 * Checks that the navigation functions reach the installed Screens, and that calls nobody handles
 * log a line and give false or null.
 */
#include "app/navigation.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>

namespace {

class Recorder : public navigation::Screens {
public:
    explicit Recorder(std::vector<std::string>& calls) : calls_(calls) {}
    void showLobby(Controller*) override { calls_.push_back("lobby"); }
    void openHelp(Controller*) override { calls_.push_back("help"); }

private:
    std::vector<std::string>& calls_;
};

TEST(Navigation, ForwardsToTheInstalledScreensAndWithoutThemSaysSo) {
    // Has to come before install, as it tests the state without screens.
    EXPECT_EQ(navigation::installed(), nullptr);
    navigation::showLobby(nullptr);
    EXPECT_FALSE(navigation::isBonusOpen(nullptr));
    EXPECT_EQ(navigation::jackpotList(nullptr), nullptr);

    std::vector<std::string> calls;
    navigation::install(std::make_unique<Recorder>(calls));
    navigation::showLobby(nullptr);
    navigation::openHelp(nullptr);
    // Recorder does not override openStore, so the base class answers and logs the missing store.
    navigation::openStore(nullptr);
    EXPECT_THAT(calls, testing::ElementsAre("lobby", "help"));
    // The lobby line dates from before install; the second showLobby went to the recorder.
    EXPECT_THAT(test::loggedLines("This build has no"),
                testing::ElementsAre(testing::EndsWith("no lobby"), testing::EndsWith("no store")));
}

} // namespace
