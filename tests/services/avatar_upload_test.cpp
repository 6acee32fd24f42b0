/*
 * Checks the plain functions behind the avatar upload and the profile rows by calling them with
 * fixed values and comparing what comes back, with no engine rig involved. The upload part follows
 * one request from its file name through its signed fields to the reading of the answer. The
 * profile part covers the win line and the choice of the most played games.
 */
#include "services/profile/avatar_upload.h"

#include "services/profile/profile_rows.h"
#include "support/base/log_watch.h"
#include "web/requests.h"

#include <gmock/gmock.h>

namespace {

namespace profile = services::profile;
using Outcome = profile::UploadReply::Outcome;
using testing::ElementsAre;

TEST(AvatarUpload, NamesTheFileByTheAccountAndTheLocalTime) {
    // std::tm counts months from 0 and years from 1900, so 2 and 118 must come out as 3 and 2018.
    // The name puts the time before the date and pads nothing with zeros.
    const std::tm local{.tm_sec = 3, .tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 118};
    EXPECT_EQ(profile::uploadFileName("abc", local), "abc_avatar_9_5_3_7_3_2018.jpg");
}

TEST(AvatarUpload, SignsTheGameAndTheAccountWithTheKey) {
    const auto fields = profile::uploadFields("upload-secret", "kavrel5", "an");
    ASSERT_EQ(fields.size(), 3u);
    // The fields are held through pointers, so their names and values are copied into pairs that
    // the matcher can compare by value and in order.
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& field : fields)
        sent.emplace_back(field->name, field->value);
    EXPECT_THAT(sent, ElementsAre(std::pair{"game", "kavrel5"}, std::pair{"username", "an"},
                                  std::pair{"access_key", "50eb830991036ad5aa70ae33c2ab3a13"}));
}

TEST(AvatarUpload, ReadsOnlyAStoredPictureWithAWebAddressAsStored) {
    struct Case {
        bool ok;
        const char* body;
        Outcome outcome;
        const char* url;
        const char* message;
    };
    // Without this the log watch would fail the test on a warning about a malformed answer. It
    // allows the warning without demanding it, so the table doesn't say which bodies cause one.
    test::allowWarning("the avatar upload's answer");
    // The result has to be the text "1" or "0": the number 1 fails, and so does a missing url. An
    // empty or non-web url still counts as stored, but comes back blank. A false `ok` fails even a
    // good body.
    const Case cases[] = {
        {true, R"({"result":"1","url":"http://x/a.jpg"})", Outcome::stored, "http://x/a.jpg", ""},
        {true, R"({"result":"1","url":"https://x/a.jpg","message":""})", Outcome::stored, "https://x/a.jpg",
         ""},
        {true, R"({"result":"1","url":""})", Outcome::stored, "", ""},
        {true, R"({"result":"1","url":"file:///etc/passwd"})", Outcome::stored, "", ""},
        {true, R"({"result":"0","url":"","message":"Sai khóa"})", Outcome::refused, "", "Sai khóa"},
        {false, R"({"result":"1","url":"http://x/a.jpg"})", Outcome::failed, "", ""},
        {true, "<html>502</html>", Outcome::failed, "", ""},
        {true, R"({"url":"http://x/a.jpg"})", Outcome::failed, "", ""},
        {true, R"({"result":1,"url":"http://x/a.jpg"})", Outcome::failed, "", ""},
        {true, R"({"result":"1"})", Outcome::failed, "", ""},
        {true, R"(["result","1"])", Outcome::failed, "", ""},
    };
    for (const Case& each : cases) {
        const profile::UploadReply reply = profile::readUploadReply(each.ok, each.body);
        EXPECT_EQ(reply.outcome, each.outcome) << each.body;
        EXPECT_EQ(reply.url, each.url) << each.body;
        EXPECT_EQ(reply.message, each.message) << each.body;
    }
}

TEST(ProfileRows, WinsReadAsAShareOfTheMatches) {
    // 3 of 7 is 42.86 percent, so the share is cut and not rounded.
    EXPECT_EQ(profile::winLine(3, 7), "3 / 7 (42%)");
    EXPECT_EQ(profile::winLine(0, 0), "0");
    EXPECT_EQ(profile::winLine(5, -1), "0");
    // 2,000,000,000 times 100 does not fit in 32 bits, so the share has to be worked out in a
    // wider type.
    EXPECT_EQ(profile::winLine(2'000'000'000, 2'000'000'000), "2000000000 / 2000000000 (100%)");
}

TEST(ProfileRows, TheMostPlayedAreSixAtMostAndNeverUnplayed) {
    const auto records = [](std::initializer_list<int> matches) {
        std::vector<connection_object> made;
        int game = 0;
        for (int count : matches)
            made.push_back({{"game_id", game++}, {"number_matchs", count}});
        return made;
    };
    const auto counts = [](const std::vector<connection_object>& records) {
        std::vector<int> found;
        for (const connection_object& record : records)
            found.push_back(record.getInt("number_matchs"));
        return found;
    };
    EXPECT_THAT(counts(profile::mostPlayed(records({5, 0, 3}))), ElementsAre(5, 3));
    // Eight played games go in rising, and the six highest counts come out falling, so 1 and 2
    // drop off.
    EXPECT_THAT(counts(profile::mostPlayed(records({1, 2, 3, 4, 5, 6, 7, 8}))),
                ElementsAre(8, 7, 6, 5, 4, 3));
    EXPECT_THAT(counts(profile::mostPlayed(records({0, -2}))), ElementsAre());
    EXPECT_THAT(counts(profile::mostPlayed({{{"game_id", 1}}})), ElementsAre()) << "No count, no matches";
}

} // namespace
