/*
 * Plays known hands by taps and drags and checks which cards are raised, how the hand is sorted
 * and where played cards lie. startWith() deals the given cards, so each expected order can be
 * written out as text, a face and a suit per card. The other seats' plays come mostly from
 * announce(), which hands the client a server message without a bot having to choose it. Cards
 * take time to fly, so a test steps on before it reads their places.
 */
#include "scenarios/tienlen/table_scenario.h"

#include "support/base/card_text.h"
#include "table/card_controller.h"

namespace test {
namespace {

using card_text::card;
using card_text::cards;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Hand = TableScenario;

// Thirteen cards in no suit order, with a run from three to five, three sixes and a pair of kings,
// so that sorting and completing both have something to do.
constexpr const char* mixedHand = "3s 4d 5c 6h 6s 6d 9c Td Js Qh Kc Ks Ah";

TEST_F(Hand, CardsAreRaisedCompletedAndPlayedInTheOrderRaised) {
    startWith(demLa, mixedHand);
    // Cards of one face are sorted spades, clubs, diamonds, hearts here: 6h 6s 6d becomes 6s 6d
    // 6h.
    EXPECT_EQ(shownHand(), "3s 4d 5c 6s 6d 6h 9c Td Js Qh Ks Kc Ah");
    tap("button_boluot");
    tap("button_danh");
    EXPECT_THAT(toast(), HasSubstr("chưa chọn"));
    EXPECT_TRUE(requests("game.skip").empty() && requests("game.fight").empty());

    tapCards("3s 9c");
    tap("button_danh");
    EXPECT_THAT(toast(), HasSubstr("không hợp lệ"));
    EXPECT_EQ(raisedCards(), "3s 9c");

    // The second taps on 3s and 9c lower them again. Then 5c and 4d are raised by hand, and the
    // client adds 3s to complete the run.
    tapCards("3s 9c 5c 4d");
    EXPECT_EQ(raisedCards(), "3s 4d 5c");
    savePicture("table_raised");
    tap("button_danh");
    // The request keeps the order in which the cards were raised, so the completed 3s comes last,
    // while the table shows the same play sorted.
    EXPECT_EQ(card_text::text(requests("game.fight").back().integers("cards")), "5c 4d 3s");
    stepSeconds(0.3f);
    EXPECT_EQ(card_text::text(cardsAt(0, tldl_namespace::_card_fight_key_)), "3s 4d 5c");
    EXPECT_THAT(shownHand(), StartsWith("6s 6d"));
    EXPECT_FALSE(enabled("button_danh"));
}

TEST_F(Hand, TheRoundLiesInAPileWithThePlayToBeatInFront) {
    // Whole hands, so that no seat is dealt a win that ends the match before the plays.
    startWith(mienNam, mixedHand,
              {{1, "3d 3h 4s 5s 6c 7s 8s 9s Ts Qs Kd As 2s"},
               {2, "8c 8d 3c 4c 5d 7c 9d Tc Jd Qc Kh Ac 2c"},
               {3, "Jc Jh 4h 5h 7d 7h 8h 9h Th Qd Ad 2d 2h"}});
    const auto play = [&](int seat, const char* cards) {
        announce("fight", {{"can_fight", 1}, {"player_fight", seat}, {"cards", card_text::cards(cards)}});
        stepSeconds(1);
    };
    play(1, "3d 3h");
    play(2, "8c 8d");
    play(3, "Jc Jh");
    snap("table_three_plays");
    // The middle of a play is halfway between its first and its last card, so a pair at -20 and 20
    // has its middle at 0.
    const auto middle = [&](const char* cards) {
        const Cards shown = card_text::cards(cards);
        return (cardView(shown.front())->position() + cardView(shown.back())->position()) * 0.5f;
    };
    const auto behind = [&](const char* back, const char* front) {
        return cardView(card(back))->localZ() < cardView(card(front))->localZ();
    };
    // Wherever it came from, the play to beat lies whole in the middle, over the earlier ones.
    EXPECT_NEAR(middle("Jc Jh").x, 0, 1);
    EXPECT_TRUE(behind("8d", "Jc") && behind("3h", "8c") && behind("Jc", "Jh"));
    // An earlier play moves to the left and upwards and becomes smaller, so that it stays visible
    // behind the one to beat.
    EXPECT_LT(middle("8c 8d").x, middle("Jc Jh").x);
    EXPECT_GT(middle("8c 8d").y, middle("Jc Jh").y);
    EXPECT_LT(cardView(card("8c"))->scaleX(), cardView(card("Jc"))->scaleX());

    announce("new_round");
    // The same pair comes from another seat in a fresh round: its place and size must not depend
    // on who plays it or on what lay there before.
    play(2, "Jc Jh");
    EXPECT_NEAR(middle("Jc Jh").x, 0, 1);
    EXPECT_NEAR(cardView(card("Jc"))->scaleX(), 0.86f, 0.01f);
}

TEST_F(Hand, TheHintShowsWhenNothingBeatsTheTable) {
    startWith(demLa, mixedHand, {{1, "2h"}});
    // The two of hearts is the highest single card, and this hand has nothing to answer it with.
    announce("fight", {{"can_fight", 1}, {"player_fight", 1}, {"cards", cards("2h")}});
    announce("fight_turn", {{"fight_turn", 0}, {"can_skip", 1}});
    EXPECT_TRUE(shows("arrow"));
    tapCards("Ah");
    tap("button_boluot");
    stepSeconds(0.2f);
    EXPECT_FALSE(shows("arrow"));
    EXPECT_EQ(raisedCards(), "");
    EXPECT_EQ(requests("game.skip").size(), 1u);
}

TEST_F(Hand, APlayMadeByTheServerLowersWhatWasRaised) {
    startWith(demLa, mixedHand);
    tapCards("Ah");
    // The player does nothing until the server plays a card for them, which takes the hand from 13
    // to 12.
    ASSERT_TRUE(stepUntil([&] { return table().getHand().size() == 12; }, 25));
    stepSeconds(0.3f);
    EXPECT_EQ(raisedCards(), "");
    // One tap has to raise the ace. Had it been lowered only on the screen and still counted as
    // raised, this tap would lower it instead.
    tapCards("Ah");
    EXPECT_EQ(raisedCards(), "Ah");
}

TEST_F(Hand, ABeatenCardIsBrightAgainInTheNextDeal) {
    startWith(demLa, mixedHand, {{1, "2h"}});
    announce("fight", {{"can_fight", 1}, {"player_fight", 0}, {"cards", cards("3s")}});
    announce("fight", {{"can_fight", 1}, {"player_fight", 1}, {"cards", cards("2h")}});
    // A beaten card is dimmed to 56 of 255. The new deal uses the same card view again, so the
    // dimming has to be undone.
    EXPECT_EQ(cardView(card("3s"))->opacity(), 56);
    announce("deal_card", {{"cards", cards(mixedHand)}, {"fight_turn", 0}, {"time_wait", 20000}});
    stepSeconds(1);
    EXPECT_EQ(cardView(card("3s"))->opacity(), 255);
    EXPECT_EQ(cards(shownHand()).size(), 13u);
    EXPECT_FALSE(cardView(card("2h"))->visible());
}

TEST_F(Hand, HongKongSortsAndDrags) {
    startWith(hongKong, mixedHand);
    // Hong Kong ranks the suits diamonds, clubs, hearts, spades, hence 6d 6h 6s and Kc Ks.
    const std::string byFace = "3s 4d 5c 6d 6h 6s 9c Td Js Qh Kc Ks Ah";
    EXPECT_EQ(shownHand(), byFace);
    tapCards("9c");
    // The button switches between sorting by suit and by face, and it lowers the raised 9c as
    // well.
    tap("button_xep_bai");
    stepSeconds(0.7f);
    EXPECT_EQ(shownHand(), "4d 6d Td 5c 9c Kc 6h Qh Ah 3s 6s Js Ks");
    EXPECT_EQ(raisedCards(), "");
    tap("button_xep_bai");
    stepSeconds(0.7f);
    EXPECT_EQ(shownHand(), byFace);

    const auto dragOver = [&](const char* moved, const char* target, float beyond) {
        const engine::Vec2 grip = cardView(card(moved))->toScene({28, 70});
        // The drop point is measured from x = 56 on the target card: 15 beyond it puts 3s right
        // after 6d, and -15 puts 9c right before 4d.
        drag(grip, cardView(card(target))->toScene({56 + beyond, 70}), 0.5f);
        stepSeconds(0.3f);
    };
    tapCards("3s 5c Ah");
    dragOver("3s", "6d", 15);
    EXPECT_THAT(shownHand(), StartsWith("4d 5c 6d 3s 6h"));
    EXPECT_EQ(raisedCards(), "3s Ah");
    dragOver("9c", "4d", -15);
    EXPECT_THAT(shownHand(), StartsWith("9c 4d 5c 6d 3s 6h 6s Td"));

    // A flick outruns the move events; the card still lands where it is let go, and the finger is what
    // counts.
    const auto flick = [&](const char* moved, engine::Vec2 to) {
        drag(cardView(card(moved))->toScene({28, 70}), to, 0.05f);
        stepSeconds(0.5f);
    };
    flick("Ah", cardView(card("9c"))->toScene({-30, 70}));
    EXPECT_THAT(shownHand(), StartsWith("Ah 9c 4d 5c"));
    flick("Ah", cardView(card("3s"))->toScene({56, 140}));
    EXPECT_THAT(shownHand(), StartsWith("9c 4d 5c 6d 3s Ah 6h"));
    // A point far to the right of the last card still counts as a place in the hand: its end.
    flick("9c", cardView(card("Ks"))->toScene({200, 70}));
    EXPECT_THAT(shownHand(), EndsWith("Kc Ks 9c"));

    const engine::Vec2 grip = cardView(card("Kc"))->toScene({28, 70});
    const engine::Vec2 target = cardView(card("3s"))->toScene({56, 160});
    // This drag is made by hand, in six equal steps, so that the picture can be taken while the
    // card is still held.
    press(grip);
    for (float step = 1; step <= 6; ++step)
        moveTo(grip + (target - grip) * (step / 6));
    stepSeconds(0.3f);
    savePicture("hong_kong_drag");
    release(target);
    stepSeconds(0.5f);
    const std::string arranged = shownHand();
    EXPECT_EQ(arranged, "4d 5c 6d Kc 3s Ah 6h 6s Td Js Qh Ks 9c");

    // Another seat's play and the turn that follows must not sort the hand again; the player's own
    // arrangement stays.
    announce("fight", {{"can_fight", 1}, {"player_fight", 1}, {"cards", cards("7s 7h")}});
    announce("fight_turn", {{"fight_turn", 0}, {"can_skip", 1}});
    EXPECT_EQ(card_text::text(table().getHand()), arranged);
}

TEST_F(Hand, HongKongCompletesAndLaysOutFiveCardPlays) {
    startWith(hongKong, mixedHand, {{1, "2s 2h 7s 7h 7d"}});
    // A refused play names its reason and the card that has to be played; the toast puts 2d into
    // words as "2 rô".
    announce("fight", {{"can_fight", 0}, {"reason", 5}, {"card_must_fight", card("2d")}});
    EXPECT_EQ(toast(), "Lượt đầu tiên phải đánh lá 2 rô");
    announce("fight", {{"can_fight", 1}, {"player_fight", 3}, {"cards", cards("3d 4s 5s 6c 7c")}});
    // Five cards are on the table, so one tap on the ace raises a whole run of five. Of the two
    // kings it takes the lower, Kc.
    tapCards("Ah");
    EXPECT_EQ(raisedCards(), "Td Js Qh Kc Ah");
    announce("fight", {{"can_fight", 1}, {"player_fight", 1}, {"cards", cards("2s 7s 2h 7h 7d")}});
    stepSeconds(0.2f);
    // The full house was announced in mixed order and is laid out with its three sevens first,
    // then the pair of twos.
    EXPECT_EQ(card_text::text(cardsAt(1, tldl_namespace::_card_fight_key_)), "7d 7h 7s 2h 2s");
    savePicture("hong_kong_five_cards");
}

TEST_F(Hand, HongKongDealsAHopelessHandAgain) {
    const std::string hopeless = "3d 3s 4d 4s 5d 5s 6c 7c 7h 8h 8s 9s Td";
    startWith(hongKong, hopeless);
    ASSERT_TRUE(stepUntil([&] { return !pictures().empty(); }));
    stepSeconds(0.6f);
    EXPECT_THAT(pictures(), ElementsAre("dark_back", "chialaibai"));
    // Compares the lengths of the two texts, not the cards: thirteen cards of two characters with
    // twelve spaces between them make 38.
    EXPECT_EQ(
        card_text::text(cardsAt(tldl_namespace::_center_bundle_, tldl_namespace::twelveCardsKey)).size(),
        hopeless.size());
    savePicture("hong_kong_reshuffle");
    // Sorting must not touch the hand while it lies open in the centre. Afterwards the server ends
    // this match, and a whole new one has to be playable.
    tap("button_xep_bai");
    stepSeconds(0.7f);
    EXPECT_EQ(shownHand(), hopeless);
    ASSERT_TRUE(stepUntil([&] { return !dealer().match(); }));
    playMatch();
}

} // namespace
} // namespace test
