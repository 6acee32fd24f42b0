/*
 * Checks the points of three-card hands and the strength by which the practice referee compares
 * them. The rules give points and a three-of-a-face flag separately; the referee joins both into
 * one comparable value.
 */
#include "games/phom_maubinh_bacay/rules/bacay_points.h"
#include "practice_server/phom_maubinh_bacay/bacay_table.h"
#include "support/base/card_text.h"

#include <gtest/gtest.h>

namespace bacay_rules {
namespace {

using card_text::cards;

TEST(BacayPoints, CountTheFacesModuloTenWithTheKingAsThirteen) {
    const struct {
        const char* hand;
        int points;
        bool sap;
    } cases[] = {
        {"5h 5d Ks", 3, false},                         // 5 + 5 + 13
        {"9h Td Ac", 10, false},                        // a sum of 20 counts as ten
        {"Jh Qd 7c", 10, false},                        // 11 + 12 + 7
        {"Ah 2d 3c", 6, false},  {"Kh Kd Ks", 9, true}, // three of a face, whatever their points
        {"4h 4d 5s", 3, false},
    };
    for (const auto& [hand, points, sap] : cases) {
        SCOPED_TRACE(hand);
        // The qualified name is needed because the case's own points hides the function here.
        EXPECT_EQ(bacay_rules::points(cards(hand)), points);
        EXPECT_EQ(checkSap(cards(hand)), sap);
    }
}

TEST(BacayPoints, TheRefereeRanksThreeOfAFaceAboveEveryPointsAndTheAceHighest) {
    const auto strength = [](const char* hand) {
        const auto numbers = cards(hand);
        return practice::bacay::strength({numbers[0], numbers[1], numbers[2]});
    };
    // The twos add up to only 6 and still beat 9 + 13 + 7 = 29, which is nine points.
    EXPECT_GT(strength("2h 2d 2s"), strength("9h Kd 7c"));
    EXPECT_GT(strength("Ah Ad As"), strength("Kh Kd Ks"));
    // A sum of 30 counts as ten, the most points.
    EXPECT_GT(strength("Th Kd 7c"), strength("9h Kd 7c"));
    // Both sums are 23, so both hands have three points and tie.
    EXPECT_EQ(strength("5h 5d Ks"), strength("3c Qd 8s"));
}

} // namespace
} // namespace bacay_rules
