/*
 * Drives the reel motion in steps of a sixtieth of a second and checks both the positions and the
 * state that each step reports. Single reels are followed from startReel through stepReel or set
 * up by hand in mid-braking, and a ReelSet is run as a whole to see when it asks for the result.
 * The loops give up after 20 simulated seconds, so a reel that does not stop fails the test
 * instead of hanging it.
 */
#include "games/slots/rules/reel_motion.h"

#include <gtest/gtest.h>

#include <vector>

namespace slots {
namespace {

constexpr float frame = 1.0f / 60;

TEST(SlotReels, RestWithTheVisibleCellsOnTheRows) {
    const float row = 100;
    // The values fit cell * row + offset, wrapped at 6 * 100, with a resting offset of 350: cell 3
    // would lie at 300 + 350 = 650 and comes round to 50. Cells 3, 4 and 5 thus rest in the three
    // lowest rows.
    const std::vector<float> resting{350, 450, 550, 50, 150, 250};
    for (int cell = 0; cell < stripLength; ++cell)
        EXPECT_FLOAT_EQ(stripCellY(cell, restingOffset(row), row), resting[static_cast<size_t>(cell)])
            << cell;
    // Past the top a cell comes round to the bottom.
    EXPECT_FLOAT_EQ(stripCellY(5, 100, row), 600 - 600);
    EXPECT_FLOAT_EQ(stripCellY(4, 150, row), 550);
}

TEST(SlotReels, WaitWindUpFallThreeTurnsAndStopOnTheirPlace) {
    const float row = 110;
    for (int index = 0; index < reelCount; ++index) {
        Reel reel{.offset = restingOffset(row)};
        startReel(reel, index);
        float time = 0;
        float highest = reel.offset;
        float highestAt = 0;
        int wraps = 0;
        bool braking = false;
        ReelStep step = ReelStep::moving;
        while (step != ReelStep::stopped && time < 20) {
            const float before = reel.offset;
            step = stepReel(reel, frame, row);
            time += frame;
            if (step == ReelStep::waiting) {
                EXPECT_LE(time, 0.2f * static_cast<float>(index) + 2 * frame) << index;
                EXPECT_EQ(reel.offset, before);
                continue;
            }
            // Falling lowers the offset, so a jump up of more than a row in one frame means that
            // the strip has come round.
            if (reel.offset > before + row)
                ++wraps;
            // Measured only before the first turn, since a wrapped offset would hide the peak of
            // the wind-up.
            if (wraps == 0 && reel.offset > highest) {
                highest = reel.offset;
                highestAt = time;
            }
            // Braking begins with the third turn, and not before.
            EXPECT_EQ(reel.acceleration > 0, wraps >= 3) << index << " at " << time;
            braking = braking || reel.acceleration > 0;
            if (braking && step != ReelStep::stopped)
                EXPECT_LT(reel.speed, 0) << "a braking reel keeps moving down";
        }
        ASSERT_EQ(step, ReelStep::stopped) << index;
        // It may turn on while too fast to stop.
        EXPECT_GE(wraps, 3) << index;
        EXPECT_FALSE(reel.spinning);
        // Compared exactly: the last step has to set the reel on its place, not merely near it.
        EXPECT_EQ(reel.offset, restingOffset(row));
        EXPECT_GE(reel.speed, -1200);
        // The wind-up rises for a tenth of a second after the wait.
        EXPECT_NEAR(highestAt - 0.2f * static_cast<float>(index), 0.1f, 2 * frame) << index;
        EXPECT_EQ(stepReel(reel, frame, row), ReelStep::idle);
    }
}

TEST(SlotReels, AFastReelTurnsOnPastItsPlace) {
    const float row = 110;
    const float place = restingOffset(row);
    Reel fast{.offset = place + 10, .speed = -1300, .acceleration = 2000, .spinning = true};
    EXPECT_EQ(stepReel(fast, frame, row), ReelStep::moving);
    Reel far{.offset = place + 250, .speed = -100, .acceleration = 2000, .spinning = true};
    EXPECT_EQ(stepReel(far, frame, row), ReelStep::moving);
    // At 150 above its place the reel counts as stopped and is set there, although one frame at
    // -1000 covers only about 17. At 250 above, even a speed of -100 does not stop it.
    Reel slow{.offset = place + 150, .speed = -1000, .acceleration = 2000, .spinning = true};
    EXPECT_EQ(stepReel(slow, frame, row), ReelStep::stopped);
    EXPECT_EQ(slow.offset, place);
}

TEST(SlotReels, WriteTheResultOnceAtTwoSecondsOrAtTheLastStop) {
    // Short rows turn quickly: every reel stops before the two seconds are up.
    bool byTimer = false, byLastStop = false;
    for (const float row : {110.0f, 160.0f, 8.0f}) {
        ReelSet reels(row);
        reels.start();
        float time = 0;
        int writes = 0;
        float writtenAt = -1;
        ReelSet::Frame step;
        do {
            step = reels.step(frame);
            time += frame;
            if (step.writeResult) {
                ++writes;
                writtenAt = time;
            }
        } while (!step.done && time < 20);
        ASSERT_TRUE(step.done) << row;
        EXPECT_EQ(writes, 1) << row;
        if (time >= ReelSet::resultSeconds) {
            byTimer = true;
            EXPECT_NEAR(writtenAt, ReelSet::resultSeconds, frame) << row;
        } else {
            byLastStop = true;
            EXPECT_EQ(writtenAt, time) << row;
        }
        for (int i = 0; i < reelCount; ++i)
            EXPECT_EQ(reels.reel(i).offset, restingOffset(row));
        EXPECT_FALSE(reels.step(frame).writeResult);
    }
    // Both ways must have occurred, or the three row heights no longer reach both branches above.
    EXPECT_TRUE(byTimer && byLastStop);
}

} // namespace
} // namespace slots
