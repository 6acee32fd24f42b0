/*
 * Checks what the server tells of players and stores for them: match statistics, the recharge
 * history, uploaded pictures and avatar addresses. Lobby requests go through the test line, while
 * uploads use real HTTP to the server's own web port. The signing secret is set before each test,
 * and upload keys must be made with the same one. Results are compared with the live accounts.
 */
#include "practice_server/profiles.h"

#include "practice_server/tables/hall.h"
#include "practice_server/tienlen/bot.h"
#include "practice_server/tienlen/tienlen_table.h"
#include "support/line/line.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace {

using namespace practice;
using testing::SizeIs;

constexpr char secret[] = "upload-secret";
// The text begins with the signature of a PNG file, but what follows is no picture. It is accepted
// all the same, so an upload is judged without decoding the image.
constexpr char png[] = "\x89PNG\r\n\x1a\nrest of it";

class ProfilesTest : public testing::Test {
protected:
    ProfilesTest() { server.find<Profiles>()->signWith(secret); }

    // Commands are given without "lobby.", because the replies are filed under the bare name. The
    // request must be answered, since the last reply is read unconditionally.
    kit::Object ask(test::Peer& peer, const std::string& command, kit::Object params = {}) {
        peer.client.sendExtension("lobby." + command, std::move(params));
        line.settle();
        return peer.replies(command).back();
    }
    /// The upload server's answer to a form as a browser writes it.
    std::string upload(const std::string& account, const std::string& key, const std::string& file) {
        httplib::Client web("127.0.0.1", server.web().port());
        // The file name and type claim a JPEG whatever the bytes are. As the stored file is later
        // served as PNG, the server must go by the content.
        const httplib::MultipartFormDataItems form{{"file", file, "a.jpg", "image/jpeg"},
                                                   {"game", "kavrel5", "", ""},
                                                   {"username", account, "", ""},
                                                   {"access_key", key, "", ""}};
        const auto answer = web.Post(path::upload, form);
        // A failed connection gives an empty text, so a comparison fails with a readable message
        // instead of reading a missing answer.
        return answer ? answer->body : "";
    }

    Server server;
    test::Line line{server};
};

TEST_F(ProfilesTest, TheTablesCountEveryMatchOfEachPlayer) {
    // The cast to a reference throws if the table is of another game, which ends the test at once.
    auto& table = dynamic_cast<tienlen::TienLenTable&>(*server.find<Hall>()->table(10, 1));
    test::Peer& peer = line.logIn("an");
    peer.client.joinRoom(table.room().name());
    line.settle();
    const auto send = [&](const std::string& command, kit::Object params = {}) {
        peer.client.sendExtension("game." + command, std::move(params), table.room().id());
        line.settle();
    };
    send("get_table_info");
    send("player_seat", {{"seat", 0}});
    // Time runs in steps of one second, so that the player can act whenever the turn comes. The
    // limit of 900 steps keeps a stalled match from looping forever, and the check after the loop
    // then reports it.
    for (int seconds = 0; seconds < 900 && peer.replies("finish_match").size() < 2; ++seconds) {
        server.poll(1);
        line.settle();
        // The match is looked at only while turns are being taken; seat 0 is the one the player
        // asked for above.
        if (table.takingTurns() && table.match()->turn() == 0) {
            const auto play = tienlen::chooseMove(*table.match());
            // An empty choice means that no cards are to be played, and the turn is passed
            // instead.
            play ? send("fight", {{"cards", play->cards}}) : send("skip");
        }
    }
    ASSERT_THAT(peer.replies("finish_match"), SizeIs(2));

    const kit::Object own = ask(peer, "get_user_statistic", {{"user_name", "an"}});
    ASSERT_THAT(own.array("statistic"), SizeIs(1));
    const kit::Object& record = *own.array("statistic")[0].as<kit::Object>();
    EXPECT_EQ(record.integer("game_id"), 10);
    EXPECT_EQ(record.integer("number_matchs"), 2);
    EXPECT_EQ(record.integer("win") + record.integer("draw") + record.integer("lose"), 2);
    // The recorded change must account for the whole difference from the starting balance, so
    // nothing but these matches may have moved the player's coins.
    EXPECT_EQ(record.number("money_change"), server.accounts().find("an")->coins - Accounts::startingCoins);
    EXPECT_EQ(own.number("money"), server.accounts().find("an")->coins);

    // The bots beside the player are known by their account names too.
    const Account* bot = std::next(table.players().begin())->second.account;
    // The first entry among the players is passed over to reach one beside the tested player. It
    // sat through the same two matches and must show the same count.
    const kit::Object theirs = ask(peer, "get_user_statistic", {{"user_name", bot->name}});
    ASSERT_THAT(theirs.array("statistic"), SizeIs(1));
    EXPECT_EQ(theirs.array("statistic")[0].as<kit::Object>()->integer("number_matchs"), 2);
    EXPECT_THAT(ask(peer, "get_user_statistic", {{"user_name", "nobody"}}).array("statistic"), SizeIs(0));
}

TEST_F(ProfilesTest, ThePlayersOfTheHousesTablesAreFoundByTheirNumbersToo) {
    test::Peer& peer = line.logIn("an");
    const Account& an = *server.accounts().find("an");
    const Account& bot = server.find<Hall>()->bots().all().front();
    // A player who logged in and one of the hall's bots are both looked up by number written as
    // text, which the request takes in the place of a name.
    for (const Account* account : {&an, &bot}) {
        const kit::Object found =
            ask(peer, "get_user_statistic", {{"user_name", std::to_string(account->number)}});
        EXPECT_EQ(found.number("user_id"), account->number) << account->name;
        EXPECT_EQ(found.number("money"), account->coins) << account->name;
    }
    const std::vector<std::string> unknown{"0", "-1", std::to_string(an.number) + "x",
                                           "99999999999999999999"};
    // A number must fill the whole text, so a trailing letter spoils it. The last entry has twenty
    // digits and exceeds even an unsigned 64-bit integer, so it must be refused rather than
    // wrapped round to some account. An unknown player is told by the lack of "money" in the
    // reply.
    for (const std::string& name : unknown)
        EXPECT_FALSE(ask(peer, "get_user_statistic", {{"user_name", name}}).has("money")) << name;
}

TEST_F(ProfilesTest, TheHistoryListsTheOwnRechargesWithoutTheirCodes) {
    test::Peer& an = line.logIn("an");
    test::Peer& binh = line.logIn("binh");
    ask(an, "recharge_card",
        {{"card_type", 1}, {"card_code", "111122223333"}, {"card_serial", "10000000001"}});
    const kit::Object log = ask(an, "get_transaction_log");
    ASSERT_THAT(log.array("recharge_money"), SizeIs(1));
    const kit::Object& recharge = *log.array("recharge_money")[0].as<kit::Object>();
    EXPECT_EQ(recharge.text("des"), "Thẻ Viettel 10.000 đ: +10.000 xu");
    EXPECT_EQ(recharge.integer("type"), 1);
    // The bound is in milliseconds since 1970; a time given in seconds would be about a thousand
    // times too small and fail here.
    EXPECT_GT(recharge.number("gen_date"), 1'500'000'000'000);
    EXPECT_THAT(log.array("gift_exchange"), SizeIs(0));
    EXPECT_THAT(ask(binh, "get_transaction_log").array("recharge_money"), SizeIs(0));
}

TEST_F(ProfilesTest, AnUploadIsStoredAndServedOnlyWithItsKey) {
    // The key depends on the secret, the game and the account together. The game name must be the
    // one that the upload form sends, or the keys would not match.
    const std::string key = Profiles::accessKey(secret, "kavrel5", "an");
    EXPECT_EQ(key, "50eb830991036ad5aa70ae33c2ab3a13") << "The MD5 of the secret and the signed text";
    EXPECT_EQ(upload("an", Profiles::accessKey("other", "kavrel5", "an"), png),
              R"({"result":"0","url":"","message":"Khóa tải ảnh không đúng."})");
    EXPECT_EQ(upload("binh", key, png), R"({"result":"0","url":"","message":"Khóa tải ảnh không đúng."})")
        << "Signed for another account";
    // The key is right this time, so the refusal comes from the content alone and has its own
    // message.
    EXPECT_EQ(upload("an", key, "GIF89a"),
              R"({"result":"0","url":"","message":"Tệp này không phải ảnh PNG hay JPEG."})");
    EXPECT_EQ(server.find<Profiles>()->uploads(), 0);

    // The three refused uploads used up no number, so the first accepted file is number 1.
    const std::string url = server.web().url("/avatars/uploaded/1.png");
    EXPECT_EQ(upload("an", key, png), R"({"result":"1","url":")" + url + R"(","message":""})");
    httplib::Client web("127.0.0.1", server.web().port());
    const auto served = web.Get("/avatars/uploaded/1.png");
    ASSERT_TRUE(served);
    // The bytes must come back exactly as they were sent.
    EXPECT_EQ(served->body, png);
    EXPECT_EQ(served->get_header_value("Content-Type"), "image/png");
}

TEST_F(ProfilesTest, OnlyAWebAddressBecomesAnAvatar) {
    test::Peer& an = line.logIn("an");
    const Account& account = *server.accounts().find("an");
    const std::string before = account.avatar;
    // Two addresses have the wrong scheme. The third has the right one but is nine characters over
    // the limit, because the prefix is added to a tail that already has the greatest length.
    for (const std::string& refused : {std::string("ftp://x/y.png"), std::string("javascript:1"),
                                       "http://x/" + std::string(Profiles::longestAvatarUrl, 'a')}) {
        // This is sent without the helper, which would need a reply to read; the account itself
        // shows whether the address was taken.
        an.client.sendExtension("lobby.change_avatar", {{"avatar", refused}});
        line.settle();
        EXPECT_EQ(account.avatar, before) << refused;
    }
    an.client.sendExtension("lobby.change_avatar", {{"avatar", "https://x/y.png"}});
    line.settle();
    EXPECT_EQ(account.avatar, "https://x/y.png");
}

} // namespace
