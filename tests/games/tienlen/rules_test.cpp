/*
 * Pins how three rule sets sort, find and compare plays, mostly with rows of card text that name
 * the cards played, the hand and the expected result. Two helpers parse a row, run the search
 * passed to them, sort what it finds and compare the text, so a new case needs just a row.
 */
#include "games/tienlen/rules/sam_rules.h"
#include "games/tienlen/rules/tldl_rules.h"
#include "games/tienlen/rules/tlhk_rules.h"
#include "support/base/card_text.h"

#include <gtest/gtest.h>

namespace tienlen {
namespace {

using card_text::cards;
using card_text::text;

// An empty `expected` means that the search must find no play; an empty `table` stands for one
// without cards.
struct Answer {
    std::string table, hand, expected;
};

/// The last card of the selection is the one touched last.
struct Completion {
    std::string table, hand, selection, expected;
};

// Sorting before comparing lets a row state which cards are found, whatever order the search
// returns. The Hong Kong rows go through this same sort, so they list suits as spades, clubs,
// diamonds, hearts and not in that game's own order.
template <class Search>
void expectAnswers(Search findAnswer, std::initializer_list<Answer> cases) {
    for (const auto& [table, hand, expected] : cases)
        EXPECT_EQ(text(sortListCard(findAnswer(cards(hand), cards(table)))), expected)
            << table << " | " << hand;
}

template <class Search>
void expectCompletions(Search complete, std::initializer_list<Completion> cases) {
    for (const auto& [table, hand, selection, expected] : cases) {
        // back() needs a card, so a row must select at least one.
        const Cards found = complete(cards(hand), cards(table), cards(selection), cards(selection).back());
        EXPECT_EQ(text(sortListCard(found)), expected) << table << " | " << hand << " | " << selection;
    }
}

// The first two orders run from 3 up to 2 and differ by suit: spades, clubs, diamonds, hearts
// against diamonds, clubs, hearts, spades. The third sorts by suit before rank, and the last makes
// 2 the lowest rank.
TEST(CardOrder, EachGameHasItsOwn) {
    const Cards hand = cards("2d 3h Ac 3s Kd 2s 2h 2c");
    EXPECT_EQ(text(sortListCard(hand)), "3s 3h Kd Ac 2s 2c 2d 2h");
    EXPECT_EQ(text(tlhk::sortListCard(hand)), "3h 3s Kd Ac 2d 2c 2h 2s");
    EXPECT_EQ(text(tlhk::sortListCardBySuit(hand)), "Kd 2d Ac 2c 3h 2h 3s 2s");
    EXPECT_EQ(text(tlhk::sortListCard23456(hand)), "2d 2c 2h 2s 3h 3s Kd Ac");
}

// Suit breaks ties and the top card decides a run: 3d 4d 5h beats 3s 4s 5c, where 5s would lose. A
// 2 cannot end a run, so Qd Kd As 2s has no answer to Qs Ks Ah. A lone 2 falls to four of a kind
// or to three pairs in a row, which are played even with a higher 2 in hand; a pair of 2s
// withstands three pairs in a row but not four.
TEST(TienLenRules, FindsAPlayThatBeatsTheTable) {
    expectAnswers(tldl::findAnswer, {
                                        {"", "3s", ""},
                                        {"7c", "7d 7h 9s As 2h", "7h"},
                                        {"7h", "7d 9s", "9s"},
                                        {"Kh", "4s As Ah 2s", "As"},
                                        {"Ac", "Ad Ah 2s", "Ad"},
                                        {"2h", "3s 9d Ah 2d", ""},
                                        {"2s", "2c 2h", "2c"},
                                        {"2s", "3s 3c 4s 4c 5s 5c 2h", "3s 3c 4s 4c 5s 5c"},
                                        {"2s", "3s 3c 4s 4c 5s 5c 9s 9c 9d 9h", "9s 9c 9d 9h"},
                                        {"2s", "Ks Kc As Ac 2c 2d", "2c"},
                                        {"9c 9d", "9s 9h", "9s 9h"},
                                        {"9d 9h", "8s 8h 9s 9c", ""},
                                        {"As Ah", "Ks Kh 2s 2c", "2s 2c"},
                                        {"2s 2h", "3s 3c 4s 4c 5s 5c", ""},
                                        {"2s 2h", "Js Jc Qs Qc Ks Kc As Ac", "Js Jc Qs Qc Ks Kc As Ac"},
                                        {"5s 5c 5d", "4s 4c 4d As Ac Ad", "As Ac Ad"},
                                        {"2s 2c 2d", "As Ac Ad Ah", ""},
                                        {"As Ac Ad Ah", "5s 5c 5d 5h 2s 2c 2d 2h", "2s 2c 2d 2h"},
                                        {"5s 5c 6s 6c 7s 7c", "3s 3c 4s 4c 5d 5h", ""},
                                        {"5s 5c 6s 6c 7s 7d", "5d 5h 6d 6h 7c 7h", "5d 5h 6d 6h 7c 7h"},
                                        {"5s 5c 6s 6c 7s 7h", "5d 5h 6d 6h 7c 7d", ""},
                                        {"3s 3c 4s 4c 5s 5c 6s 6c", "7s 8s 9s Ts Js Qs Ks As", ""},
                                        {"Js Qs Ks", "Qd Kd Ad", "Qd Kd Ad"},
                                        {"Qs Ks Ah", "Qd Kd As 2s", ""},
                                        {"3s 4s 5c", "3d 4d 5s 5h", "3d 4d 5h"},
                                        {"3s 4s 5s 6s 7h", "4d 5d 6d 7d 8s", "4d 5d 6d 7d 8s"},
                                    });
}

// With an empty table a run grows at the end touched last: 4s 5s gains 6s, while 5s 4s gains 3s. A
// 2 may not follow an ace, so Ks As gains Qs instead. Otherwise the result takes the shape and
// size of the table's play, except against a 2, where one ten becomes four. A run of six needs
// more than one card to start from: 5d gives nothing, 5d 6d gives the whole run.
TEST(TienLenRules, CompletesASelection) {
    expectCompletions(tldl::complete,
                      {
                          {"", "6s 6c 6h", "6s", ""},
                          {"", "6s 6c 6h", "6s 6h", "6s 6c 6h"},
                          {"", "6s 6c 6d 6h", "6s 6c 6h", "6s 6c 6d 6h"},
                          {"", "3s 4s 5s 6s", "4s 5s", "4s 5s 6s"},
                          {"", "3s 4s 5s 6s", "5s 4s", "3s 4s 5s"},
                          {"", "Qs Qh Ks As", "Ks As", "Qs Ks As"},
                          {"", "Js Qs Ks As 2s", "Js Qs Ks", "Js Qs Ks As"},
                          {"", "3s 4s As 2s", "As 2s", ""},
                          {"", "3s 4s As 2s", "2s 3s", ""},
                          {"", "3s 3c 4s 4c 5s 5c 6s 6c", "3s 3c 4c", "3s 3c 4s 4c 5s 5c"},
                          {"", "3s 3c 4s 4c 5s 5c 6s 6c", "3s 3c 4s 4c 5s 5c 6c", "3s 3c 4s 4c 5s 5c 6s 6c"},
                          {"9s", "Ts Tc Td Th", "Ts", ""},
                          {"2s", "Ts Tc Td Th", "Td", "Ts Tc Td Th"},
                          {"2s", "3s 3c 4s 4c 5s 5c", "3s 3c", "3s 3c 4s 4c 5s 5c"},
                          {"2s", "3s 3c 4s 4c 2d 2h", "2d 2h", ""},
                          {"5s 5c", "9s 9c 9h", "9h", "9s 9h"},
                          {"5s 5c 5d", "9s 9c 9h", "9h", "9s 9c 9h"},
                          {"5s 5c 5d 5h", "9s 9c 9d 9h", "9h", "9s 9c 9d 9h"},
                          {"3s 4s 5s", "7d 8d 9d Td", "8d", "7d 8d 9d"},
                          {"3s 4s 5s", "7d 9d Td", "7d", ""},
                          {"3s 4s 5s 6s 7s 8s", "5d 6d 7d 8d 9d Td", "5d", ""},
                          {"3s 4s 5s 6s 7s 8s", "5d 6d 7d 8d 9d Td", "5d 6d", "5d 6d 7d 8d 9d Td"},
                      });
}

// Suits do not count here: 7h cannot answer 7s, and 3h 4h 5h cannot answer 3s 4s 5s. A 2 may stand
// low in a run but not above an ace, so 2d 3d 4d beats As 2s 3s, while Kd Ad 2d is no answer to Qs
// Ks As.
TEST(SamRules, FindsAPlayThatBeatsTheTable) {
    const std::string pairs = "3s 3h 7c 7d As Ah 2s 2h";
    expectAnswers(sam::findAnswer, {
                                       {"7s", "7h", ""},
                                       {"7s", "7h 9s 9h As", "9s"},
                                       {"2s", "2h", ""},
                                       {"2s", "6s 6c 6d 6h", "6s 6c 6d 6h"},
                                       {"7s 7h", pairs, "As Ah"},
                                       {"Ac Ad", pairs, "2s 2h"},
                                       {"2c 2d", pairs, ""},
                                       {"As Ac Ad Ah", "6s 6c 6d 6h", ""},
                                       {"Ks Kc Kd Kh", "2s 2c 2d 2h", "2s 2c 2d 2h"},
                                       {"As 2s 3s", "3d 4d 2d", "3d 4d 2d"},
                                       {"3s 4s 5s", "3h 4h 5h", ""},
                                       {"Js Qs Ks", "Qd Kd Ad", "Qd Kd Ad"},
                                       {"Qs Ks As", "Kd Ad 2d", ""},
                                   });
}

// Runs may reach below 3: touching 2s last in 3s 2s adds the ace under it, and 5s 4s 3s gains 2d.
// Ks As gains nothing from 2s, and pairs in a row are not completed.
TEST(SamRules, CompletesASelection) {
    expectCompletions(sam::complete, {
                                         {"", "3s 4s 5s 6s", "4s 5s", "4s 5s 6s"},
                                         {"", "3s 4s 5s 6s", "5s 4s", "3s 4s 5s"},
                                         {"", "3s 9s As 2s", "3s 2s", "3s As 2s"},
                                         {"", "3s 4s 5s 6s 2d", "5s 4s 3s", "3s 4s 5s 2d"},
                                         {"", "Qs Ks As 2s", "Ks As", "Qs Ks As"},
                                         {"", "Ks As 2s", "Ks As", ""},
                                         {"", "3s 3c 4s 4c 5s 5c", "3s 3c 4c", ""},
                                         {"2s", "Ts Tc Td Th", "Td Th", "Ts Tc Td Th"},
                                         {"5s 5c", "9s 9c 9h", "9c 9h", ""},
                                         {"3s 4s 5s", "7s 7d 8d 9d", "7s 7d", ""},
                                     });
}

TEST(HongKongRules, TellsTheFiveCardPlaysApart) {
    using namespace tlhk;
    // A null kind marks cards that all five checks must refuse, since no check equals null.
    const std::pair<std::string, bool (*)(const Cards&)> cases[]{
        {"Ts Jd Qs Ks As", checkCardFightIsStraight},      {"As 2d 3s 4s 5s", checkCardFightIsStraight},
        {"2d 3s 4s 5s 6s", checkCardFightIsStraight},      {"Js Qd Ks As 2s", nullptr},
        {"3s 3d 3h 7s 7d", checkCardFightIsFullHouse},     {"3s 3d 4h 5s 7d", nullptr},
        {"3h 4h 5h 6h 7h", checkCardFightIsStraightFlush}, {"3h 5h 7h 9h Jh", checkCardFightIsFlush},
        {"3s 7d 7c 7h 7s", checkCardFightIsFourOfAKind},   {"7d 7c 7h 7s", nullptr},
    };
    for (const auto& [play, kind] : cases) {
        // Running the five checks on each play also proves them exclusive: a straight flush must
        // fail both as a straight and as a flush.
        for (auto test : {checkCardFightIsStraight, checkCardFightIsFlush, checkCardFightIsFullHouse,
                          checkCardFightIsFourOfAKind, checkCardFightIsStraightFlush})
            EXPECT_EQ(test(cards(play)), test == kind) << play;
    }
    // The group that decides the play goes first, in suit order diamonds, clubs, hearts, spades;
    // the odd card or the pair follows.
    EXPECT_EQ(text(arrangePlay(cards("3s 7s 7d 7c 7h"))), "7d 7c 7h 7s 3s");
    EXPECT_EQ(text(arrangePlay(cards("Ks 5s Kd 5d 5c"))), "5d 5c 5s Kd Ks");
}

TEST(HongKongRules, ComparesFiveCardPlays) {
    // Straights with equal ranks go by the suit of the top card, so 7s beats 7h. Flushes compare
    // suit before rank: spades up to a jack beat hearts with a 2. Full houses go by the triple, so
    // kings with 4s beat queens with aces. A straight flush beats four of a kind, which beats a
    // full house.
    const std::pair<std::string, std::string> winnerAndLoser[]{
        {"4d 5s 6s 7s 8d", "3s 4s 5h 6h 7s"}, {"3d 4d 5d 6d 7s", "3s 4s 5s 6s 7h"},
        {"Ad 2d 3d 4d 5c", "9s Ts Js Qs Kh"}, {"3d 5d 7d 9d Jd", "Ts Jh Qs Ks As"},
        {"3s 5s 7s 9s Js", "4h 6h 8h Ah 2h"}, {"3h 5h 7h 9h Ah", "4h 6h 8h Th Kh"},
        {"Ks Kd Kc 4s 4d", "Qs Qd Qc As Ad"}, {"3s 3d 3c 3h 4d", "2s 2d 2c As Ad"},
        {"3d 4d 5d 6d 7d", "2s 2d 2c 2h As"},
    };
    for (const auto& [winner, loser] : winnerAndLoser) {
        EXPECT_TRUE(tlhk::compare2ListCard(cards(winner), cards(loser))) << winner;
        EXPECT_FALSE(tlhk::compare2ListCard(cards(loser), cards(winner))) << loser;
    }
    // The straights from ace to five and from ten to ace count as beating one another, so a true
    // result does not make the swapped call false, and this comparison cannot serve as a sort
    // order.
    const Cards low = cards("Ad 2d 3d 4d 5c");
    const Cards high = cards("Ts Jh Qs Ks As");
    EXPECT_TRUE(tlhk::compare2ListCard(low, high) && tlhk::compare2ListCard(high, low));
    // A lone 2s gets false against 3d, although 2 ranks above 3 in this game.
    EXPECT_FALSE(tlhk::compare2ListCard(cards("2s"), cards("3d")));
}

// Spades are the highest suit here and diamonds the lowest, so 8h is picked to top a straight
// ending in 8c, where 8d would lose. A stronger five-card kind may answer a weaker one, and four
// of a kind takes the lowest spare card, 4c, to make five. Four kings alone are no answer to four
// fives, because four cards are not a play.
TEST(HongKongRules, FindsAPlayThatBeatsTheTable) {
    const std::string straight = "4d 5s 6s 7s 8c";
    expectAnswers(tlhk::findAnswer, {
                                        {"7h", "7s 3d", "7s"},
                                        {"7h", "7c 3d", ""},
                                        {"9c 9h", "9s 4d 9d", "9s 9d"},
                                        {"9c 9s", "9h 4d 9d", ""},
                                        {"5d 5c 5h", "Ks 3d Kd Kc", "Ks Kc Kd"},
                                        {"5d 5c 5h 5s", "Ks Kh Kd Kc", ""},
                                        {straight, "8d 4c 5c 8h 6d 7d", "4c 5c 6d 7d 8h"},
                                        {straight, "8d 4c 5c 6d 7d", ""},
                                        {straight, "3c 5c 7c 9c Jc Kc", "5c 7c 9c Jc Kc"},
                                        {straight, "3c 3d 9c 9d 9h", "3c 3d 9c 9d 9h"},
                                        {"2s 2d 2c As Ad", "9c 9d Kd 9h 9s 4c", "4c 9s 9c 9d 9h"},
                                        {"2s 2d 2c 2h As", "3d 4d 5d 6d 7d Jd Kd", "3d 4d 5d 6d 7d"},
                                    });
}

// When two kinds of play fit, nothing is offered: Jd could grow into the straight from 8 to queen
// or into jacks over 8s. Within one kind the lowest spare cards fill up: Kh takes 3h, 5h, 7h and
// 9h but leaves Jh.
TEST(HongKongRules, CompletesASelectionThatCanBecomeOnlyOnePlay) {
    const std::string straight = "3d 4s 5s 6s 7c";
    // This completion takes no last touched card, so the lambda drops it to fit the shared helper.
    expectCompletions([](const Cards& hand, const Cards& table, const Cards& selection,
                         int) { return tlhk::complete(hand, table, selection); },
                      {
                          {"", "9d 9c", "9d", ""},
                          {"9c 9h", "9d 9s", "9d", "9s 9d"},
                          {"9c 9h", "8d 8s", "8d", ""},
                          {"9c 9h", "Td Ts Jd", "Td Jd", ""},
                          {"5d 5c 5h", "Ks 3d Kd Kc", "Kd", "Ks Kc Kd"},
                          {straight, "8d 9c Th Jd Qs Kd", "Kd", "9c Th Jd Qs Kd"},
                          {straight, "Ad 2c 3h 4d 5c", "2c", "3h 4d 5c Ad 2c"},
                          {straight, "3h 5h 7h 9h Jh Kh", "Kh", "3h 5h 7h 9h Kh"},
                          {straight, "4c 4d Jc Jd Js", "4c", "4c 4d Js Jc Jd"},
                          {straight, "Kd 4c Jc Jd Js Jh", "Jc", "4c Js Jc Jd Jh"},
                          {"2s 2d 2c As Ad", "8h 9h Th Jh Qh", "Th", "8h 9h Th Jh Qh"},
                          {straight, "8d 9c Th Jd Js Jc Qs 8c", "Jd", ""},
                      });
}

} // namespace
} // namespace tienlen
