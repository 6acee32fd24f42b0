/*
 * Checks the exchange of coins for gifts, with the balance set directly on the account to exactly
 * one card's fee. Refusals are tried first, so the same balance also proves that they cost
 * nothing.
 */
#include "practice_server/prizes.h"

#include "practice_server/server.h"
#include "support/line/line.h"

#include <gmock/gmock.h>

namespace {

using practice::Prizes;

constexpr int present = 301;

class PrizesTest : public testing::Test {
protected:
    kit::Object exchange(test::Peer& peer, int id) {
        peer.client.sendExtension("lobby.exchange_gift", {{"id", id}});
        line.settle();
        return peer.replies("exchange_gift").back();
    }

    practice::Server server;
    test::Line line{server};
};

TEST_F(PrizesTest, TakesOnlyACardForCoinsThatTheBalanceCovers) {
    test::Peer& peer = line.logIn("an");
    practice::Account& account = *server.accounts().find("an");
    const Prizes::Gift& card = *Prizes::find(104);
    account.coins = card.fee;

    // The present is not for coins.
    for (const int gone : {present, 999}) {
        // One id is a gift that coins cannot buy, the other stands for none; both get the same
        // answer.
        const kit::Object reply = exchange(peer, gone);
        EXPECT_FALSE(reply.flag("is_success")) << gone;
        EXPECT_EQ(reply.text("message"), "Phần thưởng này không còn nữa.") << gone;
        EXPECT_FALSE(reply.has("money_need")) << "Coins would not help";
    }
    EXPECT_EQ(account.coins, card.fee);

    const kit::Object taken = exchange(peer, card.id);
    EXPECT_TRUE(taken.flag("is_success"));
    EXPECT_EQ(taken.number("new_money"), 0);
    EXPECT_EQ(account.coins, 0);

    // The first exchange left a balance of zero, so the whole fee is what the player lacks.
    const kit::Object refused = exchange(peer, card.id);
    EXPECT_FALSE(refused.flag("is_success"));
    EXPECT_EQ(refused.number("money_need"), card.fee);
    EXPECT_EQ(account.coins, 0);
}

} // namespace
