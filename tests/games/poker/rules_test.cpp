/*
 * Checks two sets of poker rules that work on plain values: how an amount breaks up into chips,
 * and what the betting controls offer. In the second part a bet option selects a layout of
 * buttons, and the same option decides whether a box ticked beforehand turns into an action.
 * Unknown options yield an empty result rather than a default.
 */
#include "games/poker/rules/chips.h"
#include "games/poker/rules/controls.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace poker_rules {
namespace {

// Turns the counts, indexed by kind of chip, into a map from denomination to count. Kinds with no
// chips are left out, so the expectations list just the chips that are shown.
std::map<int, int> chipsOf(std::int64_t units) {
    const ChipCounts counts = convertMoneyToCoin(units);
    std::map<int, int> shown;
    for (int kind = 0; kind < NUMBER_VALUE_COIN; ++kind) {
        if (counts[kind] > 0)
            shown[denominations[kind]] = counts[kind];
    }
    return shown;
}

// Chips are taken from the largest denomination down until twelve are used. For 199,999 that is 1
// + 1 + 4 + 1 + 2 + 1 + 2 = 12 chips worth 199,900, and the last 99 is dropped.
TEST(Chips, AnAmountIsShownWithAtMostTwelveChipsLargestFirst) {
    EXPECT_TRUE(chipsOf(0).empty());
    EXPECT_EQ(chipsOf(1), (std::map<int, int>{{1, 1}}));
    // 50 + 20 + 20 + 5 + 2 + 2 makes 99 with six chips.
    EXPECT_EQ(chipsOf(99), (std::map<int, int>{{50, 1}, {20, 2}, {5, 1}, {2, 2}}));
    EXPECT_EQ(chipsOf(160), (std::map<int, int>{{100, 1}, {50, 1}, {10, 1}}));
    EXPECT_EQ(chipsOf(13 * 100000), (std::map<int, int>{{100000, 12}}));
    // The rest beyond twelve chips is not shown.
    EXPECT_EQ(
        chipsOf(2 * 100000 - 1),
        (std::map<int, int>{{100000, 1}, {50000, 1}, {10000, 4}, {5000, 1}, {2000, 2}, {500, 1}, {200, 2}}));
    // The limit has to hold for the largest amount too, where the uncapped count of the top chip
    // would be enormous.
    EXPECT_EQ(chipTotal(convertMoneyToCoin(std::numeric_limits<std::int64_t>::max())), MAX_NUMBER_COIN);
    // A negative amount gives no chips, just as zero does.
    EXPECT_TRUE(chipsOf(-5).empty());
}

TEST(Chips, MoneyIsCountedInChipUnitsOfAtLeastOne) {
    EXPECT_EQ(toUnits(5000, 1000), 5);
    // A unit below one counts as one, which also avoids dividing by zero.
    EXPECT_EQ(toUnits(5000, 0), 5000);
    EXPECT_EQ(toUnits(5000, -3), 5000);
}

TEST(Controls, EachBetOptionLaysOutItsButtons) {
    struct Case {
        // The braces in the table fill this from the front, the bet option first; flags that are
        // not given keep their defaults.
        Turn turn;
        Button button;
        // Off stands for a button that has no place in the layout; such rows also expect it to be
        // disabled.
        Spot spot;
        bool enabled;
    };
    const Case cases[]{
        {{nothingToCall}, Button::Fold, Spot::Fold, true},
        {{nothingToCall}, Button::CheckOrFold, Spot::Call, false},
        {{nothingToCall}, Button::Check, Spot::Check, true},
        {{nothingToCall}, Button::Call, Spot::Off, false},
        {{nothingToCall}, Button::RaiseMin, Spot::Raise, true},
        {{nothingToCall}, Button::Raise, Spot::AllIn, true},
        {{nothingToCall}, Button::AllIn, Spot::Off, false},
        {{canCall}, Button::Check, Spot::Off, false},
        {{canCall}, Button::Call, Spot::Check, true},
        {{canCall, true}, Button::Raise, Spot::AllIn, false},
        {{canCall, false}, Button::Raise, Spot::AllIn, true},
        {{foldOrAllIn}, Button::Check, Spot::Check, false},
        {{foldOrAllIn}, Button::Call, Spot::Raise, false},
        {{foldOrAllIn}, Button::RaiseMin, Spot::Off, false},
        {{foldOrAllIn}, Button::Raise, Spot::Off, false},
        {{foldOrAllIn}, Button::AllIn, Spot::AllIn, true},
    };
    for (const Case& expected : cases) {
        // The enum class has no stream output of its own, hence the cast to a number.
        SCOPED_TRACE(testing::Message() << "option " << expected.turn.betOption << ", button "
                                        << static_cast<int>(expected.button));
        const auto layout = buttonLayout(expected.turn);
        // A fatal check, because the lines below dereference the optional.
        ASSERT_TRUE(layout);
        EXPECT_EQ((*layout)[expected.button].spot, expected.spot);
        EXPECT_EQ((*layout)[expected.button].enabled, expected.enabled);
    }
    // Values on either side of the known options have no layout, so callers must test the result
    // before using it.
    EXPECT_FALSE(buttonLayout({3}));
    EXPECT_FALSE(buttonLayout({-1}));
}

TEST(Controls, TheRaiseMinimumSaysAllInOnlyWhenTheRaiseIsFixedAndAllThePlayerHas) {
    // The text changes only with the second flag set and the third clear; the next two lines flip
    // one flag at a time.
    EXPECT_TRUE(buttonLayout({canCall, true, false})->raiseMinReadsAllIn);
    EXPECT_FALSE(buttonLayout({canCall, true, true})->raiseMinReadsAllIn);
    EXPECT_FALSE(buttonLayout({canCall, false, false})->raiseMinReadsAllIn);
    EXPECT_TRUE(buttonLayout({canCall})->callNamesAmount);
    EXPECT_FALSE(buttonLayout({nothingToCall})->callNamesAmount);
}

TEST(Controls, ATickedBoxActsOnlyWhereItsActionIsAllowed) {
    struct Case {
        Box box;
        int option;
        // This decides the Call box: with canCall it calls when the flag is set and does nothing
        // when it is clear.
        bool bigBlind;
        // Empty where the ticked box leads to no action.
        std::optional<BetChoice> choice;
        // Whether the boxes stay after the action. It is compared only when there is an action, so
        // its value in the empty rows has no effect.
        bool boxesAfter;
    };
    const Case cases[]{
        {Box::Fold, nothingToCall, false, fold, false},
        {Box::Fold, foldOrAllIn, false, fold, false},
        {Box::CheckOrFold, nothingToCall, false, check, true},
        {Box::CheckOrFold, canCall, false, fold, false},
        {Box::Check, nothingToCall, false, check, true},
        {Box::Check, canCall, false, std::nullopt, false},
        {Box::Check, foldOrAllIn, false, std::nullopt, false},
        {Box::Call, nothingToCall, true, std::nullopt, false},
        {Box::Call, canCall, true, call, true},
        {Box::Call, canCall, false, std::nullopt, false},
        {Box::Call, foldOrAllIn, true, std::nullopt, false},
        {Box::CallAny, nothingToCall, false, check, true},
        {Box::CallAny, canCall, false, call, true},
        {Box::CallAny, foldOrAllIn, false, call, true},
        {Box::CallAny, 7, false, std::nullopt, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message()
                     << "box " << static_cast<int>(expected.box) << ", option " << expected.option);
        const auto action = preselectedAction(expected.box, expected.option, expected.bigBlind);
        // Stops the test on a mismatch, so the expected choice is not dereferenced while empty.
        ASSERT_EQ(action.has_value(), expected.choice.has_value());
        if (action) {
            EXPECT_EQ(action->choice, *expected.choice);
            EXPECT_EQ(action->boxesAfter, expected.boxesAfter);
        }
    }
}

} // namespace
} // namespace poker_rules
