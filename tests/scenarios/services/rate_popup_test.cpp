/*
 * Checks when the lobby asks for a rating, by preparing and reading the preferences in which the
 * client counts its starts. A count of three written before entering brings the popup up, while an
 * untouched store only counts to one.
 */
#include "app/preferences.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "services/rate/rate_controller.h"

namespace {

class RatePopup : public test::LobbyScenario {
protected:
    engine::Ptr<Preferences> store() {
        return engine::Ptr<Preferences>::adopt(Preferences::create("ratehandle", false, false));
    }
};

TEST_F(RatePopup, ShowsInTheLobbyOnceArmedAndRatingIsKept) {
    // Three starts have been counted already; this one arms the request.
    auto before = store();
    before->putInt("open", 3);
    // Flushed before enter(), so that the client finds the count when it opens the store itself.
    before->flush();

    enter();
    ASSERT_TRUE(waitFor("rate_button"));
    // The default is the opposite of what is expected, so a key that was never written fails too.
    EXPECT_FALSE(store()->getBool("canshow", true)) << "Showing disarms it";
    snap("rate");

    tap("rate_button");
    EXPECT_TRUE(store()->getBool("shown", false));
    EXPECT_TRUE(shows("rate_button")) << "Rating leaves the popup open";
    tapAndSettle("later_button");
    EXPECT_FALSE(controller<RateController>());
    EXPECT_TRUE(shows("setting_button"));
}

TEST_F(RatePopup, AFreshClientDoesNotAsk) {
    enter();
    stepSeconds(1);
    EXPECT_FALSE(controller<RateController>());
    EXPECT_EQ(store()->getInt("open", 0), 1);
}

} // namespace
