/*
 * Runs the mini poker reels frame by frame on the real view and records when each one lands.
 * SpinController is prepared with preSpin, then given the result and a callback, and moves only
 * when update is called. A separate test drives a single SpinItem strip from its start to rest.
 */
#include "games/slots/spin_controller.h"
#include "support/client/client_rig.h"
#include "ui/view.h"

namespace {

using testing::ElementsAre;

class MiniPokerReels : public test::Scenario {
protected:
    MiniPokerReels() {
        start();
        view_ = ui::load("xml/game/minipoker/minipoker.xml");
        show(view_.get());
        step();
    }
    engine::Ptr<engine::Node> view_;
};

TEST_F(MiniPokerReels, LandLeftToRightAndTellTheMachineOnceThenMarkTheScoringCards) {
    SpinController reels(view_);
    std::vector<int> shown;
    for (const auto& reel : reels.reels())
        shown.push_back(reel->card());
    // Sorting puts equal cards next to each other, which unique needs in order to find them.
    std::ranges::sort(shown);
    EXPECT_EQ(std::ranges::unique(shown).begin(), shown.end())
        << "five different cards before the first spin";

    reels.preSpin();
    EXPECT_TRUE(reels.reels()[0]->spinSprite()->visible());
    int told = 0;
    float toldAt = 0;
    float elapsed = 0;
    // Minus one marks a reel that has not landed, so only its first idle frame is recorded.
    std::vector<float> landed(5, -1);
    reels.spinWithCallback(1, {12, 25, 3, 31, 45}, [&] {
        ++told;
        toldAt = elapsed;
    });
    while (elapsed < 4) {
        step();
        // The clock moves before the update, because the callback reads it from inside that
        // update.
        elapsed += frameTime;
        reels.update(frameTime);
        for (size_t reel = 0; reel < 5; ++reel) {
            if (landed[reel] < 0 && reels.reels()[reel]->getState() == SpinState::idle)
                landed[reel] = elapsed;
        }
    }
    EXPECT_EQ(told, 1);
    // Each drop starts 0.4 s after the one before, the first a second after the answer, and lasts 0.1 s.
    EXPECT_NEAR(landed[0], 1.1f, 2 * frameTime);
    EXPECT_NEAR(landed[4] - landed[0], 1.6f, 2 * frameTime);
    EXPECT_NEAR(toldAt, landed[4], 2 * frameTime);
    EXPECT_FALSE(reels.reels()[4]->spinSprite()->visible());
    // Cards 12 and 25 both leave 12 when divided by 13, so they share a face; 3, 31 and 45 leave
    // 3, 5 and 6.
    EXPECT_THAT(reels.cardSet().getSpecialsIndex(), ElementsAre(0, 1));
    // The pair blinks; the others do not.
    EXPECT_GT(ui::find(reels.reels()[0]->cardNode(), "effect")->runningActionCount(), 0u);
    EXPECT_EQ(ui::find(reels.reels()[2]->cardNode(), "effect")->runningActionCount(), 0u);
}

TEST_F(MiniPokerReels, AStripReelRunsAndComesToRestOnTheResult) {
    SpinModel model;
    model.setupForMinipoker({600, 160});
    model.initialize();
    SpinItem strip;
    strip.createItem(view_, &model, 2);
    strip.spin();
    EXPECT_EQ(strip.getState(), SpinState::starting);
    // Thirty frames are enough to get past the starting phase.
    for (int frame = 0; frame < 30; ++frame)
        strip.update(frameTime);
    EXPECT_EQ(strip.getState(), SpinState::spinning);
    strip.stopSpin(37);
    // One update after the stop is enough: the strip is idle, with the result in its first cell at
    // the model's origin.
    strip.update(frameTime);
    EXPECT_EQ(strip.getState(), SpinState::idle);
    EXPECT_EQ(strip.cards().front(), 37);
    EXPECT_FLOAT_EQ(strip.cells().front()->position().y, model.originY);
}

} // namespace
