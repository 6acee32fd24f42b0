/*
 * Plays a table of this family through its screen and holds the result against the practice
 * server's own match. `startWith` arranges a known deal, and `playMatch` carries a match from the
 * deal to the cleared results. It leaves the turns to `playWhile` of the base class, for which
 * `moment`, `atRest` and `move` are overridden here. Cards are chosen by the server's
 * `chooseMove`, then tapped on the screen like a player's. `turnPicture_` and `otherPlayersMove`
 * carry settings from a test or `playMatch` into `move`.
 */
#include "scenarios/tienlen/table_scenario.h"

#include "app/app_utils.h"
#include "games/tienlen/fake_cards_controller.h"
#include "practice_server/tienlen/bot.h"
#include "support/base/card_text.h"
#include "table/card_controller.h"
#include "table/player_controller.h"
#include "table/ratio_circle.h"
#include "ui/view.h"
#include "ui/widgets.h"

#include <fmt/format.h>

namespace test {

using namespace tldl_namespace;
using tienlen::Cards;
using tienlen::contains;

// The deal is fixed before anyone sits down, because the match may start once the player has a
// seat. An entry for seat 0 in `others` would replace `hand`, as it is written later.
void TableScenario::startWith(Game game, const std::string& hand, std::map<int, std::string> others) {
    choose(game, threeBots);
    std::map<int, Cards> hands{{0, card_text::cards(hand)}};
    for (const auto& [seat, cards] : others)
        hands[seat] = card_text::cards(cards);
    dealer().fixNextDeal(hands, 0);
    enter();
    sit(0);
    waitForDeal();
    stepSeconds(1);
}

// Returns almost at once if a match already exists, even an old one. A failed ASSERT leaves only
// this method, so the caller carries on; the same holds for the other helpers.
void TableScenario::waitForDeal() {
    ASSERT_TRUE(stepUntil([&] { return dealer().match() != nullptr; }, 30));
    step(2);
}

void TableScenario::waitForOwnTurn() {
    ASSERT_TRUE(stepUntil([&] { return enabled("button_danh"); }, 60));
    // Cards may still be moving when the button comes on, and taps are aimed at where they are.
    stepSeconds(restSeconds);
}

void TableScenario::tapCard(int card) {
    // Only the left edge of a card in the hand is uncovered.
    const engine::Rect box = cardView(card)->boundsInScene();
    // A quarter of the width in from the left: a card 80 wide at x 100 is tapped at x 120.
    tapAt({box.x + box.width / 4, box.center().y});
    stepSeconds(0.15f);
}

void TableScenario::tapCards(const std::string& cards) {
    for (int card : card_text::cards(cards))
        tapCard(card);
}

// A tap turns a card's selection over, so only cards in the wrong state are tapped. With 5 and 9
// selected and 9 and 12 wanted, 12 is raised first and then 5 is lowered.
void TableScenario::play(const Cards& cards) {
    for (int card : cards) {
        if (!contains(table().getSelection(), card))
            tapCard(card);
    }
    // The loop runs over a copy, since each tap changes the selection itself.
    for (int card : Cards(table().getSelection())) {
        if (!contains(cards, card))
            tapCard(card);
    }
    EXPECT_THAT(card_text::cards(raisedCards()), testing::UnorderedElementsAreArray(cards));
    tap("button_danh");
}

// Call this only on the player's own turn. Passing must be possible exactly when there is a play
// on the table to answer, and the arrow must stay hidden while the hand has a move.
void TableScenario::makeMove() {
    const practice::tienlen::Match& match = *dealer().match();
    const auto move = practice::tienlen::chooseMove(match);
    EXPECT_TRUE(enabled("button_danh"));
    EXPECT_EQ(enabled("button_boluot"), match.table().has_value());
    if (move) {
        EXPECT_FALSE(shows("arrow")) << "the hand can play " << card_text::text(move->cards);
        play(move->cards);
    } else {
        tap("button_boluot");
    }
}

// Describes the state of play as text, so that two states can be compared. If a seat holding 5 and
// 9 plays 5 and keeps the turn, its hand still changes from [5 9] to [9].
std::string TableScenario::moment() {
    // The turn can stay with a seat, after a play that nobody may answer or after the last pass of a round.
    const practice::tienlen::Match& match = *dealer().match();
    const Cards& table = match.table() ? match.table()->cards : Cards{};
    // The turn may name a seat that is not among the players, whose hand must not be asked for.
    const Cards& hand = match.players().contains(match.turn()) ? match.hand(match.turn()) : Cards{};
    return fmt::format("{} {} [{}] [{}]", dealer().takingTurns(), match.turn(), fmt::join(table, " "),
                       fmt::join(hand, " "));
}

// An empty hand counts as at rest.
bool TableScenario::atRest() {
    // The gap that a long play leaves in the hand takes longer to close.
    return std::ranges::all_of(table().getHand(),
                               [&](int card) { return cardView(card)->runningActionCount() == 0; });
}

void TableScenario::move() {
    if (dealer().match()->turn() == ownSeat()) {
        // The picture waits for a turn with something to answer. Exchanging the name for an empty
        // one makes sure it is taken once.
        if (dealer().match()->table() && !turnPicture_.empty())
            savePicture(std::exchange(turnPicture_, {}));
        makeMove();
    } else if (otherPlayersMove) {
        otherPlayersMove(practice::tienlen::chooseMove(*dealer().match()));
    }
}

void TableScenario::playMatch(const std::string& prefix) {
    waitForDeal();
    stepSeconds(0.35f);
    if (!prefix.empty())
        savePicture(prefix + "_deal");
    // Set even without a prefix, to clear a name left by an earlier match in which the player
    // never had a play to answer.
    turnPicture_ = prefix.empty() ? "" : prefix + "_turn";
    stepSeconds(0.5f);
    // Only a game with a declaration stops here; the others go on after a tenth of a second.
    if (stepUntil([&] { return dealer().declaring(); }, 0.1f))
        tap("button_huy_bao");

    // A deal may settle the match by itself, with no turn taken.
    ASSERT_TRUE(stepUntil([&] { return dealer().takingTurns() || shows("summary"); }, 15));
    // This has to be noted before the turns are played, because afterwards `takingTurns` is false
    // in either case.
    const bool settledByTheDeal = !dealer().takingTurns();
    playWhile([&] { return dealer().takingTurns(); });
    // `HasFailure` also sees failures from earlier in the test, so the results are compared only
    // if nothing has gone wrong so far.
    if (HasFailure())
        return;
    ASSERT_TRUE(waitFor("summary"));
    stepSeconds(restSeconds);
    if (!prefix.empty())
        savePicture(prefix + "_result");
    for (const auto& [seat, player] : dealer().match()->players()) {
        EXPECT_EQ(ui::text(playerView(seat), "money"), app_utils::checkDisplayMoney(dealer().balance(seat)));
        // A hand that won by the deal is laid out on its own.
        if (seat != ownSeat() && !settledByTheDeal) {
            EXPECT_THAT(cardsAt(seat, _show_card_finish_key_),
                        testing::UnorderedElementsAreArray(player.hand));
        }
    }
    // Waiting until the old match is gone lets the next `playMatch` recognise a new one.
    ASSERT_TRUE(stepUntil([&] { return !dealer().match() && !shows("summary"); }, 15));
}

// Needs a match on the server, which is dereferenced unchecked.
void TableScenario::expectScreenAgreesWithServer() {
    expectBalancesAgree();
    const practice::tienlen::Match& match = *dealer().match();
    for (const auto& [seat, player] : match.players()) {
        SCOPED_TRACE(testing::Message() << "seat " << seat);
        if (seat == ownSeat()) {
            EXPECT_THAT(cardsAt(seat, _card_on_hand_key_), testing::UnorderedElementsAreArray(player.hand));
        } else if (match.isIn(seat) || player.hand.empty()) {
            // A player without cards has a hidden badge, which `badgeAt` reports as empty text. A
            // seat that is no longer in but still holds cards is not compared.
            EXPECT_EQ(badgeAt(seat), player.hand.empty() ? "" : std::to_string(player.hand.size()));
        }
        EXPECT_EQ(table().playerAt(seat)->getTurnRing()->visible(), seat == match.turn());
        EXPECT_EQ(ui::find(playerView(seat), "host_flag")->visible(), seat == dealer().host());
    }
    // Beaten cards stay on the table in a darker tint, so only those with both view and image in
    // plain white count. If a 5 lies over a tinted 3, just the 5 is collected.
    Cards unbeaten;
    for (int seat = 0; seat < seatCount; ++seat) {
        for (int card : cardsAt(seat, _card_fight_key_)) {
            if (cardView(card)->color() == engine::white &&
                ui::find(cardView(card), "cardImage")->color() == engine::white)
                unbeaten.push_back(card);
        }
    }
    EXPECT_THAT(unbeaten, testing::UnorderedElementsAreArray(match.table() ? match.table()->cards : Cards{}));
}

std::string TableScenario::shownHand() const {
    return card_text::text(cardsAt(table().ownSeat(), _card_on_hand_key_));
}

std::string TableScenario::raisedCards() const {
    const Cards raised = tienlen::filter(table().getHand(), [&](int card) {
        // A card must stand more than 30 above its resting point: with that point at 100, 130 is
        // not yet raised but 131 is.
        return cardView(card)->position().y > table().search_point(cardView(card))->y + 30;
    });
    EXPECT_THAT(table().getSelection(), testing::UnorderedElementsAreArray(raised));
    return card_text::text(raised);
}

// Empty text can mean a hidden badge or an empty label. The seat must have a player info, which is
// dereferenced unchecked.
std::string TableScenario::badgeAt(int seat) const {
    const FakeCardsController* badge =
        static_cast<tldl_player_info&>(*table().get_player_info_at(seat)).badge;
    return badge->getView()->visible() ? ui::text(badge, "label") : "";
}

} // namespace test
