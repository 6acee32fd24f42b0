/*
 * Puts a player's own hand through taps, drags and plays, and through server messages that arrive
 * at awkward moments. Tests that need known cards begin with startWith, which fixes a ten-card
 * hand for seat 0; the others enter and sit by themselves. From there a test either touches the
 * screen or feeds the table a command with announce, then reads the table's data and the cards
 * lying at a seat. Announced commands are made up by the test, so what is checked is how the table
 * reacts to them.
 */
#include "scenarios/phom/phom_scenario.h"

#include "practice_server/tables/hall.h"
#include "support/base/card_text.h"
#include "support/base/log_watch.h"
#include "table/result_table.h"

namespace test {
namespace {

using card_text::card;

class PhomHand : public PhomScenario {
protected:
    /// Sits at seat 0 with `hand`, to play first.
    void startWith(const std::string& hand) {
        choose(phom, threeBots);
        // The deal is fixed before the player enters and sits, so that it is already in place when
        // the match awaited below is dealt.
        dealer().fixNextDeal({{0, card_text::cards(hand)}}, 0);
        enter();
        sit(0);
        waitForDeal();
        stepSeconds(1);
    }

    // A point one fifth of the width in and halfway down: a card at x 100 that is 50 wide gives x
    // 110. It is worked out from where the card is now, so it must be taken again once the hand
    // has moved.
    engine::Vec2 leftEdgeOf(int number) const {
        const engine::Rect box = cardView(number)->boundsInScene();
        return {box.x + box.width / 5, box.center().y};
    }
};

TEST_F(PhomHand, ATapRaisesOneCardAndADragMovesItAlongTheHand) {
    startWith("Ah 3d 5c 7s 9h Jd Kc 2s 4h 6d");
    // Cards are picked by their place in the hand as the table holds it, so the test does not
    // depend on the order of the string above.
    const Cards before = table().hand();
    tapCard(before[0]);
    EXPECT_EQ(table().data().selected_cards, Cards{before[0]});
    tapCard(before[1]);
    // While one card is to be played, raising a second lowers the first, so the selection is
    // replaced and does not grow.
    EXPECT_EQ(table().data().selected_cards, Cards{before[1]});
    // A tap on the raised card lowers it.
    tapCard(before[1]);
    EXPECT_TRUE(table().data().selected_cards.empty());

    drag(leftEdgeOf(before[0]), leftEdgeOf(before[3]) + engine::Vec2{30, 0}, 0.6f);
    stepSeconds(0.5f);
    const Cards after = table().hand();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after[0], before[0]);
    // The exact slot is left open, but at least two cards must have been passed: B C A D puts A at
    // index 2 and passes, B A C D puts it at 1 and fails.
    EXPECT_GT(std::ranges::find(after, before[0]) - after.begin(), 1);
}

TEST_F(PhomHand, AHandOfTenLeavesTheOwnNamePlateClear) {
    startWith("Ah 3d 5c 7s 9h Jd Kc 2s 4h 6d");
    const engine::Node* plate = ui::find(playerView(0), "name")->parent();
    // Also makes sure that the loop below has cards to compare with the plate.
    ASSERT_EQ(table().hand().size(), 10U);
    for (int card : table().hand())
        EXPECT_FALSE(cardView(card)->boundsInScene().overlaps(plate->boundsInScene()))
            << card_text::text({card});
}

TEST_F(PhomHand, ARefusedPlayComesBackToTheHand) {
    startWith("Ah 3d 5c 7s 9h Jd Kc 2s 4h 6d");
    const int played = card("Kc");
    // The server takes the play; the table hears a refusal instead.
    server().tap().drop("fight");
    server().tap().hold("fight_turn");
    tapCard(played);
    tap("danhbai_button");
    stepSeconds(0.5f);
    // With the answer dropped, the table is still waiting on its own play; this is the state that
    // the refusal has to undo.
    EXPECT_EQ(table().data().state, tala_namespace::cardPlayed);
    server().tap().restore("fight");
    // A refusal is the same command as an accepted play, told apart by can_fight being 0, and it
    // names the card that must return.
    announce("fight", {{"can_fight", 0}, {"seat", 0}, {"cards", Cards{played}}});
    stepSeconds(0.5f);
    EXPECT_EQ(table().data().state, tala_namespace::playCard);
    EXPECT_THAT(cardsAt(tala_namespace::_user_bundle, tala_namespace::_user_cards_key),
                testing::Contains(played));
    EXPECT_TRUE(lit("danhbai_button"));
    // What may be eaten is still what was played before: nothing, as this player began.
    EXPECT_FALSE(table().data().last_fight.containsKey("cards"));
}

TEST_F(PhomHand, AResetUnderAHeldCardEndsTheTouch) {
    startWith("Ah 3d 5c 7s 9h Jd Kc 2s 4h 6d");
    const engine::Vec2 at = leftEdgeOf(card("9h"));
    press(at);
    EXPECT_TRUE(table().data().card_held);
    announce("reset_match");
    EXPECT_FALSE(table().data().card_held);
    EXPECT_TRUE(table().data().selected_cards.empty());
    EXPECT_EQ(table().data().state, tala_namespace::beforeAnyPhase);
    // The touch goes on after the reset has ended it on the table's side, so this move and release
    // must neither raise a card nor start a drag.
    moveTo(at + engine::Vec2{80, 0});
    release(at + engine::Vec2{80, 0});
    stepSeconds(0.3f);
    EXPECT_TRUE(table().data().selected_cards.empty());
}

TEST_F(PhomHand, APlayOrAMeldOfTheServersUnderAHeldCardEndsTheTouch) {
    startWith("Ah 3d 5c 7s 9h Jd Kc 2s 4h 6d");
    // The server plays the held card for the player, as when the time runs out, and then shows a meld that
    // holds the next held card.
    const struct {
        const char* held;
        const char* command;
        kit::Object params;
        int key;
    } cases[]{
        {"9h",
         "fight",
         {{"can_fight", 1}, {"seat", 0}, {"cards", Cards{card("9h")}}},
         tala_namespace::_fight_card_key},
        {"Jd",
         "show_phom",
         {{"can_show_phom", 1},
          {"seat", 0},
          {"number_phom_shown", 0},
          {"phom", kit::Array{Cards{card("Jd"), card("Kc"), card("2s")}}}},
         tala_namespace::_ha_phom_1_key},
    };
    // Both cases run on one table in this order, and 9h has left the hand by the second. The
    // position is therefore read anew in each pass.
    for (const auto& step : cases) {
        SCOPED_TRACE(step.command);
        const engine::Vec2 at = leftEdgeOf(card(step.held));
        press(at);
        // Without a card really held, the checks after the message would pass without proving
        // anything.
        ASSERT_TRUE(table().data().card_held);
        announce(step.command, step.params);
        EXPECT_FALSE(table().data().card_held);
        EXPECT_TRUE(table().data().selected_cards.empty());
        moveTo(at + engine::Vec2{80, 0});
        release(at + engine::Vec2{80, 0});
        stepSeconds(0.5f);
        EXPECT_TRUE(table().data().selected_cards.empty());
        // The held card must end where the message put it: 9h among the played cards, Jd in the
        // first meld. Jd, Kc and 2s are no meld by the rules, so this also relies on the table
        // showing what it is sent.
        EXPECT_THAT(cardsAt(0, step.key), testing::Contains(card(step.held)));
    }
}

TEST_F(PhomHand, MovesOfASeatWhereNobodySitsAreSkippedWithAWarning) {
    enter(phom, forTwo);
    sit(0);
    waitForDeal();
    stepSeconds(1);
    // At a table for two, seat 1 has no player; the card lies on the first seat's played pile meanwhile.
    const int lying = table().hand().front();
    // Seat 1 is the empty one in every entry, under different names: seat, fight_turn, to, or the
    // target of a deposit. In that last entry the acting seat 0 is taken, and only the place where
    // the card should go is missing.
    const std::pair<const char*, kit::Object> moves[]{
        {"fight", {{"can_fight", 1}, {"seat", 1}, {"cards", Cards{lying}}}},
        {"player_eat", {{"card", lying}, {"fight_turn", 1}}},
        {"move_fight_card", {{"card", lying}, {"to", 1}}},
        {"show_phom",
         {{"can_show_phom", 1},
          {"seat", 1},
          {"phom", kit::Array{Cards{card("Ah"), card("Ad"), card("Ac")}}}}},
        {"show_deposit",
         {{"seat", 0},
          {"list_deposit", kit::Array{kit::Object{{"cards", Cards{lying}}, {"phom_id", 0}, {"target", 1}}}}}},
    };
    test::expectWarning("where nobody sits");
    for (const auto& [command, params] : moves) {
        SCOPED_TRACE(command);
        // The count is taken anew for each command, so each must add exactly one line: with two
        // logged before, the third command must bring three.
        const size_t warned = test::loggedLines("where nobody sits").size();
        announce(command, params);
        stepSeconds(0.3f);
        EXPECT_EQ(test::loggedLines("where nobody sits").size(), warned + 1);
        for (int key :
             {tala_namespace::_fight_card_key, tala_namespace::_eat_card_key, tala_namespace::_ha_phom_1_key})
            EXPECT_TRUE(cardsAt(1, key).empty());
    }
    // Four of the five commands named this card as played, eaten, moved or laid down. Skipping
    // them has to leave it in the hand, not merely keep it off seat 1.
    EXPECT_THAT(table().hand(), testing::Contains(lying));
}

TEST_F(PhomHand, TheResultsCloseOnlyAtTheNextMatchOfTheirOwnRoom) {
    enter(phom, threeBots);
    sit(0);
    waitForDeal();
    announce("finish_match",
             {{"game_result", kit::Array{kit::Object{{"seat", 0},
                                                     {"money_change", std::int64_t{-1000}},
                                                     {"eat_money", std::int64_t{0}},
                                                     {"finish_rank", 1},
                                                     {"is_have_phom", 1},
                                                     {"total_money", followed().balance(0)}}}}});
    ASSERT_TRUE(waitFor("summary"));
    // The same command for another table's room comes first, while the results are still open to
    // be closed by mistake; the one for their own room follows.
    push("new_match", {}, &hall().table(phom->id, nobody)->room());
    stepSeconds(0.2f);
    EXPECT_TRUE(controller<ResultTable>());
    announce("new_match");
    stepSeconds(0.2f);
    EXPECT_FALSE(controller<ResultTable>());
}

} // namespace
} // namespace test

namespace test {
namespace {

TEST_F(PhomHand, OneWhoStandsUpMidMatchHoldsNoCardsAndNoButtons) {
    startWith("Ah 3d 5c 7s 9h Jd Kc 2s 4h 6d");
    // A card is raised before leaving, so that the empty selection below shows that standing up
    // cleared it.
    tapCard(card("9h"));
    chooseFromMenu("stand_button");
    stepSeconds(2);
    EXPECT_TRUE(table().hand().empty());
    EXPECT_TRUE(table().data().selected_cards.empty());
    EXPECT_EQ(table().data().state, tala_namespace::beforeAnyPhase);
    // The button can still be found after standing up, so the check is that it lies off the
    // screen, not that it is gone.
    EXPECT_FALSE(fitsScreen(find("danhbai_button")));
    EXPECT_TRUE(shows("viewing"));
}

} // namespace
} // namespace test
