/*
 * Checks the parts of mini poker that need no scene: which cards a result marks, how labels ease
 * toward an amount, how long hands wait, and the model behind the machine. The model is filled
 * from a room message, later changed by jackpot pushes, and read through the selected play mode
 * and bet index. The last test passes the built-in test hands through the same card marking.
 */
#include "games/slots/minipoker_cardset.h"
#include "games/slots/minipoker_model.h"
#include "games/slots/rules/minipoker_rules.h"
#include "support/base/log_watch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reels = std::vector<int>;

/// A card number from a face (1 the ace, 11 to 13 jack to king) and a suit (0 hearts to 3 spades).
constexpr int card(int face, int suit) {
    // Gives 0 to 51: the ace of hearts is 0, and the king of suit 2 is 2 * 13 + 13 - 1 = 38.
    return suit * 13 + face - 1;
}

TEST(MiniPokerScoringCards, MarkTheCardsThatMakeTheNamedHand) {
    struct Case {
        const char* what;
        // The hand type as named by the result. It decides what is marked: four aces with type 0
        // mark nothing.
        int type;
        Reels cards;
        // Reel positions from 0, not card numbers. Their order counts, since the vectors are
        // compared element by element.
        Reels marked;
    };
    const Case cases[]{
        {"a pair among the first four",
         1,
         {card(7, 0), card(13, 2), card(7, 3), card(2, 1), card(9, 2)},
         {0, 2}},
        {"a pair with one card on the last reel",
         1,
         {card(3, 0), card(11, 1), card(5, 2), card(8, 0), card(11, 3)},
         {1, 4}},
        {"a pair named where there is none",
         1,
         {card(2, 0), card(4, 1), card(6, 2), card(8, 3), card(10, 0)},
         {}},
        {"two pairs, whatever the odd card",
         2,
         {card(12, 0), card(12, 1), card(5, 2), card(5, 3), card(9, 0)},
         {0, 1, 2, 3}},
        {"two pairs around the odd card",
         2,
         {card(4, 0), card(9, 1), card(4, 2), card(1, 3), card(9, 0)},
         {0, 1, 2, 4}},
        {"three of a kind", 3, {card(6, 0), card(2, 1), card(6, 2), card(6, 3), card(9, 0)}, {0, 2, 3}},
        {"four of a kind", 7, {card(1, 0), card(1, 1), card(8, 2), card(1, 3), card(1, 2)}, {0, 1, 3, 4}},
        {"no win", 0, {card(1, 0), card(1, 1), card(8, 2), card(1, 3), card(1, 2)}, {}},
        {"no hand at all", -1, {card(1, 0), card(2, 1), card(8, 2), card(5, 3), card(7, 2)}, {}},
        // The whole hand flies out, larger groups and higher ranks first, the ace highest.
        {"a full house", 6, {card(4, 0), card(13, 1), card(4, 2), card(13, 3), card(4, 3)}, {4, 2, 0, 3, 1}},
        {"a straight from the ace",
         4,
         {card(2, 0), card(1, 1), card(3, 2), card(4, 3), card(5, 0)},
         {1, 4, 3, 2, 0}},
        {"a royal flush",
         9,
         {card(10, 3), card(1, 3), card(12, 3), card(11, 3), card(13, 3)},
         {1, 4, 2, 3, 0}},
        {"an unknown type",
         42,
         {card(2, 0), card(9, 1), card(3, 2), card(4, 3), card(5, 0)},
         {1, 4, 3, 2, 0}},
    };
    // One set serves all cases, so every result must replace the marks of the one before; the
    // empty rows would show leftovers.
    PokerCardset set;
    for (const Case& c : cases) {
        set.setResult(c.type, c.cards);
        // In the full house the three fours go before the two kings, as group size outranks face.
        // Within a group the later reel, here also the higher suit, comes first. An unknown type
        // is ordered like a whole hand.
        EXPECT_EQ(set.getSpecialsIndex(), c.marked) << c.what;
    }
}

TEST(MiniPokerScoringCards, MarkNothingForCardsThatDoNotPairOffWithTheReels) {
    PokerCardset set;
    // The three lists hold a repeated card, a number past 51 and one below zero. Cards 1 and 14
    // share a face, so each list would have a pair to mark if it were accepted.
    for (const Reels& cards : {Reels{1, 14, 27, 1, 2}, Reels{1, 14, 52, 3, 4}, Reels{-1, 14, 27, 3, 4}}) {
        // Announced before the call that logs it, once for each list.
        test::expectWarning("marks nothing");
        set.setResult(1, cards);
        EXPECT_THAT(set.getSpecialsIndex(), IsEmpty());
    }
}

TEST(MiniPokerLabels, EaseTowardTheTargetAndLandWithinTheirSnap) {
    namespace mp = slots::minipoker;
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    struct Case {
        // An amount no further than snap from the target jumps onto it. Otherwise the label moves
        // a fifth of the distance, but at least one: from 0 to 1,000 it goes to 200, from 0 to 4
        // to 1.
        std::int64_t shown, target, snap, next;
    };
    const Case cases[]{
        {99, 100, mp::moneySnap, 100},
        {98, 100, mp::moneySnap, 99},
        {98, 100, mp::jackpotSnap, 100},
        {97, 100, mp::jackpotSnap, 98},
        {0, 1'000, mp::moneySnap, 200},
        {1'000, 0, mp::moneySnap, 800},
        {0, 4, mp::moneySnap, 1},
        {5, 0, mp::moneySnap, 4},
        {7, 7, mp::moneySnap, 7},
        {least, most, mp::moneySnap, least + static_cast<std::int64_t>(static_cast<float>(most) * 0.4f)},
        {most, least, mp::moneySnap, most - static_cast<std::int64_t>(static_cast<float>(most) * 0.4f)},
    };
    // Between the two extremes the distance does not fit in 64 signed bits. The expected step is
    // 0.4 of the maximum, a fifth of about twice that value, with the same float rounding.
    for (const Case& c : cases)
        EXPECT_EQ(mp::easeToward(c.shown, c.target, c.snap), c.next) << c.shown << " to " << c.target;
}

TEST(MiniPokerHands, WaitByTheirEffect) {
    namespace mp = slots::minipoker;
    // Type 0 and the types outside the winning range, 10 and -1, share the shortest wait.
    const std::pair<int, float> cases[]{{0, 0.5f}, {1, 4}, {3, 4}, {4, 6},     {6, 6},
                                        {7, 4},    {8, 6}, {9, 5}, {10, 0.5f}, {-1, 0.5f}};
    for (const auto& [type, seconds] : cases)
        EXPECT_EQ(mp::effectSeconds(type), seconds) << type;
}

connection_object mode(int type, std::int64_t money, std::vector<int> bets) {
    return connection_object{{"type", type}, {"money", money}, {"bets", std::move(bets)}};
}

// Builds the list of bets and jackpots in the shape used both inside a mode and by a later push.
connection_object jackpots(std::initializer_list<std::pair<int, std::int64_t>> levels) {
    connection_array list;
    for (const auto& [bet, amount] : levels)
        list.pushObject({{"bet", bet}, {"jackpot", amount}});
    return connection_object{{"arr_jackpot", list}};
}

TEST(MiniPokerModel, KeepsTheFirstObjectOfAModeAndItsLevelsAndJackpots) {
    connection_object coins = mode(1, 900, {100, 1'000, 10'000});
    // The levels are listed in another order than the bets, so the jackpots must be matched by bet
    // amount, not by position.
    coins.put("arr_jackpot", *jackpots({{1'000, 5'000'000}, {100, 500'000}}).getArray("arr_jackpot"));
    connection_array modes;
    modes.pushObject(coins);
    modes.pushObject(mode(0, 70, {1'000, 10'000, 100'000}));
    // A second object for mode 1: its money of 5 must not replace the 900 read earlier.
    modes.pushObject(mode(1, 5, {1, 2, 3}));
    // This and the next expectation are set before onResponseRoomInfo, where the modes are read
    // and the bad ones dropped.
    test::expectWarning("play mode 3 is dropped");
    modes.pushObject(mode(3, 5, {1, 2, 3}));
    test::expectWarning("without levels is dropped");
    modes.pushObject(mode(0, 5, {}));

    MiniPokerModel model;
    model.onResponseRoomInfo(
        {{"factor_arr", std::vector<float>{0, 2.5f, 5, 8, 13, 20, 50, 150, 1'000, 0}}, {"bets_arr", modes}});
    model.setPlayMode(MiniPokerModel::coinMode);
    EXPECT_EQ(model.getSelectedUserMoney(), 900);
    EXPECT_EQ(model.getBetAtIndex(1), "1K");
    EXPECT_EQ(model.getJackpotMoney(0), 500'000);
    EXPECT_EQ(model.getJackpotMoney(1), 5'000'000);
    // The third level had no jackpot in the message and reads as zero.
    EXPECT_EQ(model.getJackpotMoney(2), 0);
    EXPECT_EQ(model.getFactorSet(1), 2.5f);
    EXPECT_EQ(model.getFactorSet(0), 0);
    // Ten factors have the indexes 0 to 9, so 10 is just outside and gives zero.
    EXPECT_EQ(model.getFactorSet(10), 0);
    EXPECT_TRUE(model.hasPayTable());

    // A push for an amount that no level has changes nothing; the others keep their jackpots.
    model.onResponseUpdateJackpot(jackpots({{500, 1}, {10'000, 42}}));
    EXPECT_EQ(model.getJackpotMoney(0), 500'000);
    EXPECT_EQ(model.getJackpotMoney(2), 42);

    // The free chips' levels, and nothing beyond the third.
    model.setPlayMode(MiniPokerModel::freeMode);
    EXPECT_EQ(model.getSelectedUserMoney(), 70);
    EXPECT_EQ(model.getBetMoneyAtIndex(2), 10'000) << "always the coins' levels";
    model.setSelectedBetIndex(2);
    EXPECT_EQ(model.getSelectedBetMoney(), 100'000);
    // The jackpot goes by the position of the level: index 2 is 100,000 in free chips but shows
    // the jackpot of the coins' 10,000.
    EXPECT_EQ(model.getSelectedJackpotMoney(), 42);
    model.setSelectedBetIndex(3);
    // An index past the last level is accepted, but it has no bet amount and blocks betting.
    EXPECT_EQ(model.getSelectedBetMoney(), 0);
    EXPECT_FALSE(model.canBet());
}

TEST(MiniPokerModel, WithoutTheCoinModeHasNoJackpotsAndNoPayTable) {
    connection_array modes;
    modes.pushObject(mode(0, 70, {1'000}));
    MiniPokerModel model;
    model.onResponseRoomInfo({{"factor_arr", std::vector<float>{0, 2}}, {"bets_arr", modes}});
    model.onResponseUpdateJackpot(jackpots({{1'000, 9}}));
    // The pushed amount equals a free level, but jackpots belong to the coins' levels, and there
    // are none.
    EXPECT_EQ(model.getJackpotMoney(0), 0);
    EXPECT_EQ(model.getBetMoneyAtIndex(0), 0);
    EXPECT_FALSE(model.hasPayTable());
    EXPECT_EQ(model.getFactorSet(5), 0) << "beyond the factors given";
    // The free mode can be played without a call to setPlayMode or setSelectedBetIndex.
    EXPECT_TRUE(model.canBet());
    // Selecting a mode that the room did not send leaves no money and no bet.
    model.setPlayMode(MiniPokerModel::coinMode);
    EXPECT_FALSE(model.canBet());
    EXPECT_EQ(model.getSelectedUserMoney(), 0);
}

TEST(MiniPokerModel, CountsAnAutoSpinRunDown) {
    MiniPokerModel model;
    model.toggleAutoSpin();
    for (int spin = 0; spin < 3; ++spin)
        model.decreaseAutoSpinTime();
    // Three spins down from a run of ten.
    EXPECT_EQ(model.getAutoSpinTime(), 7);
    model.toggleAutoSpin();
    EXPECT_FALSE(model.isAutoSpin());
    model.decreaseAutoSpinTime();
    // Counting down while the run is off leaves zero, not 6 and not a negative number.
    EXPECT_EQ(model.getAutoSpinTime(), 0);
    model.toggleAutoSpin();
    // Switching on again starts a full run instead of going on with the old count.
    EXPECT_EQ(model.getAutoSpinTime(), MiniPokerModel::autoSpinLength);
    model.stopAutoSpin();
    EXPECT_FALSE(model.isAutoSpin());
    // After stopAutoSpin the count reads as a full run, unlike the zero after the toggle above.
    EXPECT_EQ(model.getAutoSpinTime(), MiniPokerModel::autoSpinLength);
}

TEST(MiniPokerTestHands, AreOneOfEachWinningTypeAndMarkAsTheirType) {
    MiniPokerTestCases hands;
    // The hands are off by default, yet nextTest still hands them out.
    EXPECT_FALSE(hands.enabled());
    PokerCardset set;
    for (int type = 1; type <= 9; ++type) {
        // Each call moves on to the next hand, so it is made once per pass and the reference is
        // reused below.
        const MiniPokerTestCase& hand = hands.nextTest();
        EXPECT_EQ(hand.handType, type);
        set.setResult(hand.handType, Reels(hand.cards.begin(), hand.cards.end()));
        EXPECT_FALSE(set.getSpecialsIndex().empty()) << type;
    }
    // The tenth call wraps around to the first hand.
    EXPECT_EQ(hands.nextTest().handType, 1) << "round again";
}

} // namespace
