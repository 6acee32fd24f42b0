/*
 * Recipes and skeletons are written as files, loaded back as nodes in the rig's scene, stepped
 * through time by hand and judged by pixels, counts or a callback. The fixture makes an atlas with
 * one white square of 20 by 20, named dot. Particle recipes and skeletons share one path, so a
 * node is built from whatever was written there last.
 */
#include "drawing.h"
#include "platform/engine/effects/particle_effect.h"
#include "platform/engine/effects/skeleton.h"
#include "platform/engine/files/files.h"
#include "platform/engine/files/plist.h"
#include "support/base/log_watch.h"

using namespace engine;
using namespace test;

namespace {

// Skeletons load at scale 2, so the hand rests at (200, 300): 2 * 100 across and 2 * (100 + 50)
// up. The shoulder at (200, 200) is the pivot of the swing.
constexpr const char* arm = R"({
    "bones": [{"name": "shoulder", "x": 100, "y": 100}, {"name": "wrist", "parent": "shoulder", "y": 50}],
    "slots": [{"name": "hand", "bone": "wrist", "picture": "dot"}],
    "animations": {"swing": {"bones": {"shoulder": {"rotation": [[0, 0], [1, 180]]}},
                             "slots": {"hand": {"red": [[0, 255, "step"], [0.9, 0]]}}},
                   "vanish": {"slots": {"hand": {"picture": [[0.5, ""]]}}}}})";

struct Effects : testing::Test {
    // Must stay the first member, because the two paths below are built from its directory.
    EngineRig rig;
    const std::string atlas = rig.writableDirectory() + "dots.plist";
    const std::string file = rig.writableDirectory() + "effect";

    Effects() {
        filled(20, white).savePng(rig.writableDirectory() + "dots.png");
        plist::write(atlas, {{"texture", "dots.png"}, {"frames", ValueMap{{"dot", "0 0 20 20"}}}});
    }

    ParticleEffect* particles(ValueMap recipe) {
        recipe.insert({{"atlas", atlas}, {"frame", "dot"}});
        plist::write(file, recipe);
        return rig.show(create<ParticleEffect>(file));
    }

    Skeleton* skeleton(std::string_view json) {
        files::write(file, json);
        return rig.show(create<Skeleton>(file, atlas, 2.0f));
    }
};

TEST_F(Effects, ABurstFliesChangesColourAndRemovesItself) {
    const Weak<ParticleEffect> effect = particles({{"count", 3},
                                                   {"life", 2},
                                                   {"angle", 90},
                                                   {"speed", "99 101"},
                                                   {"gravityY", -200.0},
                                                   {"endColor", "255 0 0 255"}});
    // Angle 90 points right here. After one second a particle is about 100 units across and 0.5 *
    // 200 = 100 down, at (200, 200), and half its life has taken it halfway from white to red.
    effect->setPosition({100, 300});
    effect->setRemoveWhenFinished(true);
    rig.step();
    rig.step(4, 0.25f);
    EXPECT_EQ(effect->particleCount(), 3u);
    EXPECT_THAT(rig.colorAt({200, 200}), IsAbout(Color{255, 128, 128}));

    rig.step(5, 0.25f);
    EXPECT_FALSE(effect);
}

TEST_F(Effects, AStreamKeepsToItsRateAndCountUntilStopped) {
    // At 20 a second with a life of 2 the stream would level off at 40 particles, so the 30 seen
    // later is the count's limit.
    auto* effect = particles({{"count", 30}, {"life", 2}, {"rate", 20}, {"duration", -1}});
    rig.step(4, 0.25f);
    EXPECT_EQ(effect->particleCount(), 20u);
    rig.step(20, 0.25f);
    EXPECT_EQ(effect->particleCount(), 30u);

    effect->stop();
    EXPECT_FALSE(effect->finished());
    rig.step(8, 0.25f);
    EXPECT_TRUE(effect->finished());
}

TEST_F(Effects, ASkeletonMovesItsBonesAndHoldsItsLastPose) {
    auto* figure = skeleton(arm);
    int completions = 0;
    figure->setOnComplete([&] { ++completions; });
    // 15 units off the centre is inside the dot only if the picture is doubled too, to 40 units.
    EXPECT_EQ(rig.colorAt({215, 315}), white);

    figure->play("swing", false);
    // Half of the swing is 90 degrees, which puts the hand at (300, 200). Red is still 255 because
    // a step key holds its value until the next key, at 0.9.
    rig.step(2, 0.25f);
    EXPECT_EQ(rig.colorAt({300, 200}), white);
    EXPECT_EQ(completions, 0);
    rig.step(8, 0.25f);
    EXPECT_EQ(rig.colorAt({200, 100}), (Color{0, 255, 255}));
    EXPECT_EQ(completions, 1);

    figure->play("vanish", false);
    // No step lies between, so starting another animation must itself undo the old pose and
    // colour.
    EXPECT_EQ(rig.colorAt({200, 300}), white);
    rig.step(2, 0.25f);
    EXPECT_EQ(rig.colorAt({200, 300}), black);
}

TEST_F(Effects, ALoopCompletesEachRoundAndMayRemoveItsSkeleton) {
    const Weak<Skeleton> figure = skeleton(arm);
    int rounds = 0;
    figure->setOnComplete([&] {
        // Five seconds would make five rounds. The count stops at 3 because the callback removes
        // the skeleton while that skeleton is calling it.
        if (++rounds == 3)
            figure->removeFromParent();
    });
    figure->play("swing", true);
    rig.step(10, 0.25f);
    EXPECT_EQ(rig.colorAt({300, 200}), white);
    rig.step(10, 0.25f);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(figure);
}

TEST_F(Effects, DamagedFilesAreWarnedOfAndStillFinish) {
    expectWarning(file);
    const std::string damaged[] = {
        "",
        std::string(100'000, '['),
        R"({"bones": [{"name": "a", "parent": "a"}]})",
        R"({"bones": [{"x": "far"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"bone": "a", "picture": "absent"}]})",
        R"({"bones": [{"name": "a"}], "animations": {"swing": {"bones": {"a": {"x": [[1]]}}}}})"};
    for (const auto& json : damaged) {
        auto* figure = skeleton(json);
        figure->play("swing", false);
        rig.step();
        EXPECT_FALSE(figure->playing());
    }
    // Counted before the particle effect below reads the same path, which still holds the last of
    // the damaged texts.
    EXPECT_EQ(loggedLines(file).size(), std::size(damaged));

    auto* effect = rig.show(create<ParticleEffect>(file));
    rig.step();
    EXPECT_TRUE(effect->finished());
    rig.picture();
}

} // namespace
