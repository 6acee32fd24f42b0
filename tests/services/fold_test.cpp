/*
 * Checks Fold, which moves a node's height between a folded and an unfolded size, can turn an
 * arrow with it and reports the end of each move. A toggle starts a move and is refused while one
 * runs, and the rig's time carries the move to its end. The fixture stacks two rows in a list, so
 * the tests also see the lower row follow the upper one.
 */
#include "services/fold.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/scene/node.h"
#include "ui/layout_test_base.h"

#include <memory>

namespace {

using services::Fold;

class Folding : public LayoutTest {
protected:
    void SetUp() override {
        // The first row is laid out 300 high, which is neither of the sizes used below, so a
        // height of 40 can only come from Fold.
        show(R"(
          <layout hashkey="list" type="vertical" width="400" height="wrap_content" align="top_left">
            <layout hashkey="first" width="400" height="300">
              <img hashkey="arrow" width="20" height="20"/>
            </layout>
            <layout hashkey="second" width="400" height="40"/>
          </layout>)");
    }

    float height(std::string_view key) { return node(key)->height(); }
    /// The top of a row, from the top of the list.
    float top(std::string_view key) {
        const engine::Node* row = node(key);
        // Positions count upwards and belong to the anchor, so the part of the row above its
        // anchor is taken off too. In a list 80 high, a row 40 high with its anchor at half height
        // and y 20 gives 80 - 20 - 20 = 40.
        return node("list")->height() - row->position().y - (1 - row->anchor().y) * row->height();
    }
};

TEST_F(Folding, ARowUnfoldsAndFoldsWhileTheListMakesRoom) {
    std::vector<bool> ends;
    Fold fold(node("first"),
              {.folded = 40, .unfolded = 160, .arrow = node("arrow"), .done = [&](bool unfolded) {
                   ends.push_back(unfolded);
               }});
    rig.step();
    EXPECT_EQ(fold.state(), Fold::State::folded);
    EXPECT_EQ(height("first"), 40) << "starts folded";
    EXPECT_EQ(node("first")->width(), 400);
    EXPECT_EQ(top("second"), 40);

    ASSERT_TRUE(fold.toggle());
    EXPECT_EQ(fold.state(), Fold::State::moving) << "moving from the tap on";
    EXPECT_FALSE(fold.toggle()) << "a tap while it moves";
    rig.stepSeconds(0.25f);
    // Halfway between 40 and 160 is 100, so being above it shows that the move is faster at the
    // start.
    EXPECT_GT(height("first"), 100) << "eased: most of the way in half the time";
    EXPECT_LT(height("first"), 160);
    EXPECT_FALSE(fold.toggle());
    EXPECT_TRUE(ends.empty());
    rig.stepSeconds(0.3f);
    EXPECT_EQ(fold.state(), Fold::State::unfolded);
    EXPECT_EQ(height("first"), 160);
    EXPECT_EQ(node("first")->width(), 400);
    EXPECT_EQ(node("arrow")->rotation(), 180);
    EXPECT_EQ(top("second"), 160) << "the row below moved down";
    // One entry for one finished move: the two refused taps reported nothing.
    EXPECT_THAT(ends, testing::ElementsAre(true));

    ASSERT_TRUE(fold.toggle());
    rig.stepSeconds(0.6f);
    EXPECT_EQ(fold.state(), Fold::State::folded);
    EXPECT_EQ(height("first"), 40);
    EXPECT_EQ(node("arrow")->rotation(), 0);
    EXPECT_EQ(top("second"), 40);
    EXPECT_THAT(ends, testing::ElementsAre(true, false));
}

TEST_F(Folding, APanelFoldsToNothingAtItsOwnPaceAndLeavesItsOtherActionsAlone) {
    int faded = 0;
    // This falls due at 0.4 seconds, during the second move, which runs from 0.25 to 0.45. It is
    // still called once, so starting a move must not stop the node's other actions.
    node("second")->runAction(
        engine::act::sequence({engine::act::delay(0.4f), engine::act::call([&] { ++faded; })}));
    Fold fold(node("second"),
              {.folded = 0, .unfolded = 250, .seconds = 0.2f, .easing = [](const engine::Action& move) {
                   return move;
               }});
    fold.toggle();
    rig.stepSeconds(0.1f);
    EXPECT_NEAR(height("second"), 125, 15) << "evenly paced";
    rig.stepSeconds(0.15f);
    EXPECT_EQ(height("second"), 250);
    fold.toggle();
    rig.stepSeconds(0.25f);
    EXPECT_EQ(height("second"), 0);
    EXPECT_EQ(faded, 1);
}

TEST_F(Folding, AFoldThatGoesBeforeItsPanelOrAPanelThatGoesDoNoHarm) {
    auto fold = std::make_unique<Fold>(node("first"), services::FoldShape{.folded = 40, .unfolded = 160});
    fold->toggle();
    rig.step();
    // The running move belongs to the node and not to the Fold, so it must not need the Fold any
    // more.
    fold.reset();
    rig.stepSeconds(0.6f);
    EXPECT_EQ(height("first"), 160) << "the move ends by itself";

    auto panel = engine::make<engine::Node>();
    Fold gone(panel.get(), {.folded = 10, .unfolded = 90});
    // Drops the test's only reference to the panel, after which toggle() has to notice that the
    // node is gone.
    panel = nullptr;
    EXPECT_FALSE(gone.toggle());
}

} // namespace
