/*
 * Checks the schedule for showing the end of a match, and the texts and request that go with it.
 * planFinish turns the players' results into points in time, in seconds, and takes one of two
 * courses: branch by branch when at least two players are ordinary, or all cards at once when at
 * most one is. Money for aces adds a stage to either course and pushes back what follows.
 */
#include "games/phom_maubinh_bacay/maubinh/finish_timeline.h"

#include <gtest/gtest.h>

namespace maubinh {
namespace {

// The branches are empty because the cards do not matter for the timing; the special set and the
// ace money choose the course.
connection_object record(int seat, int special, int ace = 0) {
    connection_array branches;
    for (int branch = 0; branch < BRANCH_COUNT; ++branch)
        branches.pushObject(
            {{"cards", std::vector<int>{}}, {"type", 0}, {"number_chi", 0}, {"money_result", 0}});
    return {{"seat", seat}, {"special_set", special}, {"branch_info", branches}, {"money_ace", ace}};
}

FinishMatchModel model(std::vector<connection_object> records) {
    connection_array array;
    for (const connection_object& entry : records)
        array.pushObject(entry);
    return FinishMatchModel({{"game_result", array}});
}

TEST(MauBinhFinishTimeline, ComparesTheBranchesUnlessAllButOneAreSpecial) {
    // Two ordinary players and a foul: the foul is shown at once and the others compared.
    const FinishTimeline compared = planFinish(model({record(0, 0), record(1, -1), record(2, 0)}), false);
    EXPECT_TRUE(compared.shown);
    EXPECT_FALSE(compared.special);
    EXPECT_TRUE(compared.ownToCompare);
    EXPECT_FLOAT_EQ(compared.specialsFaceUp, 0.7f);
    // Each branch gets five seconds and is cleared 3.5 seconds after it opens, so the last one
    // ends at 14.2 and all cards are turned up one second later.
    EXPECT_EQ(compared.compare, (std::array{0.7f, 5.7f, 10.7f}));
    EXPECT_EQ(compared.clear, (std::array{4.2f, 9.2f, 14.2f}));
    EXPECT_FLOAT_EQ(compared.allFaceUp, 15.2f);
    EXPECT_FLOAT_EQ(compared.ownBack, 15.2f);
    EXPECT_FALSE(compared.ace);
    EXPECT_FLOAT_EQ(compared.summary, 16);
    EXPECT_FLOAT_EQ(compared.summaryDuration, 9);
    EXPECT_FLOAT_EQ(compared.end, 25);

    const FinishTimeline withAces = planFinish(model({record(0, 0, -3), record(2, 0, 3)}), true);
    EXPECT_FALSE(withAces.ownToCompare);
    EXPECT_FLOAT_EQ(withAces.ownBack, 0.2f);
    // The ace stage takes the moment the summary had, 16, and lasts 4 seconds. The summary moves
    // five seconds on to 21 and the end from 25 to 30.
    EXPECT_EQ(withAces.ace, 16);
    EXPECT_FLOAT_EQ(withAces.aceDuration, 4);
    EXPECT_FLOAT_EQ(withAces.summary, 21);
    EXPECT_FLOAT_EQ(withAces.summaryDuration, 9);
    EXPECT_FLOAT_EQ(withAces.end, 30);

    // Two of the three players hold special hands, which leaves one ordinary player with nobody to
    // compare against.
    const FinishTimeline special = planFinish(model({record(0, 3), record(1, 5), record(3, 0)}), false);
    EXPECT_TRUE(special.special);
    EXPECT_FLOAT_EQ(special.ownBack, 0.1f);
    EXPECT_FLOAT_EQ(special.allFaceUp, 0.5f);
    EXPECT_FLOAT_EQ(special.specialImages, 1);
    EXPECT_FLOAT_EQ(special.summary, 3);
    EXPECT_FLOAT_EQ(special.summaryDuration, 7);
    EXPECT_FLOAT_EQ(special.end, 10);

    const FinishTimeline specialWithAces = planFinish(model({record(0, 3, 2), record(1, 0, -2)}), false);
    // Here the ace stage comes before the special images, which move from 1 to 6; the summary and
    // the end also shift by five seconds.
    EXPECT_EQ(specialWithAces.ace, 1);
    EXPECT_FLOAT_EQ(specialWithAces.specialImages, 6);
    EXPECT_FLOAT_EQ(specialWithAces.summary, 8);
    EXPECT_FLOAT_EQ(specialWithAces.end, 15);

    // A single player leaves nothing to show.
    EXPECT_FALSE(planFinish(model({record(1, 0)}), false).shown);
}

TEST(MauBinhFinishTimeline, ChiTextsAndTheBranchesOfARequest) {
    EXPECT_EQ(getNumberChi(0), "0 CHI");
    EXPECT_EQ(getNumberChi(3), "+ 3 CHI");
    EXPECT_EQ(getNumberChi(-12), "- 12 CHI");
    std::vector<int> arrangement(13);
    for (int i = 0; i < 13; ++i)
        arrangement[static_cast<size_t>(i)] = 40 + i;
    // The values are 40 plus their position, so the slices can be read off directly. The numbering
    // runs against the arrangement: branch1 takes the last three cards, positions 10 to 12, and
    // branch3 the first five.
    const connection_object request = branchesRequest(2, arrangement);
    EXPECT_EQ(request.getInt("seat"), 2);
    EXPECT_EQ(*request.getIntArray("branch1"), (std::vector<int>{50, 51, 52}));
    EXPECT_EQ(*request.getIntArray("branch2"), (std::vector<int>{45, 46, 47, 48, 49}));
    EXPECT_EQ(*request.getIntArray("branch3"), (std::vector<int>{40, 41, 42, 43, 44}));
}

} // namespace
} // namespace maubinh
