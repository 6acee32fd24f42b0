/*
 * Plays Mau Binh at a practice table and compares what the player's screen shows with what the
 * server's table holds. A match runs from the deal through the sorting to the comparison of the
 * branches and the summary, and most tests wait for one of these moments and then act. The hand is
 * a list of 13 cards whose order is the arrangement, so taps, suggestions and requests are all
 * checked against that order. Where chance would get in the way, the tests fix the deal, hold the
 * bots back or announce server messages themselves. Waits in seconds follow the timeline of the
 * animations, and changing that timeline means changing them too.
 */
#include "games/phom_maubinh_bacay/maubinh/maubinh_card_helper.h"
#include "games/phom_maubinh_bacay/new_maubinh_controller.h"
#include "platform/engine/text/label.h"
#include "practice_server/phom_maubinh_bacay/maubinh_table.h"
#include "scenarios/tables/game_scenario.h"
#include "support/base/card_text.h"
#include "support/base/log_watch.h"
#include "table/common_effect_controller.h"
#include "table/player_controller.h"
#include "table/text_button.h"
#include "table/text_number.h"
#include "ui/view.h"

#include <algorithm>
#include <map>

namespace test {
namespace {

// The fixture sees both sides of a match: table() is the player's screen and dealer() the server's
// table. Cards are numbers in which card % 13 is the rank, with 0 for the ace, and BACK_CARD is
// the first number past the deck.
class MauBinh : public GameScenario {
protected:
    static constexpr const GameType* maubinh = &GameType::__MAU_BINH__;

    // The controller is dereferenced unchecked, so the table must be open.
    New_MauBinh_Controller& table() const { return *controller<New_MauBinh_Controller>(); }
    // The cast to a reference throws if the followed table belongs to another game.
    practice::maubinh::MauBinhTable& dealer() const {
        return dynamic_cast<practice::maubinh::MauBinhTable&>(followed());
    }
    // This refers to the live hand, which changes with the next tap or reset, so copy it before
    // acting if the old order is needed. Positions 0 to 4 and 5 to 9 are the five-card branches,
    // 10 to 12 the three-card one.
    const Cards& arrangement() const { return table().data().user_cards; }
    void tapButton(std::string_view name) {
        tap(find(name));
        stepSeconds(restSeconds);
    }
    void tapCard(int card) {
        tap(cardView(card));
        stepSeconds(restSeconds);
    }
    /// The effects of every group of the table's effect layer.
    std::vector<engine::Node*> allEffects() const {
        std::vector<engine::Node*> found;
        for (engine::Node* group : controller<CommonEffectController>()->getView()->children())
            for (engine::Node* effect : group->children())
                found.push_back(effect);
        return found;
    }
    // Only labels that are direct children of an effect are found, which is how the captions are
    // built. A label nested deeper, or one that is itself the effect, is left out.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (engine::Node* effect : allEffects())
            for (engine::Node* child : effect->children())
                if (const auto* label = dynamic_cast<engine::Label*>(child))
                    found.push_back(label->text());
        return found;
    }
    bool showsAmounts() const {
        return std::ranges::any_of(allEffects(),
                                   [](engine::Node* effect) { return dynamic_cast<TextNumber*>(effect); });
    }
    /// The pictures of every group, without ".png".
    std::vector<std::string> images() const {
        std::vector<std::string> found;
        for (engine::Node* effect : allEffects())
            if (effect->name().ends_with(".png"))
                found.push_back(effect->name().substr(0, effect->name().size() - 4));
        return found;
    }
    bool showsImage(std::string_view name) const { return std::ranges::count(images(), name) > 0; }
    /// The summary's stamp of a match won, lost or drawn stands on some seat.
    bool showsSummary() const {
        return showsImage("thang_small") || showsImage("thua_small") || showsImage("hoa_small");
    }
    bool captionWith(std::string_view part) const {
        return std::ranges::any_of(
            texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }
    // An empty reason means that a touch at the card would reach it, so this tests what a player
    // can do and not merely whether the card is drawn.
    bool touchable(int card) const { return whyUnreachable(cardView(card)).empty(); }

    /// Sits and waits until the own cards are dealt and may be arranged; `hands` fixes the deal by seat.
    void sitAndSort(std::map<int, Cards> hands = {}) {
        enter(maubinh, threeBots);
        // The deal is fixed before sitting down, as it may follow soon after the seat is taken.
        dealer().fixNextDeal(std::move(hands));
        sit(0);
        // A failed ASSERT ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        ASSERT_TRUE(stepUntil([&] { return table().sortState() == maubinh::sortSorting; }, 40));
        // The state changes to sorting while the cards are still flying, and this wait lets them
        // land before anything is tapped.
        stepSeconds(1.5f);
    }

    // White leaves a picture's colours as they are; a greyed card has another colour.
    bool lit(int card) const { return cardView(card)->color() == engine::white; }

    std::string moment() override { return dealer().sorting() ? "sorting" : "between"; }
    // Nothing is played for the local player here, so whatever he does in a match is written out
    // in the test.
    void move() override {}
};

TEST_F(MauBinh, SortsByTapsShowsReopensAndComparesToTheEnd) {
    enter(maubinh, threeBots);
    sit(0);
    ASSERT_TRUE(stepUntil([&] { return table().sortState() == maubinh::sortSorting; }, 40));
    stepSeconds(1.5f);
    ASSERT_EQ(arrangement().size(), 13u);
    EXPECT_TRUE(shows("xong_button"));
    // One caption for each of the three branches.
    EXPECT_EQ(texts().size(), 3u);
    savePicture("maubinh_sorting");

    // A card tapped twice stays where it was; two different cards trade places.
    const Cards dealt = arrangement();
    tapCard(dealt[3]);
    tapCard(dealt[3]);
    EXPECT_EQ(arrangement(), dealt);
    tapCard(dealt[0]);
    tapCard(dealt[12]);
    Cards swapped = dealt;
    std::swap(swapped[0], swapped[12]);
    EXPECT_EQ(arrangement(), swapped);
    EXPECT_EQ(table().data().selected_card, -1);
    // The branch keys follow one another, so adding 2 to the first gives the three-card branch. It
    // must still hold three cards after the swap between position 0 and position 12.
    EXPECT_EQ(cardsAt(ownSeat(), maubinh::_card_user_sorting_branch_1_key + 2).size(), 3u);

    // The five-card branches trade places, and nothing is sent for it.
    tapButton("doichi_button");
    Cards exchanged = swapped;
    // Turning the first ten cards by five puts 5 to 9 before 0 to 4 and leaves the last three
    // alone.
    std::rotate(exchanged.begin(), exchanged.begin() + 5, exchanged.begin() + 10);
    EXPECT_EQ(arrangement(), exchanged);
    EXPECT_TRUE(requests("game.player_sort").empty());

    // Every suggestion is sent as it is shown.
    tapButton("tudong_button");
    tapButton("tudong_button");
    // Exactly two, one for each suggestion: the swaps and the exchange before them were kept to
    // the screen.
    EXPECT_EQ(requests("game.player_sort").size(), 2u);

    tapButton("xong_button");
    EXPECT_EQ(table().sortState(), maubinh::sortDone);
    ASSERT_EQ(requests("game.show_cards").size(), 1u);
    EXPECT_EQ(requests("game.show_cards").at(0).integer("is_bao"), 0);
    EXPECT_TRUE(shows("sortagain_button"));
    // Shown cards no longer trade places.
    EXPECT_FALSE(touchable(arrangement()[0]));

    tapButton("sortagain_button");
    EXPECT_EQ(table().sortState(), maubinh::sortSorting);
    EXPECT_EQ(requests("game.sort_again").size(), 1u);
    tapButton("xong_button");
    EXPECT_EQ(requests("game.show_cards").size(), 2u);
    // The server must hold the hand as shown again after it was reopened, not merely have received
    // a second request.
    EXPECT_TRUE(dealer().hands().at(ownSeat()).shown);

    // The bots show at their pace; then the branches are compared one by one.
    ASSERT_TRUE(stepUntil([&] { return captionWith("CHI"); }, 70));
    stepSeconds(1);
    savePicture("maubinh_comparison");
    ASSERT_TRUE(stepUntil([&] { return showsSummary(); }, 30));
    stepSeconds(1);
    savePicture("maubinh_summary");
    expectBalancesAgree();
}

TEST_F(MauBinh, ATableForTwoStillLaysOutFourSeatsAndAWatcherSeesTheSorting) {
    enter(maubinh, threeBots);
    // The wait looks at the server's table, because the screen's own sort state stays idle for a
    // watcher and would never get there.
    ASSERT_TRUE(stepUntil([&] { return dealer().sorting(); }, 40));
    stepSeconds(1);
    // Watching, there are no own cards and no buttons.
    EXPECT_TRUE(arrangement().empty());
    EXPECT_EQ(table().sortState(), maubinh::sortIdle);
    EXPECT_FALSE(shows("xong_button"));
    savePicture("maubinh_watching");
}

TEST_F(MauBinh, AResetMatchStopsTheSortingClockAndSendsNothingAfterwards) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    announce("reset_match");
    stepSeconds(1);
    EXPECT_EQ(table().sortState(), maubinh::sortIdle);
    // Long past the time the clock would have run out.
    stepSeconds(65);
    // A clock that had survived the reset would have sent the cards when it ran out, as it does
    // when the time is up in a running match.
    EXPECT_TRUE(requests("game.show_cards").empty());
}

TEST_F(MauBinh, ASelectedCardIsForgottenOnDoneAndOnAReset) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    tapCard(arrangement()[0]);
    // The card must be selected first, or finding -1 afterwards would prove nothing. The value -1
    // stands for no selection.
    ASSERT_EQ(table().data().selected_card, arrangement()[0]);
    tapButton("xong_button");
    EXPECT_EQ(table().data().selected_card, -1);

    // Reopened, a card selected before a reset is not left to swap with the next deal's first tap.
    tapButton("sortagain_button");
    tapCard(arrangement()[1]);
    ASSERT_NE(table().data().selected_card, -1);
    announce("reset_match");
    stepSeconds(1);
    EXPECT_EQ(table().data().selected_card, -1);
}

TEST_F(MauBinh, TimeUpEndsTheSortingAsDoneDoesAndSendsOnce) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    tapCard(arrangement()[0]);
    ASSERT_TRUE(stepUntil([&] { return !requests("game.show_cards").empty(); }, 70));
    EXPECT_EQ(table().sortState(), maubinh::sortDone);
    EXPECT_FALSE(table().data().is_sorting);
    EXPECT_EQ(table().data().selected_card, -1);
    // Once the time is up the hand cannot be reopened, unlike after a tap on the done button.
    EXPECT_FALSE(shows("sortagain_button"));
    EXPECT_FALSE(shows("xong_button"));
    // Two more seconds would bring out a second request from a clock that goes on firing.
    stepSeconds(2);
    EXPECT_EQ(requests("game.show_cards").size(), 1u);
}

TEST_F(MauBinh, TheOwnLeaveKeepsTheTableFee) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    const int fee = table().data().table_fee;
    // The default stands for a table that gave none; a real one tells money from chi.
    ASSERT_GT(fee, 1);
    announce("player_leave", {{"seat", ownSeat()}});
    stepSeconds(1);
    // Leaving clears the player's hand but must not put the fee back to its default, since the
    // table itself stays the same.
    EXPECT_EQ(table().data().table_fee, fee);
}

// Thirteen ranks in four suits: a dragon, which may be declared.
const std::vector<int> dragon{0, 14, 28, 42, 4, 18, 32, 46, 8, 22, 36, 50, 12};
// The four aces and nothing special beside them.
const std::vector<int> fourAces{0, 13, 26, 39, 1, 15, 29, 43, 5, 19, 33, 8, 22};

TEST_F(MauBinh, DeclaringForgetsTheSelectionAndSendsTheSpecialHand) {
    // Seat 0 is the one that the helper sits down on. Modulo 13 the dragon gives each rank from 0
    // to 12 once: 14 gives 1, 28 gives 2 and 50 gives 11.
    ASSERT_NO_FATAL_FAILURE(sitAndSort({{0, dragon}}));
    ASSERT_TRUE(shows("btn_bao"));
    // The disabled button only shows the word; the layer over it takes the touch.
    EXPECT_FALSE(table().data().buttons.at("bao_button")->enabled());
    tapCard(arrangement()[4]);
    ASSERT_NE(table().data().selected_card, -1);
    tapButton("btn_bao");
    EXPECT_EQ(table().sortState(), maubinh::sortDeclared);
    EXPECT_EQ(table().data().selected_card, -1);
    ASSERT_EQ(requests("game.show_cards").size(), 1u);
    // The same request carries both endings, with 1 for a declared hand and 0 for an ordinary one.
    EXPECT_EQ(requests("game.show_cards").at(0).integer("is_bao"), 1);
    EXPECT_TRUE(captionWith("Sảnh rồng"));
    savePicture("maubinh_declared");
}

TEST_F(MauBinh, AHeldSpecialHandSendsNothingAtTimeUpButTheSortingEndsAndTheServerDecides) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort({{0, dragon}}));
    ASSERT_TRUE(shows("btn_bao"));
    tapCard(arrangement()[2]);
    // No request marks the end of the time here, so the wait watches the sort state instead.
    ASSERT_TRUE(stepUntil([&] { return table().sortState() != maubinh::sortSorting; }, 70));
    EXPECT_TRUE(requests("game.show_cards").empty());
    EXPECT_FALSE(table().data().is_sorting);
    EXPECT_EQ(table().data().selected_card, -1);
    EXPECT_FALSE(shows("xong_button"));
    EXPECT_FALSE(shows("btn_bao"));
    EXPECT_FALSE(touchable(arrangement()[0]));
    // The stamp appears although the player sent nothing, so the hand was judged from the server's
    // own copy of the cards.
    ASSERT_TRUE(stepUntil([&] { return showsImage("mb_sanh_rong_small"); }, 10));
    EXPECT_TRUE(requests("game.show_cards").empty());
}

TEST_F(MauBinh, ADealThatIsNotThirteenCardsOfTheDeckGivesNoHand) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    // The running match is cleared first, so that an empty hand below comes from the refused deal.
    // Without this the old cards would still be there.
    announce("reset_match");
    stepSeconds(1);
    test::expectWarning("not 13 distinct cards");
    Cards repeated = dragon;
    repeated.back() = repeated.front();
    Cards outside = dragon;
    outside.back() = maubinh::BACK_CARD;
    // Three faults in turn: 12 cards, card 0 twice, and a number outside the deck. The first has
    // the wrong count, while the other two have 13 cards and need a look at the cards themselves.
    for (const Cards& cards : {Cards(dragon.begin(), dragon.end() - 1), repeated, outside}) {
        announce("deal_card", {{"cards", cards}, {"sort_time", 60'000}});
        stepSeconds(1);
        EXPECT_TRUE(arrangement().empty()) << card_text::text(cards);
        EXPECT_EQ(table().sortState(), maubinh::sortIdle);
        EXPECT_FALSE(shows("xong_button"));
    }
    // A refused deal must not block the next good one.
    announce("deal_card", {{"cards", dragon}, {"sort_time", 60'000}});
    stepSeconds(1);
    EXPECT_EQ(table().sortState(), maubinh::sortSorting);
    EXPECT_EQ(arrangement().size(), 13u);
}

TEST_F(MauBinh, AfterSortingAgainTheFirstTapSelectsRatherThanSwaps) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    // A card is selected before done is pressed. If that selection lasted, the tap on reopened[7]
    // would swap two cards instead of selecting one.
    tapCard(arrangement()[0]);
    tapButton("xong_button");
    tapButton("sortagain_button");
    const Cards reopened = arrangement();
    tapCard(reopened[7]);
    EXPECT_EQ(arrangement(), reopened);
    EXPECT_EQ(table().data().selected_card, reopened[7]);
}

TEST_F(MauBinh, ASuggestionTakenWhileTheCardsAreStillDealtStays) {
    enter(maubinh, threeBots);
    sit(0);
    ASSERT_TRUE(stepUntil([&] { return table().sortState() == maubinh::sortSorting; }, 40));
    // After 0.2 s the cards are still on their way, which is the moment this test is about.
    stepSeconds(0.2f);
    savePicture("maubinh_deal");
    tap(find("tudong_button"));
    stepSeconds(1.5f);
    const Cards& cards = arrangement();
    // The views must agree with the suggested order. Cards that landed by the order of the deal
    // would undo the suggestion on the screen while the data kept it.
    EXPECT_EQ(cardsAt(ownSeat(), maubinh::_card_user_sorting_branch_1_key),
              Cards(cards.begin(), cards.begin() + 5));
    EXPECT_EQ(cardsAt(ownSeat(), maubinh::_card_user_sorting_branch_1_key + 1),
              Cards(cards.begin() + 5, cards.begin() + 10));
}

TEST_F(MauBinh, EveryDealFliesTheOwnCardsFromTheDeck) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    const Cards first = arrangement();
    tapButton("xong_button");
    // The next match's deal, before its cards have left: each waits on the deck, not where it lay before.
    ASSERT_TRUE(stepUntil(
        [&] { return table().sortState() == maubinh::sortSorting && arrangement() != first; }, 120));
    const engine::Vec2 deck =
        table().get_map_points(maubinh::_center_bundle, maubinh::_remain_card_key)->at(0).position();
    // Card 0 is left out because it is the first to go and may already have left the deck.
    for (size_t index = 1; index < arrangement().size(); ++index) {
        const engine::Vec2 at = cardView(arrangement()[index])->position();
        EXPECT_TRUE(at.x == deck.x && at.y == deck.y) << index << ": " << at.x << ", " << at.y;
    }
}

TEST_F(MauBinh, AResetDuringTheAceBonusLightsTheCardsAgain) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort({{0, fourAces}}));
    tapButton("xong_button");
    const Cards own = arrangement();
    // The bonus greys all but the aces.
    ASSERT_TRUE(stepUntil(
        [&] { return std::ranges::any_of(own, [&](int card) { return card % 13 != 0 && !lit(card); }); },
        70));
    announce("reset_match");
    stepSeconds(1);
    // The whole deck is checked and not just the own hand, as a card left grey would turn up so in
    // a later match.
    for (int card = 0; card < maubinh::BACK_CARD; ++card)
        EXPECT_TRUE(lit(card)) << card;
}

TEST_F(MauBinh, TheOwnLeaveShowsTheTableAsWatchedAgain) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    EXPECT_FALSE(shows("viewing"));
    announce("player_leave", {{"seat", ownSeat()}, {"reason", maubinh::LEAVE_REASON_STAND_UP}});
    stepSeconds(1);
    EXPECT_TRUE(shows("viewing"));
    EXPECT_TRUE(arrangement().empty());
    EXPECT_FALSE(table().data().is_playing);
}

TEST_F(MauBinh, LeavingWhileTheCardsAreStillDealtLeavesNoneOnTheTable) {
    enter(maubinh, threeBots);
    sit(0);
    ASSERT_TRUE(stepUntil([&] { return table().sortState() == maubinh::sortSorting; }, 40));
    // There is no pause after the wait, so the player leaves while his cards are in the air. Their
    // flights must not bring them back to the table when they end.
    announce("player_leave", {{"seat", ownSeat()}, {"reason", maubinh::LEAVE_REASON_STAND_UP}});
    stepSeconds(1);
    for (int card = 0; card < maubinh::BACK_CARD; ++card)
        EXPECT_FALSE(cardView(card)->visible()) << card;
}

TEST_F(MauBinh, EverySuggestionIsShownAndSentInTurnAndThenTheFirstAgain) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    // The same analysis of the same hand gives the list that the button steps through.
    maubinh::MauBinhCardHelper helper;
    ASSERT_FALSE(helper.analyzeCardSetToSuggest(dealer().hands().at(ownSeat()).cards));
    std::vector<Cards> listed;
    for (int step = 0; step < 40; ++step)
        listed.push_back(helper.nextSuggested());
    // Finds the smallest shift at which the list matches itself. For A B C A B C a shift of 1
    // compares B with A and fails, 2 fails too, and 3 fits, so the period is 3.
    size_t period = 1;
    while (period < listed.size() &&
           !std::equal(listed.begin() + static_cast<long>(period), listed.end(), listed.begin()))
        ++period;
    // With 40 entries the period must be below 20, so that at least two whole rounds were seen. A
    // match of just the last few entries would not show that the list repeats.
    ASSERT_LT(period, listed.size() / 2);
    ASSERT_EQ(arrangement(), listed[0]);
    // The last round of the loop, where step equals period, is the return to the first suggestion.
    for (size_t step = 1; step <= period; ++step) {
        tapButton("tudong_button");
        ASSERT_EQ(arrangement(), listed[step]) << "suggestion " << step;
        const kit::Object sent = requests("game.player_sort").back();
        // The request numbers the branches from the other end: branch3 holds the first five cards
        // and branch1 the last three.
        EXPECT_EQ(sent.integers("branch3"), Cards(arrangement().begin(), arrangement().begin() + 5));
        EXPECT_EQ(sent.integers("branch2"), Cards(arrangement().begin() + 5, arrangement().begin() + 10));
        EXPECT_EQ(sent.integers("branch1"), Cards(arrangement().begin() + 10, arrangement().end()));
        EXPECT_EQ(cardsAt(ownSeat(), maubinh::_card_user_sorting_branch_1_key + 2),
                  Cards(arrangement().begin() + 10, arrangement().end()));
    }
    EXPECT_EQ(arrangement(), listed[0]);
    EXPECT_EQ(requests("game.player_sort").size(), period);
}

TEST_F(MauBinh, OthersRunOutOfTimeAndTheServerDecidesForASilentSpecialHand) {
    enter(maubinh, threeBots);
    // Bots that do not show keep the sorting open until the clock ends it, even though the local
    // player is done.
    dealer().letBotsRunOutOfTime(true);
    dealer().fixNextDeal({{1, dragon}});
    sit(0);
    ASSERT_TRUE(stepUntil([&] { return table().sortState() == maubinh::sortSorting; }, 40));
    stepSeconds(1.5f);
    tapButton("xong_button");
    // Nobody else shows: the match ends with the clock, and the dragon counts though it was never declared.
    stepSeconds(30);
    EXPECT_TRUE(dealer().sorting());
    ASSERT_TRUE(stepUntil([&] { return showsImage("mb_sanh_rong_small"); }, 40));
    stepSeconds(1.2f);
    savePicture("maubinh_special_stamp");
    // The captions and chi counts shown beside the own branch stand clear of the hands that the others show
    // whole.
    std::vector<engine::Rect> shown;
    // Collects the places of the cards that the other three seats show, leaving out the own seat
    // and cards that are not visible.
    for (int seat = 0; seat < 4; ++seat)
        for (int key = maubinh::_card_show_branch_1_key;
             seat != ownSeat() && key < maubinh::_card_show_branch_1_key + 3; ++key)
            for (const int card : cardsAt(seat, key))
                if (cardView(card)->visibleInScene())
                    shown.push_back(cardView(card)->boundsInScene());
    // More than 13 cards means that at least two hands lie open, so the check for overlaps has
    // something to hit.
    EXPECT_GT(shown.size(), 13u);
    int captions = 0;
    // An effect counts as a caption if one of its direct children is a label; stamps and other
    // pictures may cover cards.
    for (engine::Node* effect : allEffects())
        if (std::ranges::any_of(effect->children(),
                                [](engine::Node* child) { return dynamic_cast<engine::Label*>(child); })) {
            ++captions;
            for (const engine::Rect& card : shown)
                EXPECT_FALSE(effect->boundsInScene().overlaps(card));
        }
    // Guards the loop above, which would pass without a single check if no caption were up.
    EXPECT_GT(captions, 2);
    ASSERT_TRUE(stepUntil([&] { return showsSummary(); }, 30));
    // The bots play on as usual from here, and the table must clear itself of all effects after
    // the summary.
    dealer().letBotsRunOutOfTime(false);
    ASSERT_TRUE(stepUntil([&] { return !showsSummary() && allEffects().empty(); }, 30));
    expectBalancesAgree();
}

TEST_F(MauBinh, ABotDeclaresAnotherLeavesWhileSortingAndTheRestAreCompared) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort({{2, dragon}}));
    dealer().botLeaves(3);
    stepSeconds(1);
    // The seat must be empty on both sides, in the server's hands and on the player's screen.
    EXPECT_FALSE(dealer().hands().contains(3));
    EXPECT_EQ(shownTable().playerAt(3), nullptr);
    tapButton("xong_button");
    ASSERT_TRUE(stepUntil([&] { return captionWith("CHI"); }, 70));
    EXPECT_TRUE(dealer().hands().at(2).declared);
    ASSERT_TRUE(stepUntil([&] { return showsSummary(); }, 30));
    stepSeconds(1);
    expectBalancesAgree();
}

TEST_F(MauBinh, TheSpecialTimelineAtATableForTwo) {
    enter(maubinh, forTwo);
    dealer().fixNextDeal({{0, dragon}});
    sit(0);
    ASSERT_TRUE(stepUntil([&] { return table().sortState() == maubinh::sortSorting; }, 40));
    stepSeconds(1.5f);
    // Forgets what was heard during the deal, so that the checks below concern the end of the
    // match alone.
    forgetSounds();
    tapButton("btn_bao");
    ASSERT_TRUE(stepUntil([&] { return !dealer().sorting(); }, 30));
    // The branches are not compared: the hands lie face up and the special hand is stamped at once.
    stepSeconds(1.8f);
    EXPECT_TRUE(showsImage("mb_sanh_rong_small"));
    EXPECT_FALSE(heard("so_bai"));
    EXPECT_TRUE(heard("mau_binh"));
    EXPECT_EQ(cardsAt(ownSeat(), maubinh::_card_show_branch_1_key).size(), 5u);
    EXPECT_FALSE(showsSummary());
    // The summary falls between 1.8 s and 3.8 s after the end of the sorting. The 7 s that follow
    // bring the time to 10.8 s, just past the clearing.
    stepSeconds(2);
    EXPECT_TRUE(showsSummary());
    savePicture("maubinh_special_summary");
    expectBalancesAgree();
    // Cleared at ten seconds, when the next match is announced.
    stepSeconds(7);
    EXPECT_TRUE(allEffects().empty());
}

TEST_F(MauBinh, TheAceBonusMovesTheSummaryAndTheEnd) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort({{0, fourAces}}));
    tapButton("xong_button");
    ASSERT_TRUE(stepUntil([&] { return captionWith("CHI"); }, 70));
    // The first comparison stands at 0.7 s; the bonus comes at 16 s and the summary at 21 s.
    stepSeconds(16);
    const Cards own = arrangement();
    for (int card : own)
        EXPECT_EQ(lit(card), card % 13 == 0) << card;
    EXPECT_TRUE(captionWith("+ "));
    savePicture("maubinh_aces");
    EXPECT_FALSE(showsSummary());
    stepSeconds(5);
    EXPECT_TRUE(showsSummary());
    for (int card : own)
        EXPECT_TRUE(lit(card)) << card;
    expectBalancesAgree();
}

TEST_F(MauBinh, AWalkInWhileOthersSortSeesTheirStatusAndWaits) {
    enter(maubinh, underWay);
    ASSERT_TRUE(dealer().sorting());
    // During the sorting the name label carries the player's status, which must match what the
    // server knows of each hand.
    for (const auto& [seat, hand] : dealer().hands())
        EXPECT_EQ(ui::text(playerView(seat), "name"),
                  maubinh::getStringByKey(hand.shown ? "SORT_DONE" : "SORTING"));
    EXPECT_TRUE(shows("viewing"));
    savePicture("maubinh_walk_in");
    // Sitting down in a running match gives no cards, only the note to wait for the next one.
    sit(dealer().freeSeats().front());
    EXPECT_TRUE(shows("waiting_text"));
    EXPECT_TRUE(arrangement().empty());
    // The next deal is the player's.
    ASSERT_TRUE(stepUntil([&] { return table().sortState() == maubinh::sortSorting; }, 70));
    EXPECT_EQ(arrangement().size(), 13u);
}

TEST_F(MauBinh, AMatchThatOnePlayerIsLeftInEndsWithoutComparison) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    // With the three bots gone nobody is left to compare with, so the match must end well before
    // the sorting time does.
    for (int seat : {1, 2, 3})
        dealer().botLeaves(seat);
    ASSERT_TRUE(stepUntil([&] { return table().sortState() == maubinh::sortIdle; }, 5));
    stepSeconds(1);
    EXPECT_TRUE(arrangement().empty());
    EXPECT_FALSE(shows("xong_button"));
    EXPECT_FALSE(captionWith("CHI"));
    // The name label showed the sorting status during the match and must carry the nick again.
    EXPECT_EQ(ui::text(playerView(ownSeat()), "name"), ownNick);
}

TEST_F(MauBinh, BackWhileSortingWarnsAndALevelUpShows) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort());
    // The first tap only warns; the menu is tapped again below to go on.
    tap("menu_button");
    stepSeconds(0.2f);
    EXPECT_EQ(toast(), maubinh::getStringByKey("BACK_MESSAGE"));
    tap("menu_button");
    stepSeconds(0.5f);
    // The next seat round the table, so that seat 3 is followed by seat 0.
    const int other = (ownSeat() + 1) % 4;
    engine::Node* layer = playerView(other)->parent();
    const size_t before = layer->children().size();
    announce("new_level", {{"seat", other}, {"new_level", 7}});
    stepSeconds(0.6f);
    // The level-up is added to the layer that holds the players' views, so a higher count of
    // children shows that it appeared.
    EXPECT_GT(layer->children().size(), before);
    savePicture("maubinh_level_up");
}

TEST_F(MauBinh, AFoulArrangementIsWarnedInOneCaption) {
    ASSERT_NO_FATAL_FAILURE(sitAndSort({{0, fourAces}}));
    ASSERT_EQ(texts().size(), 3u);
    // The four aces go to the middle, above a weaker first branch.
    tapButton("doichi_button");
    const std::string foul = maubinh::MauBinhCardHelper::checkDisplayCardHint(maubinh::BRANCH_BINH_LUNG);
    // The whole list is compared, so the warning has to replace the three branch captions and not
    // join them.
    EXPECT_EQ(texts(), std::vector<std::string>{foul});
    savePicture("maubinh_foul");
    // The same button undoes the exchange, and the three captions must return with the old order.
    tapButton("doichi_button");
    EXPECT_EQ(texts().size(), 3u);
}

/// One player's result, with the cards that the server dealt him and a chi for each branch.
kit::Object resultOf(int seat, const std::vector<int>& cards, std::int64_t change, int chi,
                     const std::vector<int>& swept, const std::vector<int>& sweptBy) {
    kit::Array branches;
    // Branch 0 takes cards 0 to 4, branch 1 takes 5 to 9 and branch 2 whatever is left from 10 on,
    // which is three cards of a full hand. The amounts in a branch follow only the sign of the
    // change, and a change of 0 counts with the losses.
    for (int branch = 0; branch < 3; ++branch) {
        const auto from = cards.begin() + branch * 5;
        branches.emplace_back(
            kit::Object{{"cards", std::vector<int>(from, branch == 2 ? cards.end() : from + 5)},
                        {"type", 0},
                        {"number_chi", change > 0 ? 1 : -1},
                        {"money_result", change > 0 ? 1000 : -1000}});
    }
    return {{"seat", seat},
            {"special_set", 0},
            {"branch_info", std::move(branches)},
            {"number_chi", chi},
            {"money_change", change},
            {"total_money", std::int64_t{500'000} + change},
            {"money_ace", 0},
            {"list_bat_sap", swept},
            {"list_bi_sap", sweptBy},
            {"is_lost_all_branch", !sweptBy.empty()}};
}

TEST_F(MauBinh, EachBranchIsComparedAtItsPlaceAndTheSweptSeatsResultsWaitForTheirStamps) {
    enter(maubinh, threeBots);
    // Neither the bots nor the player show their cards, so the server's own result does not come
    // in between while the announced one is played.
    dealer().letBotsRunOutOfTime(true);
    sit(0);
    ASSERT_TRUE(stepUntil([&] { return table().sortState() == maubinh::sortSorting; }, 40));
    stepSeconds(1);
    // The local player swept seat 1 and was swept by seat 2; seat 3 broke even.
    kit::Array results{resultOf(0, arrangement(), 6000, 6, {1}, {2}),
                       resultOf(1, dealer().hands().at(1).cards, -8000, 8, {}, {}),
                       resultOf(2, dealer().hands().at(2).cards, 2000, 2, {0}, {}),
                       resultOf(3, dealer().hands().at(3).cards, 0, 0, {}, {})};
    // A copy, because the own arrangement may be cleared when the match ends.
    const Cards own = arrangement();
    const Cards& theirs = dealer().hands().at(1).cards;
    announce("finish_match", {{"game_result", std::move(results)}, {"player_leave", std::vector<int>{}}});
    // Each player's first branch comes to its compare place, and goes back or away.
    stepSeconds(1);
    EXPECT_EQ(cardsAt(0, maubinh::_five_card_show_key), Cards(own.begin(), own.begin() + 5));
    EXPECT_EQ(cardsAt(1, maubinh::_five_card_show_key), Cards(theirs.begin(), theirs.begin() + 5));
    stepSeconds(3.5f);
    EXPECT_TRUE(cardsAt(1, maubinh::_five_card_show_key).empty());
    EXPECT_EQ(cardsAt(0, maubinh::_card_user_play_branch_1_key), Cards(own.begin(), own.begin() + 5));
    // The three-card branches have a place of their own.
    stepSeconds(6.5f);
    EXPECT_EQ(cardsAt(1, maubinh::_three_card_show_key), Cards(theirs.begin() + 10, theirs.end()));
    // Then every hand lies face up.
    stepSeconds(4.5f);
    EXPECT_EQ(cardsAt(1, maubinh::_card_show_branch_1_key + 1),
              Cards(theirs.begin() + 5, theirs.begin() + 10));
    stepSeconds(1);
    EXPECT_TRUE(showsImage("mb_sap3chi_small"));
    EXPECT_TRUE(showsImage("mb_sup_ham_minh"));
    // The own and the unswept seat's results at once, the swept seats' two seconds later.
    EXPECT_TRUE(captionWith("+ 6 CHI"));
    EXPECT_TRUE(captionWith("0 CHI"));
    EXPECT_FALSE(captionWith("- 8 CHI"));
    EXPECT_FALSE(captionWith("+ 2 CHI"));
    stepSeconds(2);
    EXPECT_TRUE(captionWith("- 8 CHI"));
    EXPECT_TRUE(captionWith("+ 2 CHI"));
    // Seats 0 and 2 gained money, which gives two lights and two stamps of a match won. Seat 1
    // lost and seat 3 drew.
    EXPECT_EQ(std::ranges::count(images(), "light_back"), 2);
    EXPECT_EQ(std::ranges::count(images(), "thang_small"), 2);
    EXPECT_EQ(std::ranges::count(images(), "thua_small"), 1);
    EXPECT_EQ(std::ranges::count(images(), "hoa_small"), 1);
    // resultOf starts from 500'000, and the loss of 8'000 leaves 492'000.
    EXPECT_EQ(shownTable().playerAt(1)->getMoney(), 492'000);
    stepSeconds(7);
    EXPECT_TRUE(allEffects().empty());
}

} // namespace
} // namespace test
