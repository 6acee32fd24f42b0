/*
 * Builds the server's message about a finished match by hand and checks what the model reads from
 * it. The helpers nest: branch makes one row of cards, result wraps the branches into a player's
 * record, and message wraps the records into the whole. Good records are filed by seat, while
 * damaged ones are skipped or trimmed with a warning, so the tests announce the warnings they
 * expect.
 */
#include "games/phom_maubinh_bacay/maubinh/finish_match_model.h"
#include "net/connection_object.h"
#include "support/base/log_watch.h"

#include <gtest/gtest.h>

namespace maubinh {
namespace {

using Ints = std::vector<int>;

connection_object branch(Ints cards, int type = 0, int chi = 0, int money = 0) {
    return {{"cards", std::move(cards)}, {"type", type}, {"number_chi", chi}, {"money_result", money}};
}

// Both money amounts lie beyond 32 bits, so reading them as plain int would show up. The first
// seat list names seat 9, which the model drops.
connection_object result(int seat, std::vector<connection_object> branches, int ace = 0) {
    connection_array array;
    for (const connection_object& object : branches)
        array.pushObject(object);
    return {{"seat", seat},
            {"special_set", 0},
            {"branch_info", array},
            {"number_chi", 3},
            {"money_change", std::int64_t{-3'000'000'000}},
            {"total_money", std::int64_t{5'000'000'000}},
            {"money_ace", ace},
            {"list_bat_sap", Ints{1, 9}},
            {"list_bi_sap", Ints{}},
            {"is_lost_all_branch", false}};
}

// Thirteen different cards in rows of five, five and three, with the aces 0, 13, 26 and 39 spread
// over all rows.
connection_object full(int seat, int ace = 0) {
    return result(
        seat, {branch({0, 13, 5, 6, 7}, 6, 2, 200), branch({26, 1, 2, 3, 4}), branch({39, 8, 9}, 3)}, ace);
}

connection_object message(std::vector<connection_object> records) {
    connection_array array;
    for (const connection_object& record : records)
        array.pushObject(record);
    return {{"game_result", array}, {"player_leave", Ints{2}}};
}

// Seat 2 is sent twice, the second time with 7 chi, and the 3 of the first record must remain. One
// player alone is no match, and a single ace amount other than zero, here -3, is enough for
// hasMoneyA.
TEST(MauBinhFinishMessage, ResultsAreFiledByAscendingSeatTheFirstOfASeatCounting) {
    connection_object second = full(2);
    second.put("number_chi", 7);
    const FinishMatchModel model(message({full(2), full(0, -3), second, full(3)}));
    Ints seats;
    for (const auto& [seat, entry] : model.getDatas())
        seats.push_back(seat);
    EXPECT_EQ(seats, (Ints{0, 2, 3}));
    EXPECT_EQ(model.getDatas().at(2).getNumberChi(), 3);
    EXPECT_TRUE(model.hasMatch());
    EXPECT_TRUE(model.hasMoneyA());
    EXPECT_FALSE(FinishMatchModel(message({full(1)})).hasMoneyA());
    EXPECT_FALSE(FinishMatchModel(message({full(1)})).hasMatch());
    EXPECT_EQ(model.getListPlayerLeave(), (Ints{2}));
}

TEST(MauBinhFinishMessage, APlayersResultReadsItsBranchesInTableOrder) {
    const FinishMatchModel model(message({full(1, 40)}));
    const DataFinishMatch& entry = model.getDatas().at(1);
    EXPECT_EQ(entry.getAllCards(), (Ints{0, 13, 5, 6, 7, 26, 1, 2, 3, 4, 39, 8, 9}));
    // Aces are collected across all three branches, in the order they are laid.
    EXPECT_EQ(entry.getACards(), (Ints{0, 13, 26, 39}));
    EXPECT_EQ(entry.getCardsAtBranch(2), (Ints{39, 8, 9}));
    EXPECT_EQ(entry.getTypeAtBranch(0), 6);
    EXPECT_EQ(entry.getNumberChiAtBranch(0), 2);
    EXPECT_EQ(entry.getMoneyResultAtBranch(0), 200);
    EXPECT_EQ(entry.getMoneyChange(), -3'000'000'000);
    EXPECT_EQ(entry.getTotalMoney(), 5'000'000'000);
    EXPECT_EQ(entry.getMoneyAce(), 40);
    EXPECT_EQ(entry.getSeatID(), 1);
    test::expectWarning("Dropped seat 9");
    // Seat 9 is dropped with a warning, and the valid seat beside it stays in the list.
    EXPECT_EQ(entry.getListBatSap(), (Ints{1}));
    EXPECT_TRUE(entry.getListBiSap().empty());
}

// A bad seat or a missing branch costs the whole record, but a bad card costs just itself. Seat 3
// sends 52, 5, 5 and 0: 52 lies past the deck and the second 5 is a repeat, leaving 5 and 0. Its
// empty middle branch and short last one are accepted.
TEST(MauBinhFinishMessage, DamagedResultsAreSkippedAndBadCardsDropped) {
    test::expectWarning("Skipped the result of seat 7");
    test::expectWarning("Skipped the result of seat 1: it has not three branches");
    test::expectWarning("Dropped card 52 of branch 0");
    test::expectWarning("Dropped card 5 of branch 0");
    const FinishMatchModel model(message({full(7), result(1, {branch({1, 2, 3, 4, 5}), branch({6})}),
                                          result(3, {branch({52, 5, 5, 0}), branch({}), branch({9})})}));
    ASSERT_EQ(model.getDatas().size(), 1u);
    EXPECT_EQ(model.getDatas().at(3).getAllCards(), (Ints{5, 0, 9}));
}

} // namespace
} // namespace maubinh
