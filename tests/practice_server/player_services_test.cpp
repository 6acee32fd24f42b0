/*
 * Checks the daily bonuses and the feedback box. Asking for the user's information is what brings
 * the bonuses, so the fixture repeats that request and moves the server's clock on by whole days
 * between the repeats. Credits are measured as differences in the live account and compared with
 * the replies. A separate test uses a server with default options, where bonuses come only by a
 * direct call.
 */
#include "practice_server/player_services.h"

#include "practice_server/server.h"
#include "support/line/line.h"

#include <gmock/gmock.h>

namespace {

using practice::PlayerServices;
using testing::IsEmpty;
using testing::SizeIs;

constexpr float day = 24 * 60 * 60;

class PlayerServicesTest : public testing::Test {
protected:
    /// Connections may stay idle for days, while the server's clock runs on.
    static practice::Options options(bool bonuses) {
        practice::Options chosen;
        // A billion seconds is over 11,000 days, far beyond the few days that the tests let pass
        // in single steps.
        chosen.idleSeconds = 1e9;
        chosen.loginBonuses = bonuses;
        return chosen;
    }

    void askUserInfo(test::Peer& peer) {
        peer.client.sendExtension("lobby.user_info", {});
        line.settle();
    }
    void letDaysPass(float days) {
        server.poll(days * day);
        line.settle();
    }

    practice::Server server{options(true)};
    test::Line line{server};
};

TEST_F(PlayerServicesTest, CreditsBothBonusesAtTheFirstLoginOfEachDay) {
    test::Peer& peer = line.logIn("an");
    const practice::Account& account = *server.accounts().find("an");
    // Both balances are copied before the first request for user information, since that request
    // credits the bonuses.
    const std::int64_t coins = account.coins;
    const std::int64_t chips = account.chips;
    askUserInfo(peer);
    // The second request falls on the same day and must bring nothing more, hence the single
    // replies expected below.
    askUserInfo(peer);

    ASSERT_THAT(peer.replies("daily_bonus"), SizeIs(1));
    const kit::Object wheel = peer.replies("daily_bonus").at(0);
    ASSERT_THAT(wheel.array("all_bonus"), SizeIs(PlayerServices::wheelSegments));
    // The prize is rebuilt from the reply and compared as a whole object, so the wheel must list a
    // segment with just this amount and type.
    const kit::Object prize{{"amount", wheel.integer("amount")}, {"type", wheel.integer("type")}};
    EXPECT_THAT(wheel.array("all_bonus"), testing::Contains(kit::Value(prize)));

    ASSERT_THAT(peer.replies("number_day_login_bonus"), SizeIs(1));
    const kit::Object week = peer.replies("number_day_login_bonus").at(0);
    ASSERT_THAT(week.array("all_bonus"), SizeIs(PlayerServices::seriesLength));
    EXPECT_EQ(week.integer("number_day_login"), 1);
    const kit::Object& first = *week.array("all_bonus").at(0).as<kit::Object>();
    // Type 1 pays the wheel's prize in coins, any other type in chips. The first day's series
    // bonus may add to both, so each difference is the sum of the two sources.
    const bool wonCoins = prize.integer("type") == 1;
    EXPECT_EQ(account.coins - coins, first.integer("bonus_money") + (wonCoins ? prize.integer("amount") : 0));
    EXPECT_EQ(account.chips - chips,
              first.integer("bonus_free_chip") + (wonCoins ? 0 : prize.integer("amount")));
    // The reply that brought them already tells the credited balance.
    const kit::Object told = peer.replies("user_info").at(0);
    EXPECT_EQ(told.number("money"), account.coins);
    EXPECT_EQ(told.number("free_chip_money"), account.chips);

    // The series goes on from day to day, and starts again after a missed one.
    std::vector<int> days;
    // Starting from day 1, two waits of one day give 2 and 3. The wait of two days skips one, so
    // the count falls back to 1.
    for (float wait : {1.0f, 1.0f, 2.0f}) {
        letDaysPass(wait);
        askUserInfo(peer);
        days.push_back(peer.replies("number_day_login_bonus").back().integer("number_day_login"));
    }
    EXPECT_EQ(days, (std::vector<int>{2, 3, 1}));
    // One wheel on the first day and one after each of the three waits: a missed day breaks the
    // series but not the wheel.
    EXPECT_THAT(peer.replies("daily_bonus"), SizeIs(4));
}

TEST_F(PlayerServicesTest, KeepsFeedbackAndAnswersNothing) {
    test::Peer& peer = line.logIn("binh");
    peer.client.sendExtension("feed_back", {{"title", ""}, {"content", "Thêm bàn"}});
    line.settle();
    const auto& kept = server.find<PlayerServices>()->feedback();
    ASSERT_THAT(kept, SizeIs(1));
    // The request does not name its sender; the account is known from the session that sent it.
    EXPECT_EQ(kept[0].account, "binh");
    EXPECT_EQ(kept[0].content, "Thêm bàn");
    EXPECT_THAT(peer.replies("feed_back"), IsEmpty());
}

TEST(PlayerServicesOff, GivesOnlyWhenATestAsks) {
    practice::Server server;
    test::Line line{server};
    test::Peer& peer = line.logIn("chi");
    peer.client.sendExtension("lobby.user_info", {});
    line.settle();
    EXPECT_THAT(peer.replies("daily_bonus"), IsEmpty());

    server.find<PlayerServices>()->give(*server.sessionOf(*server.accounts().find("chi")));
    line.settle();
    EXPECT_THAT(peer.replies("daily_bonus"), SizeIs(1));
    EXPECT_THAT(peer.replies("number_day_login_bonus"), SizeIs(1));
}

} // namespace
