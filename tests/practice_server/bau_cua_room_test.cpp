// The practice Bầu cua room: the stakes it takes, what it pays, and what it tells of past matches.
#include "practice_server/dice/bau_cua_room.h"
#include "practice_server/server.h"
#include "support/line/line.h"

#include <gtest/gtest.h>

namespace {

using practice::BauCuaRoom;
using Longs = std::vector<std::int64_t>;

// Plays through logins and requests on the line, with the dice set by the test through
// room_.roll().
class BauCuaPractice : public testing::Test {
protected:
    BauCuaPractice() : room_(*server.find<BauCuaRoom>()) {}

    test::Peer& join(const std::string& name) {
        test::Peer& peer = line.logIn(name);
        peer.client.joinRoom("Room Bau Cua");
        line.settle();
        return peer;
    }
    void send(test::Peer& peer, const std::string& command, kit::Object params = {}) {
        peer.client.sendExtension("baucua.baucua_" + command, std::move(params),
                                  server.findRoom("Room Bau Cua")->id());
        line.settle();
    }
    // Relies on the room answering each bet, refused ones included: the newest reply is taken as
    // the answer to this one.
    kit::Object bet(test::Peer& peer, kit::Object params) {
        send(peer, "bet", std::move(params));
        return peer.replies("baucua_bet").back();
    }
    practice::Account& account(const std::string& name) { return *server.accounts().find(name); }

    // Declared in the order they depend on each other: the line is built on the server, and room_
    // refers to a room found in it.
    practice::Server server;
    test::Line line{server};
    BauCuaRoom& room_;
};

TEST_F(BauCuaPractice, TakesAdditionsInEitherWalletAndRefusesWhatItCannotCover) {
    test::Peer& an = join("an");
    account("an").chips = 3'000;
    struct Refused {
        const char* what;
        kit::Object params;
    };
    // Stakes come as one amount per symbol, six in all, with type 0 for chips and 1 for coins. In
    // the last case either 2,000 would fit in the 3,000 chips, but their sum of 4,000 does not.
    const Refused refused[] = {
        {"five stakes", {{"bets", Longs{1, 2, 3, 4, 5}}, {"type", 1}}},
        {"a negative stake", {{"bets", Longs{-1, 0, 0, 0, 0, 0}}, {"type", 1}}},
        {"nothing", {{"bets", Longs(6, 0)}, {"type", 1}}},
        {"no wallet", {{"bets", Longs{100, 0, 0, 0, 0, 0}}, {"type", 2}}},
        {"more chips than held", {{"bets", Longs{2'000, 2'000, 0, 0, 0, 0}}, {"type", 0}}},
    };
    for (const Refused& each : refused) {
        SCOPED_TRACE(each.what);
        const kit::Object reply = bet(an, each.params);
        EXPECT_FALSE(reply.flag("is"));
        EXPECT_FALSE(reply.text("r").empty());
    }
    EXPECT_EQ(account("an").chips, 3'000);

    EXPECT_TRUE(bet(an, {{"bets", Longs{0, 1'000, 0, 0, 0, 0}}, {"type", 0}}).flag("is"));
    // A second bet adds to the first: 1,000 and then 1,500 leave 500 of the 3,000 chips, and
    // "bets" reports the running total, 1,000 + 1,000 on the second symbol.
    const kit::Object added = bet(an, {{"bets", Longs{500, 1'000, 0, 0, 0, 0}}, {"type", 0}});
    EXPECT_TRUE(added.flag("is"));
    EXPECT_EQ(*added.get<Longs>("bets"), (Longs{500, 2'000, 0, 0, 0, 0}));
    EXPECT_EQ(added.number("mr"), 500);
    EXPECT_EQ(account("an").chips, 500);
    EXPECT_EQ(account("an").coins, practice::Accounts::startingCoins);

    room_.roll({1, 1, 4});
    line.settle();
    // Coins would cover this stake, so it is the roll that closes the betting.
    EXPECT_FALSE(bet(an, {{"bets", Longs{100, 0, 0, 0, 0, 0}}, {"type", 1}}).flag("is"));
}

TEST_F(BauCuaPractice, PaysAStakeOnceMoreForEachDieOfItsSymbolAndKeepsTheMatchesOldestFirst) {
    test::Peer& an = join("an");
    test::Peer& binh = join("binh");
    bet(an, {{"bets", Longs{1'000, 0, 2'000, 0, 0, 3'000}}, {"type", 1}});
    // Symbol 2 comes up twice and symbol 0 once, so 1,000 x 2 + 2,000 x 3 = 8,000 is paid back on
    // the 6,000 staked, and the 3,000 on symbol 5 is lost.
    room_.roll({2, 2, 0});
    line.settle();
    const kit::Object result = an.replies("baucua_result_match").back();
    EXPECT_EQ(result.integers("items"), (std::vector<int>{2, 2, 0}));
    // Counts the dice by symbol, where "items" lists them by die.
    EXPECT_EQ(result.integers("ihs"), (std::vector<int>{1, 0, 2, 0, 0, 0}));

    for (float waited = 0; waited < BauCuaRoom::settleSeconds + 0.5f; waited += 0.25f) {
        server.poll(0.25f);
        line.settle();
    }
    const kit::Object paid = an.replies("baucua_finish_match").back();
    // The gourd comes back twice, the crab three times, the deer not at all.
    EXPECT_EQ(paid.number("mw"), 2'000 + 6'000);
    EXPECT_EQ(paid.number("m"), practice::Accounts::startingCoins - 6'000 + 8'000);
    EXPECT_EQ(binh.replies("baucua_finish_match").back().number("mw"), 0);

    room_.nextMatch();
    room_.roll({5, 4, 3});
    line.settle();
    const kit::Object later = an.replies("baucua_result_match").back();
    const kit::Array& matches = later.array("hs");
    ASSERT_EQ(matches.size(), 2u);
    // The newest match is last, so the dice just rolled are at the back.
    EXPECT_EQ(matches.back().as<kit::Object>()->integers("r"), (std::vector<int>{5, 4, 3}));

    send(an, "leave_room");
    // A leave from outside the room is answered too.
    an.client.sendExtension("baucua.baucua_leave_room", {});
    line.settle();
    EXPECT_EQ(an.replies("baucua_leave_room").size(), 2u);
}

} // namespace
