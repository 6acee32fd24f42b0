#include "scenarios/phom/phom_scenario.h"

#include "platform/engine/core/log.h"
#include "support/base/card_text.h"
#include "table/result_table.h"
#include "ui/view.h"

namespace test {
namespace {

class PhomMatches : public PhomScenario {};

TEST_F(PhomMatches, FourPlayWholeMatchesByTapsAndScreenAndServerAgree) {
    enter(phom, threeBots);
    sit(0);
    eatsByTap = true;
    playMatch("phom");
    eatsByTap = false;
    choosesMelds = true;
    playMatch();
    playMatch();
    EXPECT_GT(showCount, 0);
}

TEST_F(PhomMatches, TwoPlayFaceToFace) {
    enter(phom, forTwo);
    EXPECT_FALSE(shows("seat_2") && find("seat_2")->visibleInScene());
    sit(0);
    playMatch("phom_two");
    choosesMelds = true;
    playMatch();
}

TEST_F(PhomMatches, OneWhoWalksInMidMatchSeesItAndPlaysTheNext) {
    enter(phom, underWay);
    ASSERT_TRUE(dealer().match());
    stepSeconds(0.5f);
    EXPECT_TRUE(shows("wait_text"));
    for (const auto& [seat, player] : dealer().match()->players()) {
        SCOPED_TRACE(testing::Message() << "seat " << seat);
        EXPECT_THAT(cardsAt(seat, tala_namespace::_fight_card_key),
                    testing::UnorderedElementsAreArray(player.played));
    }
    savePicture("phom_walk_in");
    ASSERT_TRUE(stepUntil([&] { return !dealer().match(); }, 300));
    sit(followed().freeSeats().front());
    playMatch();
}

} // namespace
} // namespace test
