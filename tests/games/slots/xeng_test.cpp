/*
 * Checks the rules of the xeng game: placing and adding up bets, splitting the range of the
 * double-up, and the light that runs round a ring of 24 lamps. A LightRun begins with start, moves
 * by tick and advance, and gets its target from answer. Until that answer has come, stopsOn
 * refuses to end the run.
 */
#include "games/slots/rules/xeng_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace slots::xeng {
namespace {

using testing::ElementsAre;

TEST(XengBets, GoUnderTheOddIdsAndCountInSixtyFourBits) {
    std::array<int, slotCount> bets{3, 0, 0, 0, 0, 0, 0, 1};
    // Slot s has the id 15 - 2 * s: the 3 of slot 0 lands at index 15 and the 1 of slot 7 at index
    // 1. Even ids and ids outside 1 to 15 have no slot.
    EXPECT_THAT(betArray(bets), ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3));
    EXPECT_EQ(totalBet(bets, 1'000), 4'000);
    bets.fill(std::numeric_limits<int>::max());
    EXPECT_EQ(totalBet(bets, 100'000), std::int64_t{8} * std::numeric_limits<int>::max() * 100'000);
    for (int slot = 0; slot < slotCount; ++slot)
        EXPECT_EQ(slotOfSymbol(symbolOfSlot(slot)), slot);
    for (int symbol : {0, 14, -1, 16, 17})
        EXPECT_EQ(slotOfSymbol(symbol), -1) << symbol;
}

TEST(XengDoubleUp, SplitsItsRangeAndFlashesWithinItEvenWhenItIsEmpty) {
    struct Case {
        int lowest, highest;
        const char *small, *big;
    };
    // The middle is lowest + (highest - lowest) / 2 and belongs to the small half, so 1 to 15
    // splits after 8. In the last row that difference does not fit an int.
    const Case cases[]{{1, 14, "1-7", "8-14"},
                       {1, 15, "1-8", "9-15"},
                       {5, 5, "5-5", "6-5"},
                       {-2147483647 - 1, 2147483647, "-2147483648--1", "0-2147483647"}};
    for (const Case& c : cases) {
        const Halves halves = rangeLabels(c.lowest, c.highest);
        EXPECT_EQ(halves.small, c.small);
        EXPECT_EQ(halves.big, c.big);
    }
    for (std::uint32_t random : {0u, 12u, 13u, 4'000'000'000u}) {
        const int number = flashNumber(1, 14, random);
        EXPECT_GE(number, 1);
        EXPECT_LT(number, 14);
    }
    // The remainder is taken by 14 - 1 = 13, so 13 comes round to 1 and 14 itself is not shown. An
    // empty or reversed range gives its lowest number, with no division by 0.
    EXPECT_EQ(flashNumber(1, 14, 13), 1);
    EXPECT_EQ(flashNumber(7, 7, 99), 7);
    EXPECT_EQ(flashNumber(9, 3, 99), 9);
    EXPECT_EQ(flashNumber(-2147483647 - 1, 2147483647, 5), -2147483648 + 5);
}

TEST(XengLight, StartsAfterTheLastTargetAndRunsAtLeastFiveSecondsOnceAnswered) {
    LightRun run;
    run.start();
    EXPECT_EQ(run.current, 1) << "the first run starts on lamp 1";
    run.target = 23;
    run.start();
    EXPECT_EQ(run.current, 0);

    // An answer within 5 s keeps the light going until then; a later one lets it slow down at once.
    LightRun early;
    early.start();
    early.elapsed = 2;
    early.answer(10, 0);
    EXPECT_EQ(early.minimumRun, 5);
    EXPECT_EQ(early.slowDown, 9);
    LightRun late;
    late.start();
    late.elapsed = 7;
    // The light slows down from target - 1 - the second argument, round the 24 lamps: 2 - 1 - 3 =
    // -2 becomes 22, as 10 - 1 - 0 gave 9 above.
    late.answer(2, 3);
    EXPECT_EQ(late.minimumRun, 7);
    EXPECT_EQ(late.slowDown, 22) << "round the ring";
    // Unanswered, it never stops.
    LightRun silent;
    silent.start();
    silent.elapsed = 60;
    silent.interval = 0.8;
    EXPECT_FALSE(silent.stopsOn(true));
}

TEST(XengLight, SpeedsUpThenSlowsDownOnTheArcBeforeTheTarget) {
    const double dt = 1.0 / 60;
    LightRun run;
    run.start();
    run.answer(12, 2);
    double shortest = run.interval;
    int steps = 0;
    while (run.elapsed < 30 && !(run.stopsOn(run.current == 12) && steps > 0)) {
        if (run.tick(dt)) {
            ++steps;
            // Asked before advance, which would already move the light off lamp 12.
            if (run.stopsOn(run.current == 12))
                break;
            run.advance();
        }
        shortest = std::min(shortest, run.interval);
    }
    EXPECT_EQ(run.current, 12);
    EXPECT_GE(run.elapsed, 5);
    EXPECT_LE(shortest, 0.01);
    EXPECT_GE(run.interval, LightRun::slowEnough);
    EXPECT_LE(run.interval, 0.8);

    struct Arc {
        int lamp, from, to;
        bool on;
    };
    // Both ends belong to the arc, and one whose start is above its end runs through 23 and 0.
    const Arc arcs[]{{5, 3, 7, true},  {3, 3, 7, true},   {7, 3, 7, true},   {8, 3, 7, false},
                     {0, 22, 2, true}, {23, 22, 2, true}, {21, 22, 2, false}};
    for (const Arc& arc : arcs)
        EXPECT_EQ(onArc(arc.lamp, arc.from, arc.to), arc.on)
            << arc.lamp << " on " << arc.from << "-" << arc.to;
}

} // namespace
} // namespace slots::xeng
