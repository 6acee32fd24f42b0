/*
 * Starts practice servers on the local machine and checks over HTTP what they serve: documents,
 * pages, avatars, signs and a stalled answer. Each test makes its own server, so no state passes
 * between them. fetch sends one blocking request and checks the status, leaving the body to the
 * test.
 */
#include "platform/engine/core/base64.h"
#include "platform/engine/core/md5.h"
#include "practice_server/server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <future>

namespace {

// A wrong status or a missing answer is recorded without stopping the test; a missing answer gives
// an empty body.
std::string fetch(int port, const std::string& path, int status = 200) {
    const auto answer = httplib::Client("127.0.0.1", port).Get(path);
    EXPECT_TRUE(answer && answer->status == status) << path;
    return answer ? answer->body : "";
}

TEST(PracticeWeb, ServesTheDocumentsAndAvatars) {
    practice::Server server;
    const int port = server.web().port();

    rapidjson::Document document;
    ASSERT_TRUE(document.Parse(fetch(port, practice::path::config).c_str()).IsObject());
    EXPECT_EQ(document["server_primary_port"].GetInt(), server.port());
    ASSERT_TRUE(document.Parse(fetch(port, practice::path::rules).c_str()).IsObject());
    EXPECT_THAT(engine::base64::decode(document["sam"].GetString()).value(), testing::StartsWith("SÂM"));
    EXPECT_TRUE(engine::base64::decode(fetch(port, practice::path::terms)));

    // The avatar is a full address. Dropping as many characters as url("") is long leaves the path
    // to ask for.
    const std::string avatar = server.accounts().add("an").avatar.substr(server.web().url("").size());
    EXPECT_THAT(fetch(port, avatar), testing::StartsWith("\x89PNG"));
    fetch(port, "/avatars/../../bin/kavrel5-practice", 404);
}

TEST(PracticeWeb, ServesEachPageAsHtmlWithAPictureAndALinkThatItServesToo) {
    practice::Server server;
    httplib::Client client("127.0.0.1", server.web().port());
    namespace path = practice::path;
    for (const char* page : {path::eventPage, path::freeCoinPage, path::vipPage, path::privacy,
                             path::privacyDetails, path::cardRecharge}) {
        const auto answer = client.Get(page);
        ASSERT_TRUE(answer && answer->status == 200) << page;
        EXPECT_THAT(answer->get_header_value("Content-Type"), testing::StartsWith("text/html")) << page;
        const std::string& body = answer->body;
        for (const char* attribute : {"<img src=\"", "<a href=\""}) {
            const size_t start = body.find(attribute);
            ASSERT_NE(start, std::string::npos) << page << " has no " << attribute;
            // Both attributes end in the opening quote, so the target starts right behind them. A
            // link to /x starts 9 characters on, and the next quote gives its length, 2. Only a
            // page's first picture and first link are followed.
            const size_t from = start + std::string_view(attribute).size();
            const std::string target = body.substr(from, body.find('"', from) - from);
            const auto linked = client.Get(target);
            EXPECT_TRUE(linked && linked->status == 200) << page << " leads to " << target;
        }
    }
}

TEST(PracticeWeb, TheCardRechargePageTellsWhetherItsSignIsRightForItsAccount) {
    practice::Server server({.paymentSecret = "secret"});
    const std::string account = "<b>Lan & Chi";
    // The same account, percent-encoded. An ampersand left as it is would end the username, so it
    // goes as %26.
    const std::string query = "?username=%3Cb%3ELan%20%26%20Chi&sign=";
    const auto page = [&](const std::string& sign) {
        return fetch(server.web().port(), practice::path::cardRecharge + query + sign);
    };
    const std::string right = page(engine::md5("secret" + account));
    EXPECT_THAT(right, testing::HasSubstr("Chữ ký của trang đúng"));
    EXPECT_THAT(right, testing::HasSubstr("&lt;b&gt;Lan &amp; Chi")) << "The account is no markup";
    EXPECT_THAT(right, testing::Not(testing::HasSubstr(account)));
    EXPECT_THAT(page(engine::md5("other" + account)), testing::HasSubstr("không đúng"));
    EXPECT_THAT(page(""), testing::HasSubstr("không đúng"));

    practice::Server unsigned_;
    EXPECT_THAT(fetch(unsigned_.web().port(), practice::path::cardRecharge + query + engine::md5(account)),
                testing::HasSubstr("không đúng"))
        << "Without a secret no sign is right";
}

TEST(PracticeWeb, KeepsAStalledAnswerBackUntilItIsReleased) {
    practice::Web web(0);
    web.stall("/slow");
    // fetch blocks until the answer comes, so it needs a thread of its own while the test goes on
    // to release it.
    auto answer = std::async(std::launch::async, fetch, web.port(), "/slow", 503);
    // A release before the request has arrived would not show that it was held back.
    while (web.requestCount("/slow") == 0)
        std::this_thread::yield();
    // Set while the request waits: the body "late" shows that the answer is not fixed when the
    // request comes in.
    web.set("/slow", "late", 503);
    web.release("/slow");
    EXPECT_EQ(answer.get(), "late");
}

TEST(PracticeWeb, RefusesPortsThatAreTaken) {
    // Lives to the end of the test and so keeps both its ports taken.
    practice::Server first;
    EXPECT_ANY_THROW(practice::Server({.port = first.port()}));
    EXPECT_ANY_THROW(practice::Server({.httpPort = first.web().port()}));
}

} // namespace
