/*
 * Plays Phỏm matches through the screen while reading the practice server's match, both to choose
 * the next tap and to check what is shown. playMatch waits for the deal and leaves the turns to
 * playWhile; move then draws, eats, plays or shows according to the dealer's phase. Every function
 * that dereferences the dealer's match needs one to be under way. The counters and the picture
 * prefixes are shared state: tests read the former, and the latter are used up by the first
 * picture.
 */
#include "scenarios/phom/phom_scenario.h"

#include "app/app_utils.h"
#include "table/card_controller.h"
#include "table/player_controller.h"
#include "table/ratio_circle.h"
#include "table/text_button.h"
#include "ui/view.h"

#include <fmt/format.h>

namespace test {

using namespace tala_namespace;
using practice::phom::Match;

namespace {

// Screen and server may hold the same cards in different orders, so both sides are sorted before
// comparing. The argument is a copy, which leaves the caller's cards as they were.
Cards sorted(Cards cards) {
    std::ranges::sort(cards);
    return cards;
}

Cards flat(const practice::phom::Melds& melds) {
    Cards cards;
    for (const Cards& meld : melds)
        cards.insert(cards.end(), meld.begin(), meld.end());
    return cards;
}

} // namespace

void PhomScenario::waitForDeal() {
    ASSERT_TRUE(stepUntil([&] { return dealer().match() != nullptr; }, 40));
    stepSeconds(1);
}

// A button that the table does not have counts as unlit, so a check for it fails instead of
// reading past the end.
bool PhomScenario::lit(const char* button) const {
    const auto found = table().data().buttons.find(button);
    return found != table().data().buttons.end() && found->second->enabled();
}

void PhomScenario::tapCard(int card) {
    // Only the left edge of a card in the hand is uncovered.
    const engine::Rect box = cardView(card)->boundsInScene();
    tapAt({box.x + box.width / 5, box.center().y});
    stepSeconds(0.3f);
}

// Sums up the server's progress in one string, so that two moments can be compared. A seat 0 with
// nine cards in hand and one play begins with 0:9/1/. Only counts and flags go in, not which cards
// they are.
std::string PhomScenario::moment() {
    const Match* match = dealer().match();
    if (!match)
        return "between matches";
    std::string players;
    for (const auto& [seat, player] : match->players()) {
        players += fmt::format("{}:{}/{}/{}/{}/{} ", seat, player.hand.size(), player.plays, player.hasDrawn,
                               player.hasShown, flat(player.shown).size());
    }
    return fmt::format("{} {} {} {} {}", dealer().takingTurns(), dealer().decided(), match->turn(),
                       dealer().showing(), players);
}

bool PhomScenario::atRest() {
    for (int card = 0; card < deckSize; ++card) {
        if (cardView(card)->runningActionCount() > 0)
            return false;
    }
    return true;
}

void PhomScenario::move() {
    const Match& match = *dealer().match();
    if (dealer().takingTurns() && match.turn() == ownSeat()) {
        // Waits until the player has played once, so that the picture shows a table with cards on
        // it. The exchange empties the prefix, which limits it to one picture a match.
        if (!turnPicture_.empty() && match.player(ownSeat()).plays > 0)
            savePicture(std::exchange(turnPicture_, {}));
        return match.mayPlay() ? playCard() : drawOrEat();
    }
    // The second test keeps a player without a seat from matching a dealer for whom nobody is
    // showing.
    if (dealer().showing() == ownSeat() && ownSeat() != practice::noSeat)
        showMelds();
}

void PhomScenario::drawOrEat() {
    EXPECT_TRUE(lit("bocbai_button"));
    const auto hint = dealer().match()->eatingHint();
    // The button must be lit exactly when the server sees a way to eat, so a button lit for
    // nothing fails as well.
    EXPECT_EQ(lit("anbai_button"), hint.has_value());
    if (hint) {
        ++eats;
        const int card = dealer().match()->eatable();
        if (eatsByTap)
            tapAt(cardView(card)->boundsInScene().center());
        else
            tap("anbai_button");
        return;
    }
    tap("bocbai_button");
}

void PhomScenario::playCard() {
    EXPECT_TRUE(lit("danhbai_button"));
    const Match& match = *dealer().match();
    const Match::Player& own = match.player(ownSeat());
    const Cards playable = match.playable();
    ASSERT_FALSE(playable.empty());
    // Prefers a card outside the best melds. If 7s 7h 7d Kc are playable and the sevens form a
    // meld, only Kc is loose and is played. When no melds are found nothing is taken away, and
    // when every playable card belongs to one, the first playable card goes.
    Cards loose = playable;
    for (const Cards& meld : practice::phom::bestMelds(own.hand, own.eaten).value_or(practice::phom::Melds{}))
        loose = practice::phom::without(loose, meld);
    const int card = loose.empty() ? playable.front() : loose.back();
    tapCard(card);
    // Stops here if the tap raised nothing, as back() on an empty selection is undefined.
    ASSERT_FALSE(table().data().selected_cards.empty());
    EXPECT_EQ(table().data().selected_cards.back(), card);
    tap("danhbai_button");
}

void PhomScenario::showMelds() {
    // Without melds there is nothing to show, and the server goes on by itself.
    const auto melds = dealer().match()->proposedMelds(ownSeat());
    // hasShown keeps a second call in the same phase from tapping the button again.
    if (melds.empty() || dealer().match()->player(ownSeat()).hasShown)
        return;
    if (!showPicture_.empty())
        savePicture(std::exchange(showPicture_, {}));
    EXPECT_TRUE(lit("haphom_button"));
    ++showCount;
    if (choosesMelds) {
        // The melds that the server would show, chosen card by card.
        for (const Cards& meld : melds) {
            for (int card : meld)
                tapCard(card);
        }
        // Holds only if no card was raised beforehand and none is in two melds, since a second tap
        // lowers a card.
        EXPECT_EQ(sorted(table().data().selected_cards), sorted(flat(melds)));
    }
    tap("haphom_button");
}

void PhomScenario::playMatch(const std::string& prefix) {
    waitForDeal();
    // A failed ASSERT leaves only the function it stands in, so the failure inside waitForDeal has
    // to be looked for here.
    if (HasFailure())
        return;
    stepSeconds(0.5f);
    if (!prefix.empty())
        savePicture(prefix + "_deal");
    // Set anew for each match, which also clears a prefix left unused by the one before.
    turnPicture_ = prefix.empty() ? "" : prefix + "_turn";
    showPicture_ = prefix.empty() ? "" : prefix + "_show";
    playWhile([&] { return dealer().match() && !dealer().decided(); });
    if (HasFailure())
        return;
    ASSERT_TRUE(waitFor("summary"));
    stepSeconds(restSeconds);
    if (!prefix.empty())
        savePicture(prefix + "_result");
    expectBalancesAgree();
    // Returns only once the match and its results are gone, so that the next playMatch waits for a
    // new deal and not for this one.
    ASSERT_TRUE(stepUntil([&] { return !dealer().match() && !shows("summary"); }, 15));
}

void PhomScenario::expectScreenAgreesWithServer() {
    expectBalancesAgree();
    const Match& match = *dealer().match();
    for (const auto& [seat, player] : match.players()) {
        SCOPED_TRACE(testing::Message() << "seat " << seat);
        if (seat == ownSeat()) {
            EXPECT_EQ(sorted(cardsAt(_user_bundle, _user_cards_key)), sorted(player.hand));
        } else {
            // Eaten cards stay in front of the eater until they are shown in a meld.
            EXPECT_EQ(sorted(cardsAt(seat, _eat_card_key)),
                      sorted(practice::phom::without(player.eaten, flat(player.shown))));
        }
        EXPECT_EQ(sorted(cardsAt(seat, _fight_card_key)), sorted(player.played));
        Cards shown;
        // The three meld places are compared as one pile: the cards must all be there, but which
        // place holds which meld is not checked.
        for (int meldKey : {_ha_phom_1_key, _ha_phom_2_key, _ha_phom_3_key}) {
            for (int card : cardsAt(seat, meldKey))
                shown.push_back(card);
        }
        EXPECT_EQ(sorted(shown), sorted(flat(player.shown)));
        if (dealer().takingTurns())
            EXPECT_EQ(table().playerAt(seat)->getTurnRing()->visible(), seat == match.turn());
    }
    // The label is compared only while cards remain to be drawn; nothing is asked of it once the
    // deck is empty.
    if (!match.deck().empty())
        EXPECT_EQ(ui::text(ui::find(&table(), "playingcards"), "label"), std::to_string(match.deck().size()));
}

} // namespace test
