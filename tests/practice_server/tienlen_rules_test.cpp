/*
 * Checks the card rules without a server: which play beats which, what a match accepts from whom,
 * how places are given and who owes what at the end. Cards are written as text, classified for a
 * variant and fed to a Match, whose final state is then settled into debts. Tables of cases set
 * the variants side by side, because the same cards can be judged differently in each.
 */
#include "practice_server/tienlen/settlement.h"
#include "support/base/card_text.h"

#include <gtest/gtest.h>

namespace {

using namespace practice::tienlen;
using card_text::cards;
using enum Variant;

TEST(Referee, JudgesShapeAndBeating) {
    const struct {
        Variant variant;
        const char* table;
        const char* play;
        // Also false when the play is no valid shape in that variant, as with two pairs and an odd
        // card in HongKong.
        bool beats;
    } cases[] = {
        {DemLa, "7c", "7d", true},
        {DemLa, "7h", "7s", false},
        {DemLa, "9s 9d", "9c 9h", true},
        {DemLa, "Js Qs Ks", "Kd Ad 2d", false},
        {DemLa, "3s 4s 5s", "6s 7s 8s 9s", false},
        {DemLa, "2h", "3s 3c 4s 4c 5s 5c", true},
        {DemLa, "Ah", "3s 3c 3d 3h", false},
        {DemLa, "2s 2c", "3s 3c 4s 4c 5s 5c", false},
        {MienNam, "Js Jc Qs Qc Ks Kc", "3s 3c 3d 3h", true},
        {MienNam, "As Ac Ad Ah", "3s 3c 4s 4c 5s 5c 6s 6c", true},
        {HongKong, "7h", "7s", true},
        {HongKong, "2d", "3s 3c 3d 3h", false},
        {HongKong, "3s 4c 5d 6d 7d", "3h 3c 3d 7s 7h", true},
        {HongKong, "3s 4c 5d 6d 7d", "4h 4s 5h 5s 8d", false},
        {HongKong, "Ts Jc Qd Kd Ad", "As 2c 3d 4d 5d", true},
        {HongKong, "4h 7h 9h Jh Ah", "3s 5s 6s 8s 9s", true},
        {HongKong, "Qs Qc Qd As Ac", "Ks Kc Kd 4s 4c", true},
        {Sam, "7s", "7h", false},
        {Sam, "As 2c 3d", "2s 3c 4d", true},
        {Sam, "3s 4c 5d", "As 2c 3d", false},
        {Sam, "2h", "3s 3c 4s 4c 5s 5c", false},
        {Sam, "2h", "3s 3c 3d 3h", true},
    };
    // The pairs of cases show where the variants part. A seven of hearts tops the seven of spades
    // in DemLa, the reverse holds in HongKong, and in Sam suits decide nothing between equal
    // ranks. Three pairs in a row beat a two in DemLa but not in Sam, where four of a kind does.
    // In Sam an ace can begin a run, and then counts as its lowest card.
    for (const auto& c : cases) {
        const auto play = classify(c.variant, cards(c.play));
        // A play that can't be classified counts as not beating. The cards on the table must be
        // valid, since value() throws otherwise.
        EXPECT_EQ(play && beats(c.variant, *play, classify(c.variant, cards(c.table)).value()), c.beats)
            << c.play << " on " << c.table;
    }
}

TEST(Referee, RefusesForeignDoubledAndUntimelyCards) {
    using enum Match::Verdict;
    // No starting seat is given, so seat 0 begins as the holder of the lowest card, the 3s, and
    // has to include it in the first play. That is why the pair of fives is refused although its
    // shape is fine. The match is const: judging changes nothing, so the checks don't affect one
    // another.
    const Match match(DemLa, {{0, cards("3s 5s 5c")}, {2, cards("4s 6s")}}, practice::noSeat);
    // Seat 2 does hold the 4s, so the turn is checked before anything else.
    EXPECT_EQ(match.judge(2, cards("4s")), NotYourTurn);
    EXPECT_EQ(match.judge(0, cards("4s")), NotYourCards);
    // Both names are in the hand, but the hand has the card once.
    EXPECT_EQ(match.judge(0, cards("3s 3s")), NotYourCards);
    EXPECT_EQ(match.judge(0, {-7}), NotYourCards);
    EXPECT_EQ(match.judge(0, {}), NoPlay);
    EXPECT_EQ(match.judge(0, cards("5s 5c")), MustPlayLowest);
    EXPECT_EQ(match.judge(0, cards("3s")), Accepted);
}

TEST(Referee, MienNamGoesOnAfterTheFirstIsOutAndFreezesWhoNeverPlayed) {
    Match match(MienNam, {{0, cards("3s 2h")}, {1, cards("4s 6s")}, {2, cards("3c 3d")}, {3, cards("5s 7s")}},
                0);
    // An empty move is a pass. Seats 0 and 1 play, seat 2 passes, seat 3 plays the 5s, and seat 0
    // goes out with the 2h. Seats 1 and 3 then pass; seat 2 isn't asked again, having passed
    // already in this round. The table is cleared and the lead goes to seat 1.
    for (const std::string move : {"3s", "4s", "", "5s", "2h", "", ""})
        move.empty() ? match.pass() : match.play(classify(MienNam, cards(move)).value());
    ASSERT_FALSE(match.over());
    EXPECT_FALSE(match.table());
    ASSERT_EQ(match.turn(), 1) << "the next player leads for one who is out";

    match.play(classify(MienNam, cards("6s")).value());
    ASSERT_TRUE(match.over());
    // Seat 1 goes out second and that ends the match. Seat 3 has played and gets -1, while seat 2
    // never played a card and gets -2.
    EXPECT_EQ((std::vector{placeOf(match, 0), placeOf(match, 1), placeOf(match, 2), placeOf(match, 3)}),
              (std::vector{1, 2, -2, -1}));
}

TEST(Referee, PaysWhatTheRuleTextsPromise) {
    struct Case {
        const char* what;
        Variant variant;
        std::vector<std::string> hands;
        /// An empty one is a pass.
        std::vector<std::string> moves;
        // One entry for each seat, counted in fees: positive is received, negative is paid, and
        // the entries add up to zero.
        std::vector<int> fees;
        bool declared = false;
    };
    // In the first case seat 0 goes out. Seat 1 owes 4 for two cards of which one is a two, and
    // seat 2 owes 4 for two cards because it never played. In the careless single, seat 0 led its
    // 3s while seat 1 held one card, so it pays the whole 5 and seat 2 nothing. A declared Sâm
    // moves 20 for each opponent, whichever way it ends.
    const Case cases[] = {
        {"cards, a two, never played",
         DemLa,
         {"3s 9s", "4s 5s 2h", "6s 7s"},
         {"3s", "4s", "", "9s"},
         {8, -4, -4}},
        {"four places",
         MienNam,
         {"3s 7s", "4s 8s", "5s 9s", "6s 2s"},
         {"3s", "4s", "5s", "6s", "7s", "8s", "9s"},
         {12, 5, -5, -12}},
        {"frozen", MienNam, {"3s", "4s 5s"}, {"3s"}, {20, -20}},
        {"a careless single", HongKong, {"3s 9s", "4s", "5s 6s"}, {"3s", "4s"}, {-5, 5, 0}},
        {"out on a two", Sam, {"2s", "4s", "5s"}, {"2s"}, {-20, 10, 10}},
        {"Sâm made", Sam, {"3s", "4s", "5s"}, {"3s"}, {40, -20, -20}, true},
        {"Sâm beaten", Sam, {"3s 9s", "4s 6s", "5s"}, {"3s", "4s"}, {-40, 20, 20}, true},
    };
    for (const Case& example : cases) {
        // The size before each insertion is the key, so the hands get seats 0, 1, 2 and so on in
        // the order they are written.
        std::map<int, Cards> hands;
        for (const std::string& hand : example.hands)
            hands.emplace(hands.size(), cards(hand));
        Match match(example.variant, hands, 0);
        // The declaration has to come before the first move.
        if (example.declared)
            match.declareSam(0);
        for (const std::string& move : example.moves)
            move.empty() ? match.pass() : match.play(classify(example.variant, cards(move)).value());
        ASSERT_TRUE(match.over()) << example.what;

        std::vector<int> fees(hands.size());
        // Each debt is taken from one seat and given to another, so several debts of one seat add
        // up. at() throws if a debt names a seat that isn't in the match.
        for (const Debt& debt : settle(match).debts) {
            fees.at(debt.from) -= debt.fees;
            fees.at(debt.to) += debt.fees;
        }
        EXPECT_EQ(fees, example.fees) << example.what;
    }
}

TEST(Referee, ALeaverPaysTheFrontRunnerAndADeclarerEverybody) {
    // Seat 2 holds two cards against three for the others, which makes it the front runner whom
    // the leaver pays. Once seat 0 has declared, leaving costs it a debt to each of its two
    // opponents.
    Match match(Sam, {{0, cards("3s 4s 9s")}, {1, cards("5s 6s 7s")}, {2, cards("8s 2s")}}, 0);
    EXPECT_EQ(forfeitDebts(match, 0).at(0).to, 2);
    match.declareSam(0);
    EXPECT_EQ(forfeitDebts(match, 0).size(), 2u);
}

} // namespace
