/*
 * Announces new matches to a phom table and checks what the player sees and hears, first as a
 * watcher and then from the first seat, and before and after a deal.
 */
#include "scenarios/phom/phom_scenario.h"

#include "table/clock_waiting_controller.h"

namespace test {
namespace {

class PhomSeats : public PhomScenario {};

TEST_F(PhomSeats, AWatcherSeesTheCountdownAndTheFirstSeatDoesNot) {
    enter(phom, threeBots);
    EXPECT_TRUE(waitForText("Chọn một ghế trống để vào chơi", 2));
    // The watcher's hidden buttons wait wholly below the window.
    for (const char* button :
         {"xepbai_button", "haphom_button", "anbai_button", "bocbai_button", "danhbai_button"})
        EXPECT_LE(find(button)->boundsInScene().maxY(), 0) << button;
    announce("new_match");
    stepSeconds(0.2f);
    EXPECT_TRUE(shows("begin_text"));
    sit(0);
    announce("new_match");
    stepSeconds(0.2f);
    EXPECT_FALSE(shows("begin_text"));
}

TEST_F(PhomSeats, TheNextMatchSoundsOnlyAfterOneThatWasPlayed) {
    enter(phom, threeBots);
    sit(0);
    waitForDeal();
    announce("reset_match");
    // Drops what the real deal has sounded, so that the checks below hear only the announced
    // matches.
    forgetSounds();
    announce("new_match");
    stepSeconds(0.2f);
    EXPECT_FALSE(heard("bat_dau_game"));
    // This deal makes the match a played one. The sounds need no second clearing, as the check
    // above found none.
    announce("deal_card", {{"fight_turn", 1}, {"number_card_remain", 15}});
    announce("new_match");
    stepSeconds(0.2f);
    EXPECT_TRUE(heard("bat_dau_game"));
}

} // namespace
} // namespace test
