/*
 * Plays Ba cây matches by taps and drags and compares the table on the screen with the dealer on
 * the server. playMatch waits for the betting, resets the counters and plays until the phase is
 * idle again, while move picks what the player does by phase, seat and those counters. playMatch
 * also leaves the names of pictures in members, and the step that takes a picture empties its
 * name, so each is taken once.
 */
#include "scenarios/bacay/bacay_scenario.h"

#include "app/app_utils.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

#include <fmt/format.h>

namespace test {

using namespace bacay_namespace;

// Puts the phase, the host and each seat's bet and shown state into one text, so that a plain
// comparison tells whether the match has moved on. Phase 1, host 0 and a bet of 5000 at seat 2
// begin with "1 0 2:5000/".
std::string BacayScenario::moment() {
    std::string seats;
    for (const auto& [seat, entry] : dealer().seats())
        seats += fmt::format("{}:{}/{} ", seat, entry.bet, entry.shown);
    return fmt::format("{} {} {}", static_cast<int>(dealer().phase()), dealer().host(), seats);
}

bool BacayScenario::atRest() {
    for (const auto& cards : table().data().seat_cards) {
        for (const CardController* card : cards) {
            if (card->getView()->runningActionCount() > 0)
                return false;
        }
    }
    return true;
}

// A visible button is not yet a lit one: any reason from whyUnreachable, or a tint other than
// white, rules it out.
bool BacayScenario::lit(ButtonControllController* button) const {
    return button->getView()->visible() && whyUnreachable(button->getView()).empty() &&
           button->getView()->color() == engine::white;
}

void BacayScenario::waitForBets() {
    ASSERT_TRUE(stepUntil([&] { return dealer().phase() == Phase::Betting; }, 40));
    stepSeconds(0.5f);
}

void BacayScenario::betBySlider(int percent) {
    tap(table().betButton()->getView());
    stepSeconds(0.3f);
    ASSERT_TRUE(table().raiseBoardOpen());
    EXPECT_EQ(table().raiseAmount(), (table().betMin() + table().betMax()) / 2);
    // The slider runs from the least at its bottom to the most at its top.
    const engine::Rect track = find("sliderRaise")->boundsInScene();
    // Beyond the ends for the least and the most.
    const float overshoot = percent <= 0 ? -10.0f : percent >= 100 ? 10.0f : 0.0f;
    // With the track at y 100 and 200 high, 20 percent is y 140, and 100 percent is y 310, 10
    // beyond the top.
    const float y = track.y + track.height * static_cast<float>(percent) / 100 + overshoot;
    drag({track.center().x, track.center().y}, {track.center().x, y});
    stepSeconds(0.1f);
    if (!betPicture_.empty())
        savePicture(std::exchange(betPicture_, {}));
    const std::int64_t shown = table().raiseAmount();
    EXPECT_EQ(textOf("currentRaise"), app_utils::checkDisplayMoney(shown));
    const int slid = controller<SliderController>()->getPercent();
    EXPECT_NEAR(slid, percent, 3);
    // The drag may miss by up to 3 percent, so the amount is held against the percent that the
    // slider reports. From 1000 to 10000 at 20 percent it is 1000 + 9000 * 20 / 100 = 2800.
    EXPECT_EQ(shown, table().betMin() + (table().betMax() - table().betMin()) * slid / 100);
    tap(table().betButton()->getView());
    // Counted ahead of the assertion below, which may leave the function, so that move does not
    // bet a second time in the match.
    ++bets;
    ASSERT_FALSE(requests("game.bet_master").empty());
    EXPECT_EQ(requests("game.bet_master").back().number("bet_money"), shown);
}

void BacayScenario::squeeze() {
    const auto& points = *table().get_map_points(ownSeat(), _card_player);
    const engine::Vec2 spot = find("game_center")->toScene(points.at(1).position());
    drag(spot, {spot.x - 40, spot.y + 140});
    stepSeconds(0.3f);
    ++squeezed;
}

void BacayScenario::move() {
    // The server moves by its clock: whoever has nothing to do waits for it.
    const auto wait = [&, before = moment()] {
        // The moment to compare with was taken as move began, so a change during the squeezes ends
        // this wait too.
        ASSERT_TRUE(stepUntil([&] { return moment() != before; }, 15));
    };
    const int own = ownSeat();
    if (own == practice::noSeat || !dealer().seats().contains(own))
        return wait();
    if (dealer().phase() == Phase::Betting && own != dealer().host() && bets == 0) {
        EXPECT_TRUE(lit(table().betButton()));
        return betBySlider(sliderPercent);
    }
    if (dealer().phase() == Phase::Opening && !dealPicture_.empty())
        savePicture(std::exchange(dealPicture_, {}));
    // After squeezes the server's shown may still be false; opened keeps the player from starting
    // over.
    if (dealer().phase() != Phase::Opening || dealer().seats().at(own).shown || opened)
        return wait();
    if (!squeezes) {
        EXPECT_TRUE(lit(table().openCardButton()));
        tap(table().openCardButton()->getView());
        opened = true;
        return;
    }
    squeeze();
    if (!squeezePicture_.empty())
        savePicture(std::exchange(squeezePicture_, {}));
    squeeze();
    opened = true;
    EXPECT_TRUE(table().cardsOpened(own));
    // The squeeze is the player's own: the server hears nothing of it, and the match goes on by its clock.
    wait();
}

void BacayScenario::playMatch(const std::string& prefix) {
    waitForBets();
    // A failed assertion in waitForBets leaves only that function, so the failure has to be asked
    // for here.
    if (HasFailure())
        return;
    bets = squeezed = 0;
    opened = false;
    if (!prefix.empty()) {
        savePicture(prefix + "_bets");
        betPicture_ = prefix + "_slider";
        dealPicture_ = prefix + "_deal";
        squeezePicture_ = prefix + "_squeeze";
    }
    playWhile([&] { return dealer().phase() != Phase::Idle; });
    if (HasFailure())
        return;
    // The hands open and the seats are settled; the result table follows.
    stepSeconds(1);
    if (!prefix.empty())
        savePicture(prefix + "_open");
    ASSERT_TRUE(waitFor("summary"));
    stepSeconds(restSeconds);
    if (!prefix.empty())
        savePicture(prefix + "_result");
    expectBalancesAgree();
    // The next call starts with the result table out of the way.
    ASSERT_TRUE(stepUntil([&] { return !shows("summary"); }, 15));
}

void BacayScenario::expectScreenAgreesWithServer() {
    expectBalancesAgree();
    for (const auto& [seat, entry] : dealer().seats()) {
        SCOPED_TRACE(testing::Message() << "seat " << seat);
        if (dealer().phase() == Phase::Betting && seat != dealer().host())
            EXPECT_EQ(table().data().bet_labels.at(seat)->getText(), app_utils::checkDisplayMoney(entry.bet));
        if (dealer().phase() != Phase::Opening)
            continue;
        if (seat == ownSeat())
            EXPECT_EQ(table().ownCards(), entry.hand);
        // The own hand counts as open once squeezed, even if the server has not shown it; the
        // others are compared only when shown.
        if (entry.shown || (seat == ownSeat() && table().cardsOpened(seat))) {
            Cards shown;
            for (const CardController* card : table().data().seat_cards.at(seat))
                shown.push_back(card->getValue());
            EXPECT_EQ(shown, Cards(entry.hand.begin(), entry.hand.end()));
        }
    }
}

} // namespace test
