/*
 * Checks the roulette board and the wheel as plain calculations, with no scene. On the board a bet
 * has an index, a key text, the fields sent for it, the numbers it covers and a point for its
 * chip, and the tests go from one form to another and back. On the wheel they check that angles
 * and pockets agree and that a thrown ball ends in the chosen pocket whatever the step length.
 */
#include "games/banker/rules/roulette_board.h"
#include "games/banker/rules/wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace roulette {
namespace {

TEST(RouletteKeys, AreTheBoardsInTheirOrder) {
    const auto& keys = betKeys();
    ASSERT_EQ(keys.size(), size_t{keyCount});
    // The samples mark where each group begins and ends: streets 9 to 20, double streets 21 to 31,
    // columns 32 to 34, single numbers 35 to 71, pairs 72 to 128 and corners 129 to 150. A single
    // number n stands at 35 + n, so 36 is at 71.
    const std::pair<int, const char*> samples[]{
        {0, "ODD"},     {3, "EVEN"},      {8, "25-36"},         {9, "1-3"},       {20, "34-36"},
        {21, "1-6"},    {31, "31-36"},    {32, "1ST"},          {34, "3RD"},      {35, "0"},
        {71, "36"},     {72, "1+2"},      {73, "1+4"},          {74, "2+3"},      {76, "3+6"},
        {128, "35+36"}, {129, "1+2+4+5"}, {139, "31+32+34+35"}, {140, "2+3+5+6"}, {150, "32+33+35+36"}};
    for (const auto& [index, key] : samples) {
        EXPECT_EQ(keys[static_cast<size_t>(index)], key) << index;
        EXPECT_EQ(indexOf(key), index);
    }
    // A set drops repeats, so equal sizes mean that no key occurs twice.
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size());
    EXPECT_EQ(indexOf("37"), -1);
}

TEST(RouletteKeys, GoToTheirFieldsAndComeBack) {
    // Every index goes out to its fields and must come back as the same key, so no two bets may
    // share their fields.
    for (int index = 0; index < keyCount; ++index) {
        const BetFields fields = fieldsOf(index);
        EXPECT_EQ(keyOf(fields.betType, fields.type, fields.numbers), betKeys()[static_cast<size_t>(index)])
            << index;
    }
    EXPECT_EQ(fieldsOf(0).betType, parity);
    EXPECT_EQ(fieldsOf(0).type, 1);
    EXPECT_EQ(fieldsOf(9).numbers, (std::vector{1, 2, 3}));
    EXPECT_EQ(fieldsOf(21).numbers, (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(keyOf(street, std::nullopt, {4, 5, 6}), "4-6");
    EXPECT_EQ(keyOf(split, std::nullopt, {8, 11}), "8+11");
    EXPECT_EQ(keyOf(parity, 0, {}), "EVEN");
    // What forms no key of the board.
    EXPECT_EQ(keyOf(split, std::nullopt, {8, 10}), "");
    // The wheel ends at 36, a street needs all three of its numbers, and an unknown type or bet
    // type also gives an empty key.
    EXPECT_EQ(keyOf(single, std::nullopt, {37}), "");
    EXPECT_EQ(keyOf(street, std::nullopt, {4, 5}), "");
    EXPECT_EQ(keyOf(colour, 2, {}), "");
    EXPECT_EQ(keyOf(11, 0, {}), "");
    EXPECT_EQ(keyOf(0, std::nullopt, {}), "");
}

TEST(RouletteBoard, FindsTheKeyUnderAPoint) {
    // Points near a cell's edge name the bets shared with its neighbours: around number 1, y 220
    // is the number itself, 190 the street and 250 the pair with 2. The last case lies a tenth
    // short of x = 73 + 77 * 12 = 997, where the dozens' row ends.
    const std::pair<Point, const char*> cases[]{
        {{100, 200}, "34-36"}, {{1030, 300}, "0"},     {{40, 300}, "2ND"},      {{990, 50}, "1-18"},
        {{500, 120}, "13-24"}, {{960, 220}, "1"},      {{960, 190}, "1-3"},     {{920, 190}, "1-6"},
        {{960, 250}, "1+2"},   {{920, 220}, "1+4"},    {{920, 250}, "1+2+4+5"}, {{100, 50}, "19-36"},
        {{300, 50}, "EVEN"},   {{700, 50}, "ODD"},     {{1100, 300}, ""},       {{500, 500}, ""},
        {{1070, 120}, ""},     {{996.9f, 120}, "1-12"}};
    for (const auto& [point, key] : cases)
        EXPECT_EQ(keyAt(point), key) << point.x << ", " << point.y;
    // c exactly 13: nothing in the dozens' row, the zero among the numbers.
    EXPECT_EQ(keyAt({73 + 77 * 12, 120}), "");
    EXPECT_EQ(keyAt({73 + 77 * 12, 300}), "0");
}

TEST(RouletteBoard, EveryPointOfANumberNamesAKeyThatCoversIt) {
    for (const Cell& cell : cells()) {
        // Leaves out the cells that stand for no single number.
        if (cell.number > highestNumber)
            continue;
        // The point is off the cell's centre, so the key may be a shared bet; it only has to cover
        // this cell's number.
        const std::string key = keyAt({cell.x + cell.width * 0.75f, cell.y + cell.height * 0.6f});
        const std::vector<int> numbers = covered(indexOf(key));
        EXPECT_TRUE(std::ranges::count(numbers, cell.number)) << cell.number << " under " << key;
    }
}

TEST(RouletteBoard, KeysCoverTheirNumbers) {
    EXPECT_EQ(covered(indexOf("ODD")).front(), 2);
    EXPECT_EQ(covered(indexOf("EVEN")).front(), 1);
    EXPECT_EQ(covered(indexOf("RED")).size(), 18u);
    EXPECT_EQ(covered(indexOf("BLACK")).size(), 18u);
    EXPECT_EQ(covered(indexOf("3RD")), (std::vector{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36}));
    EXPECT_EQ(covered(indexOf("1ST")).back(), 34);
    EXPECT_EQ(covered(indexOf("13-24")).size(), 12u);
    EXPECT_EQ(covered(indexOf("0")), (std::vector{0}));
    // An index on either side of the valid range covers nothing.
    EXPECT_TRUE(covered(-1).empty());
    EXPECT_TRUE(covered(keyCount).empty());
}

TEST(RouletteBoard, ChipsLandOnTheirKeysOwnPoints) {
    // Number 1 is in the rightmost of the twelve columns, at x = 73 + 77 * 11 = 920. The chips
    // below are placed from its edges: a pair on the shared side, a corner bet on the shared
    // corner.
    const Cell& one = cells()[12 + 1];
    ASSERT_EQ(one.number, 1);
    EXPECT_EQ(one.x, 73 + 77 * 11);
    EXPECT_EQ(one.y, 166);
    const auto at = [](const char* key) { return *chipPoint(indexOf(key)); };
    EXPECT_EQ(at("1+2").x, one.x + one.width / 2);
    EXPECT_EQ(at("1+2").y, one.y + one.height);
    EXPECT_EQ(at("1+4").x, one.x);
    EXPECT_EQ(at("1+4").y, one.y + one.height / 2);
    EXPECT_EQ(at("1-3").y, one.y);
    EXPECT_EQ(at("1+2+4+5").x, one.x);
    EXPECT_EQ(at("1").x, one.x + one.width / 2);
    EXPECT_EQ(at("1ST").x, 73 - 77.0f / 2);
    // Every key lands in its own place, on the board.
    std::set<std::pair<float, float>> points;
    // The set refuses a point it already holds, so two keys with the same chip place fail here.
    // Each point must also lie where a tap finds some key.
    for (int index = 0; index < keyCount; ++index) {
        const auto point = chipPoint(index);
        ASSERT_TRUE(point) << index;
        EXPECT_TRUE(points.insert({point->x, point->y}).second) << betKeys()[static_cast<size_t>(index)];
        EXPECT_EQ(keyAt(*point).empty(), false) << betKeys()[static_cast<size_t>(index)];
    }
    // Without cells there is nothing to place a chip on, so no point comes back.
    EXPECT_FALSE(chipPoint(0, {}));
}

TEST(Wheel, PocketsRunClockwiseFromTheTop) {
    EXPECT_EQ(getFromAngle(0), 0);
    EXPECT_NEAR(getFromAngle(pocketCount), 360, 1e-3);
    // The pockets are not evenly spaced: an equal share would be 360 / 37, about 9.73 degrees, and
    // 9.5 would then still be in pocket 0 instead of 1.
    EXPECT_NEAR(getFromAngle(1), 9.408287, 1e-5);
    EXPECT_EQ(pocketAt(0), 0);
    EXPECT_EQ(pocketAt(9.5f), 1);
    EXPECT_EQ(pocketAt(359.9f), 36);
    // Angles below zero wrap round: -0.1 is the same place as 359.9.
    EXPECT_EQ(pocketAt(-0.1f), 36);
    for (int pocket = 0; pocket < pocketCount; ++pocket)
        EXPECT_EQ(pocketAt(pocketMiddle(pocket)), pocket);
}

TEST(Wheel, TheBallStopsInItsPocketAtAnyFrameRate) {
    for (const float fps : {15.0f, 26.0f, 60.0f, 144.0f}) {
        for (const int pocket : {0, 1, 17, 36}) {
            for (const float start : {0.0f, 123.0f, -300.0f}) {
                BallMotion ball;
                ball.throwInto(pocket, start);
                float seconds = 0;
                // The limit of 30 seconds ends the loop for a ball that never stops, and the phase
                // check after it then fails.
                while (ball.phase() != BallMotion::Phase::stopped && seconds < 30) {
                    ball.step(1 / fps);
                    seconds += 1 / fps;
                }
                ASSERT_EQ(ball.phase(), BallMotion::Phase::stopped) << fps << " " << pocket;
                EXPECT_EQ(pocketAt(ball.angle()), pocket) << fps << " " << pocket;
                // On the pocket's middle, and it stays there.
                EXPECT_FLOAT_EQ(ball.angle(), pocketMiddle(pocket));
                // A whole second more, far longer than a frame, must not move a stopped ball.
                ball.step(1);
                EXPECT_FLOAT_EQ(ball.angle(), pocketMiddle(pocket));
                EXPECT_EQ(ball.radius(), BallMotion::innerRadius);
                EXPECT_LT(seconds, 12);
            }
        }
    }
}

TEST(Wheel, TheWayIsTheSameAtAnyFrameRate) {
    BallMotion slow;
    BallMotion fast;
    slow.throwInto(5, 40);
    fast.throwInto(5, 40);
    for (int frame = 0; frame < 15 * 5; ++frame) {
        slow.step(1.0f / 15);
        // Four steps of 1/60 make one of 1/15, so both balls have had the same time at every
        // comparison, over five seconds in all.
        for (int i = 0; i < 4; ++i)
            fast.step(1.0f / 60);
        EXPECT_NEAR(slow.radius(), fast.radius(), 0.05f);
        // Brings the difference into -180 to 180, so that angles on either side of a full turn
        // count as close: 359.95 becomes 899.95, then 179.95, then -0.05.
        EXPECT_NEAR(std::fmod(slow.angle() - fast.angle() + 540, 360.0f) - 180, 0, 0.1f) << frame;
    }
}

} // namespace
} // namespace roulette
