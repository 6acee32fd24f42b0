#include "scenarios/phom/phom_scenario.h"

#include "platform/engine/core/log.h"
#include "support/base/card_text.h"
#include "table/result_table.h"
#include "ui/view.h"

namespace test {
namespace {

class PhomMatches : public PhomScenario {};

TEST_F(PhomMatches, FourPlayWholeMatchesByTapsAndScreenAndServerAgree) {
    choose(phom, threeBots);
    // The starter on the left sheds its king first, which the player eats with the queen and the jack; it
    // keeps its three sevens, to which the player lays the fourth.
    dealer().fixNextDeal({{0, card_text::cards("Qs Js 7s Ah 2d Tc Jd Qc Kh Td")},
                          {3, card_text::cards("7h 7d 7c Ks 2h 5d 8c Jh 3c 4s")}},
                         3);
    enter();
    sit(0);
    eatsByTap = true;
    playMatch("phom");
    EXPECT_GT(eats, 0);
    EXPECT_TRUE(heard("gui_bai"));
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

namespace test {
namespace {

TEST_F(PhomMatches, ThePlayersTurnsPlayThemselvesWhenTheyWaitTooLong) {
    enter(phom, threeBots);
    sit(0);
    waitForDeal();
    ASSERT_TRUE(waitFor("summary", 400));
    expectBalancesAgree();
    EXPECT_GE(followed().players().at(0).missedTurns, 3);

    // Put out before the next match, the player is back at the room list, and the table's row takes them in
    // again.
    ASSERT_TRUE(waitFor<RoomListController>(60));
    EXPECT_EQ(hall().tableOf(session()), nullptr);
    settle();
    tapRow(threeBots);
    EXPECT_TRUE(waitFor<InGamePanelController>());
    EXPECT_EQ(hall().tableOf(session()), &followed());
}

} // namespace
} // namespace test
