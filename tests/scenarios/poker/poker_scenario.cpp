/*
 * Carries out the player's side of a betting table: touches for buying in, sliders, buttons and
 * boxes, and the comparison of screen and dealer. playMatch sets the raise flag and picture
 * prefix, waits for a deal and plays until the dealer has decided; move answers an own turn with
 * either a slider raise or onTurn. moment turns the dealer's state into text that differs when the
 * match has moved on. The touch helpers step the clock after a tap, so that the table can react
 * before the next check.
 */
#include "scenarios/poker/poker_scenario.h"

#include "app/app_utils.h"
#include "games/poker/xito_controller.h"
#include "table/betting_widgets.h"
#include "table/card_controller.h"
#include "ui/view.h"

#include <fmt/core.h>

namespace test {

using namespace poker_namespace;

namespace {

/// Long enough for the buttons of a new round to come, which the table holds back for 1.2 seconds.
constexpr float turnComesSeconds = 3;

} // namespace

// `seat` counts from 0 and the node's name from 1: buyIn(0) taps seat_1. The board must be fully
// open before the slider is dragged, and the seat is the player's only once the server has
// answered. A failed wait returns from here alone, and the calling test goes on.
void PokerScenario::buyIn(int seat, int percent, const std::string& picture) {
    tap("seat_" + std::to_string(seat + 1));
    ASSERT_TRUE(stepUntil([&] { return ui::find(&table(), "joinBoard")->scaleX() == 1; }, 5));
    if (!picture.empty())
        savePicture(picture);
    slide("sliderJoin", percent);
    tap("joinBoard_ok");
    ASSERT_TRUE(stepUntil([&] { return ownSeat() == seat; }, 5));
    settle();
}

// The node joins the scene before it is linked to the seat and key, which places it at once, so
// callers can read its bounds without stepping the clock.
engine::Node* PokerScenario::laidCopy(const char* copy, int seat, int key) {
    engine::Node* node = ui::buildCopy(&table(), copy);
    find("game_center")->addChild(node);
    table().link_node(node, seat, key, common_point::atOnce);
    return node;
}

void PokerScenario::expectTopRightCardsClearTheNextPlate(int key, int cards) {
    ASSERT_TRUE(table().playerAt(6) && table().playerAt(7)) << "the bots sit along the top right";
    // The plate is reached as the parent of seat 6's money label.
    const engine::Rect plate = ui::find(table().playerAt(6)->getView(), "money")->parent()->boundsInScene();
    for (int card = 0; card < cards; ++card)
        EXPECT_FALSE(laidCopy("card", 7, key)->boundsInScene().overlaps(plate)) << card;
}

void PokerScenario::lookAtExchange(const std::string& picture) {
    tap("exchange");
    ASSERT_TRUE(stepUntil([&] { return ui::find(&table(), "exchangeBoard")->scaleX() == 1; }, 5));
    savePicture(picture);
    tap("exchangeBoard_cancel");
    ASSERT_TRUE(stepUntil([&] { return !shows("exchangeBoard"); }, 2));
}

void PokerScenario::slide(std::string_view slider, int percent) {
    engine::Node* track = ui::find(&table(), slider);
    const float middle = track->height() / 2;
    // The touch goes down at the middle of the track, wherever the knob is, and moves to the
    // wanted share. On a track 200 wide, 30 percent drags from x = 100 to x = 60.
    drag(track->toScene({track->width() / 2, middle}),
         track->toScene({track->width() * static_cast<float>(percent) / 100, middle}));
    step(2);
}

void PokerScenario::tapButton(Button button) {
    ASSERT_TRUE(onScreen(button)) << "button " << static_cast<int>(button);
    tapAt(table().button(button)->getView()->boundsInScene().center());
    step(2);
}

void PokerScenario::tapBox(Box box) {
    ASSERT_TRUE(table().onScreen(table().box(box))) << "box " << static_cast<int>(box);
    tapAt(table().box(box)->getView()->boundsInScene().center());
    step(2);
}

void PokerScenario::raiseBySlider(int percent) {
    // The first tap on Raise brings up the slider, and the second, below, sends the amount.
    tapButton(Button::Raise);
    stepSeconds(0.3f);
    slide("sliderRaise", percent);
    if (!raisePictured_ && !prefix_.empty())
        savePicture(prefix_ + "_raise");
    raisePictured_ = true;
    // Read before the second tap, so that the label and the request are both held against the same
    // amount.
    const std::int64_t shown = table().raiseAmount();
    EXPECT_EQ(ui::text(&table(), "currentRaise"), app_utils::checkDisplayMoney(shown));
    tapButton(Button::Raise);
    const auto sent = requests("game.player_bet");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().number("bet_money"), shown);
    EXPECT_EQ(sent.back().integer("bet_choice"), 4);
}

PokerScenario::Cards PokerScenario::board() const {
    Cards cards;
    // At Liêng pokerTable() is null, so the loop ends at once and the board is empty.
    for (int k = 0; pokerTable() && k < PokerController::communityCount; ++k) {
        const CardController* card = pokerTable()->communityCard(k);
        const engine::Node* view = card->getView();
        // A card counts only when its face shows: one squeezed to no width in mid-turn, or lying
        // on its back, is left out.
        if (view->visibleInScene() && view->scaleX() > 0 && ui::find(card, "cardImage")->visible())
            cards.push_back(card->getValue());
    }
    return cards;
}

std::string PokerScenario::moment() {
    // Gives for example "2 1 false 3 0:500 2:0f": turn at seat 2, round 1, undecided, three cards
    // on the board, seat 0 with 500 committed and seat 2 folded with nothing. A bet, a fold or a
    // new card changes the text.
    std::string moment = fmt::format("{} {} {} {}", dealer().turnSeat(), dealer().round(), dealer().decided(),
                                     dealer().community().size());
    for (const auto& [seat, state] : dealer().seats())
        moment += fmt::format(" {}:{}{}", seat, state.committed, state.folded ? "f" : "");
    return moment;
}

void PokerScenario::move() {
    if (dealer().turnSeat() != ownSeat() || dealer().decided())
        return;
    // The dealer gives the turn before the client shows its buttons, so the tap has to wait for
    // them.
    ASSERT_TRUE(stepUntil([&] { return ownTurn(); }, turnComesSeconds)) << "the own turn shows no buttons";
    const Options offered = dealer().options();
    // raisePictured_ also serves as the mark that the one raise is done. A turn without room
    // between raiseMin and raiseMax leaves it unset, and a later turn is tried.
    if (!raisePictured_ && offered.betOption != 2 && offered.raiseMin < offered.raiseMax)
        return raiseBySlider(30);
    onTurn(offered);
}

void PokerScenario::expectScreenAgreesWithServer() {
    // The board's cards turn over one after another.
    const auto turned = [&] {
        return !pokerTable() || std::ranges::none_of(std::array{0, 1, 2, 3, 4}, [&](int k) {
            return pokerTable()->communityCard(k)->getView()->runningActionCount() > 0;
        });
    };
    ASSERT_TRUE(stepUntil(turned, 2));
    expectBalancesAgree();
    for (const auto& [seat, state] : dealer().seats()) {
        // A seat can still be in the match after its player has left the table, and nothing is
        // compared for it.
        if (!dealer().players().contains(seat))
            continue;
        SCOPED_TRACE(testing::Message() << "the cards of seat " << seat);
        if (dynamic_cast<XitoController*>(&table())) {
            // Xì tố shows the others' second to fourth cards, and the back of their fifth.
            Cards open(state.hole.begin() + (seat == ownSeat() ? 0 : 1), state.hole.end());
            if (seat != ownSeat() && open.size() == 4)
                open.back() = game_model::Card::hidden;
            // For a folded hand the screen is compared with itself, so it passes whatever lies
            // there.
            EXPECT_THAT(cardsAt(seat, _deal_card),
                        testing::ElementsAreArray(state.folded ? cardsAt(seat, _deal_card) : open));
        } else if (seat == ownSeat()) {
            // Liêng lays the own cards where the others' are shown at the end.
            EXPECT_THAT(cardsAt(seat, pokerTable() ? _card_in_hand : _card_win),
                        testing::UnorderedElementsAreArray(state.hole));
        } else {
            EXPECT_THAT(cardsAt(seat, _deal_card), testing::IsEmpty());
        }
    }
    EXPECT_THAT(board(), testing::ElementsAreArray(dealer().community()));
}

void PokerScenario::playMatch(const std::string& prefix, bool raiseOnce) {
    prefix_ = prefix;
    // Starting the flag as true means that no raise is wanted.
    raisePictured_ = !raiseOnce;
    ASSERT_TRUE(stepUntil([&] { return !dealer().seats().empty() && !dealer().decided(); }, 30));
    stepSeconds(1.5f);
    if (!prefix.empty())
        savePicture(prefix + "_deal");
    if (afterDeal)
        afterDeal();
    playWhile([&] { return !dealer().decided(); });
    ASSERT_TRUE(stepUntil([&] { return dealer().decided(); }, 30));
    stepSeconds(4.5f);
    if (!prefix.empty())
        savePicture(prefix + "_result");
    // Waits until the next match has begun, so a second playMatch finds its match already under
    // way.
    ASSERT_TRUE(stepUntil([&] { return !dealer().decided(); }, 40));
    stepSeconds(restSeconds);
    expectBalancesAgree();
}

} // namespace test
