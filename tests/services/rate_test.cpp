/*
 * Checks when the rating request is armed, by counting starts with openApp() and asking canShow()
 * in between. Results are also read through a second Preferences object, which shows what has
 * really been written.
 */
#include "services/rate/rate_controller.h"

#include "app/preferences.h"
#include "support/engine/engine_rig.h"

#include <gtest/gtest.h>

namespace {

class Rating : public testing::Test {
protected:
    /// The store as the next run would find it.
    engine::Ptr<Preferences> onDisk() {
        return engine::Ptr<Preferences>::adopt(Preferences::create("ratehandle", false, false));
    }

    test::EngineRig rig;
};

TEST_F(Rating, ArmsAfterThreeStartsAndThenAfterEveryTwo) {
    // Which starts arm the request, from a fresh store, each shown at once by a lobby.
    std::vector<int> armed;
    for (int start = 1; start <= 10; ++start) {
        RateController::openApp();
        // The first request needs more than 3 starts and so comes at the 4th. After that the limit
        // is 2, and more than 2 further starts lead to the 7th and the 10th.
        if (RateController::canShow()) {
            armed.push_back(start);
            // Making the controller uses the request up, so canShow() turns false without any
            // answer from the player.
            ASSERT_TRUE(engine::createAndInit<RateController>());
            EXPECT_FALSE(RateController::canShow());
        }
    }
    EXPECT_EQ(armed, (std::vector<int>{4, 7, 10}));
    EXPECT_EQ(onDisk()->getInt("limit", 0), 2);
}

TEST_F(Rating, NothingIsArmedBeforeThisRunHasCounted) {
    auto written = onDisk();
    written->putBool("canshow", true);
    written->flush();
    EXPECT_FALSE(RateController::canShow());
    RateController::openApp();
    EXPECT_TRUE(RateController::canShow());
}

TEST_F(Rating, RatingIsKeptAtOnceAndEndsTheCounting) {
    RateController::openApp();
    RateController::openApp();
    auto* popup = engine::createAndInit<RateController>();
    popup->on_rate();
    EXPECT_TRUE(onDisk()->getBool("shown", false)) << "A run that ends now still remembers";

    for (int start = 0; start < 6; ++start)
        RateController::openApp();
    EXPECT_FALSE(RateController::canShow());
    // Two starts were counted before the rating, and the six after it leave the count alone.
    EXPECT_EQ(onDisk()->getInt("open", -1), 2);
}

} // namespace
