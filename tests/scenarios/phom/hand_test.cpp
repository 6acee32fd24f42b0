#include "scenarios/phom/phom_scenario.h"

#include "practice_server/tables/hall.h"
#include "support/base/card_text.h"
#include "table/result_table.h"

namespace test {
namespace {

using card_text::card;

class PhomHand : public PhomScenario {
protected:
    /// Sits at seat 0 with `hand`, to play first.
    void startWith(const std::string& hand) {
        choose(phom, threeBots);
        dealer().fixNextDeal({{0, card_text::cards(hand)}}, 0);
        enter();
        sit(0);
        waitForDeal();
        stepSeconds(1);
    }

    engine::Vec2 leftEdgeOf(int number) const {
        const engine::Rect box = cardView(number)->boundsInScene();
        return {box.x + box.width / 5, box.center().y};
    }
};

TEST_F(PhomHand, ATapRaisesOneCardAndADragMovesItAlongTheHand) {
    startWith("Ah 3d 5c 7s 9h Jd Kc 2s 4h 6d");
    const Cards before = table().hand();
    tapCard(before[0]);
    EXPECT_EQ(table().data().selected_cards, Cards{before[0]});
    tapCard(before[1]);
    EXPECT_EQ(table().data().selected_cards, Cards{before[1]});
    // A tap on the raised card lowers it.
    tapCard(before[1]);
    EXPECT_TRUE(table().data().selected_cards.empty());

    drag(leftEdgeOf(before[0]), leftEdgeOf(before[3]) + engine::Vec2{30, 0}, 0.6f);
    stepSeconds(0.5f);
    const Cards after = table().hand();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after[0], before[0]);
    EXPECT_GT(std::ranges::find(after, before[0]) - after.begin(), 1);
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
    EXPECT_EQ(table().data().state, tala_namespace::cardPlayed);
    server().tap().restore("fight");
    announce("fight", {{"can_fight", 0}, {"seat", 0}, {"cards", Cards{played}}});
    stepSeconds(0.5f);
    EXPECT_EQ(table().data().state, tala_namespace::playCard);
    EXPECT_THAT(cardsAt(tala_namespace::_user_bundle, tala_namespace::_user_cards_key),
                testing::Contains(played));
    EXPECT_TRUE(lit("danhbai_button"));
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
    moveTo(at + engine::Vec2{80, 0});
    release(at + engine::Vec2{80, 0});
    stepSeconds(0.3f);
    EXPECT_TRUE(table().data().selected_cards.empty());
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
    tapCard(card("9h"));
    chooseFromMenu("stand_button");
    stepSeconds(2);
    EXPECT_TRUE(table().hand().empty());
    EXPECT_TRUE(table().data().selected_cards.empty());
    EXPECT_EQ(table().data().state, tala_namespace::beforeAnyPhase);
    EXPECT_FALSE(fitsScreen(find("danhbai_button")));
    EXPECT_TRUE(shows("viewing"));
}

} // namespace
} // namespace test
