/*
 * Drives a phom table with three bots to the end of a match and checks what the screen shows. One
 * test fixes the dealt hand before walking in and lets the match run by itself. The other two wait
 * for a real deal, then announce end-of-match messages by hand and step the clock before they
 * compare pictures, labels and the cards lying at the seats.
 */
#include "scenarios/phom/phom_scenario.h"

#include "support/base/card_text.h"
#include "support/base/log_watch.h"
#include "table/result_table.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace test {
namespace {

class PhomResults : public PhomScenario {
protected:
    // Looks up the row "user_<line>" in the open ResultTable, then its child "label_<column>":
    // resultText(1, 3) reads label_3 of user_1. The summary must be up first, and the child must
    // be a CustomRichText, because the cast does not check it.
    std::string resultText(int line, int column) const {
        const auto* row = ui::find(controller<ResultTable>(), "user_" + std::to_string(line));
        return static_cast<CustomRichText*>(row->childNamed("label_" + std::to_string(column)))->getString();
    }
};

TEST_F(PhomResults, AHandAllInMeldsWinsAtOnceByU) {
    // Choosing apart from entering gives a dealer whose next deal can be fixed before the player
    // walks in.
    choose(phom, threeBots);
    // Three melds and a king: the king goes first, and any card drawn then leaves one out at most.
    dealer().fixNextDeal({{0, card_text::cards("Ah 2h 3h 5d 5c 5s 9c Tc Jc Ks")}}, 0);
    enter();
    sit(0);
    playMatch("phom_u");
    // A fatal assertion inside playMatch returns only from playMatch, so its failure is asked for
    // here.
    ASSERT_FALSE(HasFailure());
}

TEST_F(PhomResults, ThePayerForAllAndTheWinnerShowTheirPictures) {
    enter(phom, threeBots);
    sit(0);
    waitForDeal();
    const int payer = 3;
    kit::Array results;
    // One entry for each seat that the server has: seat 1 wins 15000, seat 3 loses 15000 and the
    // others change by 0. Seat 0 alone has -1000 as eat_money. The braces make the amounts 64-bit,
    // as the other money fields are.
    for (const auto& [seat, _] : followed().players()) {
        results.emplace_back(kit::Object{{"seat", seat},
                                         {"money_change", std::int64_t{seat == 1       ? 15000
                                                                       : seat == payer ? -15000
                                                                                       : 0}},
                                         {"eat_money", std::int64_t{seat == 0 ? -1000 : 0}},
                                         {"total_money", followed().balance(seat)}});
    }
    announce("finish_by_u", {{"player_u", 1},
                             {"type", 0},
                             {"is_pay_for_all", true},
                             {"last_player_fight", payer},
                             {"game_result", std::move(results)},
                             {"list_phom", kit::Array{card_text::cards("7h 7d 7s")}}});
    stepSeconds(0.5f);
    EXPECT_THAT(pictures(), testing::IsSupersetOf({"u_small", "den_lang_small", "lowest"}));
    ASSERT_TRUE(waitFor("summary"));
    // The row agrees with seat 0's entry: a change of 0 and eat_money of -1000, which come to
    // -1000 together.
    EXPECT_EQ(resultText(1, 3), "Bét : 0");
    EXPECT_EQ(resultText(1, 2), "-1000");
    EXPECT_EQ(resultText(1, 4), "-1000");
    EXPECT_THAT(cardsAt(1, tala_namespace::_ha_phom_1_key),
                testing::UnorderedElementsAreArray(card_text::cards("7h 7d 7s")));
    // Another room's next match leaves it open; this table's closes it.
    tap("summary_exit");
    EXPECT_FALSE(controller<ResultTable>());
}

TEST_F(PhomResults, MeldsOfFewerThanThreeCardsAreSkippedWithAWarning) {
    enter(phom, threeBots);
    sit(0);
    waitForDeal();
    // Cards from the bottom of the deck, which nobody plays while the test looks.
    const Cards held = dealer().match()->deck();
    // Cuts `count` cards from index `from`: some(2, 3) gives cards 2, 3 and 4. The slices used
    // below, 0-1, 2-4 and 5-6, share no card, so a card found at a seat tells which meld it came
    // from.
    const auto some = [&](size_t from, size_t count) {
        return Cards(held.begin() + static_cast<long>(from), held.begin() + static_cast<long>(from + count));
    };
    test::expectWarning("A meld of 2 cards");
    // The short meld keeps its place: the whole one after it is still the second.
    announce("show_phom", {{"can_show_phom", 1},
                           {"seat", 1},
                           {"number_phom_shown", 0},
                           {"phom", kit::Array{some(0, 2), some(2, 3)}}});
    stepSeconds(0.5f);
    EXPECT_TRUE(cardsAt(1, tala_namespace::_ha_phom_1_key).empty());
    EXPECT_THAT(cardsAt(1, tala_namespace::_ha_phom_2_key), testing::UnorderedElementsAreArray(some(2, 3)));
    // The same short meld by the other road: here the winner's melds come as list_phom, not as
    // phom.
    announce("finish_by_u", {{"player_u", 1},
                             {"type", 0},
                             {"is_pay_for_all", false},
                             {"last_player_fight", -1},
                             {"game_result", kit::Array{}},
                             {"list_phom", kit::Array{some(5, 2)}}});
    stepSeconds(0.5f);
    EXPECT_TRUE(cardsAt(1, tala_namespace::_ha_phom_1_key).empty());
    // One line from show_phom and one from finish_by_u.
    EXPECT_EQ(test::loggedLines("A meld of 2 cards").size(), 2u);
}

} // namespace
} // namespace test
