/*
 * Plays the mini poker and xeng rooms through logged-in clients, after a direct check of how poker
 * hands are ranked. The tests fix the next hand, draw or number on the room and then send the bet,
 * so the amounts can be worked out in advance. They compare the replies with the account on the
 * server, and look at what players outside the room are told.
 */
#include "practice_server/server.h"
#include "practice_server/slots/minipoker_room.h"
#include "practice_server/slots/xeng_room.h"
#include "support/line/line.h"

#include <gmock/gmock.h>

namespace {

using practice::MiniPokerRoom;
using practice::XengRoom;
using testing::SizeIs;

// Unlike a fixture with one fixed player, this one leaves it to each test who logs in and which
// room they enter.
class SlotRooms : public testing::Test {
protected:
    // The room is joined by its name; requests to it are addressed by its id, which ask looks up.
    test::Peer& enter(const std::string& name, const char* room) {
        test::Peer& peer = line.logIn(name);
        peer.client.joinRoom(room);
        line.settle();
        return peer;
    }
    // The room must exist, as the result of findRoom is used unchecked. It settles before
    // returning, so the reply can be read right after the call.
    void ask(test::Peer& peer, const char* room, const std::string& request, kit::Object params = {}) {
        peer.client.sendExtension(request, std::move(params), server.findRoom(room)->id());
        line.settle();
    }

    // The line refers to the server, so the server has to be declared first.
    practice::Server server;
    test::Line line{server};
};

TEST_F(SlotRooms, MiniPokerNamesHandsWithPairsFromJacks) {
    struct Case {
        MiniPokerRoom::Hand cards;
        int type;
    };
    // A card is 13 * suit + rank, with the ace as 0 and the king as 12. So 9 and 22 are both tens,
    // and 48, 49, 50, 51 with 39 run from ten to ace in one suit, the highest type. In {13, 1, 15,
    // 29, 43} the ranks are 0 to 4 in mixed suits, a plain straight with the ace low. A pair of
    // aces counts as at least jacks although its rank is 0.
    const Case cases[]{
        {{9, 22, 1, 16, 31}, 0},  // a pair of tens
        {{10, 23, 1, 16, 31}, 1}, // of jacks
        {{0, 13, 1, 16, 31}, 1},  // of aces
        {{4, 17, 6, 19, 0}, 2},    {{4, 17, 30, 19, 0}, 3},   {{13, 1, 15, 29, 43}, 4},
        {{13, 15, 18, 21, 24}, 5}, {{3, 16, 29, 12, 25}, 6},  {{8, 21, 34, 47, 2}, 7},
        {{27, 28, 29, 30, 31}, 8}, {{48, 49, 50, 51, 39}, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MiniPokerRoom::handType(c.cards), c.type) << c.cards[0] << " " << c.cards[1];
}

TEST_F(SlotRooms, MiniPokerPaysTheJackpotStartsItAgainAndTellsEverybody) {
    test::Peer& player = enter("an", "Room Mini Poker");
    // Logged in but not in the room, to show that jackpot news goes beyond those who play there.
    test::Peer& other = line.logIn("binh");
    practice::Account& account = *server.accounts().find("an");
    const std::int64_t before = account.coins;
    // Level 0 is the jackpot of the 100 bet. Both the pot and the hand must be set before the bet
    // is sent.
    server.find<MiniPokerRoom>()->setJackpot(0, 777'000);
    server.find<MiniPokerRoom>()->fixNextHand({48, 49, 50, 51, 39});
    ask(player, "Room Mini Poker", "minipoker.minipoker_bet", {{"type", 1}, {"bet_money", 100}});
    const kit::Object won = player.replies("minipoker_bet").at(0);
    EXPECT_EQ(won.integer("card_type"), 9);
    // The bet adds its share of 2 to the pot of 777,000 before the pot is paid out.
    EXPECT_EQ(won.number("money_win"), 777'002);
    EXPECT_EQ(won.number("money"), before - 100 + 777'002);
    // The pot starts again at the bet times the seed, not at zero.
    EXPECT_EQ(server.find<MiniPokerRoom>()->jackpot(0), 100 * MiniPokerRoom::jackpotSeed);
    EXPECT_THAT(other.replies("minipoker_win_jackpot"), SizeIs(1));
    EXPECT_THAT(other.replies("minipoker_update_jackpot"), SizeIs(1));

    // Free chips pay the same hand by its factor, and too little money is refused.
    server.find<MiniPokerRoom>()->fixNextHand({48, 49, 50, 51, 39});
    ask(player, "Room Mini Poker", "minipoker.minipoker_bet", {{"type", 0}, {"bet_money", 1'000}});
    EXPECT_EQ(player.replies("minipoker_bet").at(1).number("money_win"), 1'000 * 5'000);
    // One coin less than the bet; the refusal must not take what is left.
    account.coins = 99;
    ask(player, "Room Mini Poker", "minipoker.minipoker_bet", {{"type", 1}, {"bet_money", 100}});
    EXPECT_EQ(player.replies("minipoker_bet").at(2).integer("can_bet"), 0);
    EXPECT_EQ(account.coins, 99);
}

TEST_F(SlotRooms, XengPaysTheUnitsOnTheDrawnSymbolAndDoublesTheWinOnTheRightHalf) {
    test::Peer& player = enter("chi", "Room Xeng");
    practice::Account& account = *server.accounts().find("chi");
    const std::int64_t before = account.chips;
    // One entry for each symbol, holding the units placed on it. Three units on 15 and one on 1
    // make four, so at 1,000 a unit the stake is 4,000.
    std::vector<std::int32_t> bets(16, 0);
    bets[15] = 3;
    bets[1] = 1;
    // The small seven pays the units on the seven by its own factor.
    server.find<XengRoom>()->fixNextDraw(14);
    ask(player, "Room Xeng", "xeng.xeng_bet", {{"bet_arr", bets}, {"type", 0}, {"bet_money", 1'000}});
    const kit::Object bet = player.replies("xeng_bet").at(0);
    EXPECT_EQ(bet.integer("item_type"), 14);
    // Three units at 1,000 times the factor 10 give 30,000. The unit on symbol 1 is lost.
    EXPECT_EQ(bet.integer("money_win"), 3 * 1'000 * 10);
    EXPECT_EQ(bet.integer("show_double_up"), 1);
    // The whole stake is taken, including the units that won, and then the win is added.
    EXPECT_EQ(account.chips, before - 4'000 + 30'000);

    server.find<XengRoom>()->fixNextNumber(8);
    ask(player, "Room Xeng", "xeng.xeng_double_up", {{"type", 0}});
    const kit::Object doubled = player.replies("xeng_double_up").at(0);
    EXPECT_EQ(doubled.integer("result_type"), 1) << "above the middle of 1 to 14";
    EXPECT_EQ(doubled.integer("money_double_up"), 60'000);
    // The doubled 60,000 takes the place of the 30,000 already paid and isn't added to it, so the
    // second step brings 30,000 more.
    EXPECT_EQ(account.chips, before - 4'000 + 60'000);
    // The offer is used up, and a bet beyond the wallet is refused.
    ask(player, "Room Xeng", "xeng.xeng_double_up", {{"type", 1}});
    EXPECT_EQ(player.replies("xeng_double_up").at(1).integer("can_double_up"), 0);
    // One chip short of the stake of 4,000.
    account.chips = 3'999;
    ask(player, "Room Xeng", "xeng.xeng_bet", {{"bet_arr", bets}, {"type", 0}, {"bet_money", 1'000}});
    EXPECT_FALSE(player.replies("xeng_bet").at(1).flag("can_bet"));
    EXPECT_EQ(account.chips, 3'999);
}

} // namespace
