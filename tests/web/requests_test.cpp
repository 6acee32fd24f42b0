/*
 * Tests the web requests at two levels: the get, post and postFile helpers, and the HTTP client
 * beneath them. A local service records what arrives and can hold back an answer, which makes
 * queueing, timeouts and shutdown observable. Helper callbacks append to a list in order of
 * arrival, while fetch sends one request and waits for its full response.
 */
#include "web/requests.h"

#include "platform/engine/core/clock.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/files/files.h"
#include "platform/engine/http/http.h"
#include "support/base/eventually.h"
#include "web_service.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace crosspromotion;
using namespace std::literals;
using test::eventually;
using testing::ElementsAre;
using testing::Pair;
namespace http = engine::http;

class Requests : public testing::Test {
protected:
    ResponseCallback note() {
        return [this](bool ok, const std::string& body) { answers.emplace_back(ok, body); };
    }

    bool answered(size_t count) {
        return eventually([&] { return answers.size() >= count; });
    }

    // Takes the request by value so that it can add its own callback, which writes to a local;
    // hence the wait before returning. If no answer comes, value() throws and ends the test.
    http::Response fetch(http::Request request) {
        std::optional<http::Response> response;
        request.onResponse = [&](http::Response answer) { response = std::move(answer); };
        http::sendImmediate(std::move(request));
        EXPECT_TRUE(eventually([&] { return response.has_value(); }));
        return response.value();
    }

    test::WebService web;
    std::vector<std::pair<bool, std::string>> answers;
};

TEST_F(Requests, GetEscapesTheAddressAndPostTheBody) {
    // The string literal suffix keeps the zero byte; a plain literal would end there.
    web.serve("/a b c", {"zero\0byte"s});
    get(web.url("/nobody-waits"), {}, false);
    get(web.url("/a b%20c"), note(), false);
    post(web.url("/form"), "name=Lan Anh&x=1+1", note(), false);
    // Three requests but two answers, since the first was sent without a callback and must still
    // be made.
    ASSERT_TRUE(answered(2));

    // A failed request still hands over the body it received, here the service's page for an
    // unknown path.
    EXPECT_THAT(answers, ElementsAre(Pair(true, "zero\0byte"s), Pair(false, "<html>Not found</html>")));
    const auto visits = web.visits();
    ASSERT_EQ(visits.size(), 3u);
    // The space is escaped and the existing %20 is left alone, not turned into %2520.
    EXPECT_EQ(visits[1].method + visits[1].target, "GET/a%20b%20c");
    EXPECT_EQ(visits[2].body, "name=Lan%20Anh&x=1+1");
    EXPECT_EQ(visits[2].contentType, "application/x-www-form-urlencoded; charset=utf-8");
}

TEST(PercentEncoding, KeepsOnlyWhatAQueryValueMayHold) {
    EXPECT_EQ(percentEncoded("Lan_Anh-1.0~"), "Lan_Anh-1.0~");
    // Here the plus sign is escaped too, unlike in a whole form body, where the characters that
    // structure the form stay.
    EXPECT_EQ(percentEncoded("a b&c=d?e#f/g+h%"), "a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh%25");
    EXPECT_EQ(percentEncoded("Hả"), "H%E1%BA%A3") << "Each byte of a letter";
    EXPECT_EQ(percentEncoded(""), "");
}

TEST_F(Requests, AnUploadIsWrittenByteForByteAndNamesCannotForgeHeaders) {
    // The boundary is made from the clock, so the time is fixed. 2748 milliseconds is abc in
    // hexadecimal, and the 3 << 20 whole seconds leave no trace in it.
    engine::clock::set(engine::clock::TimePoint(std::chrono::seconds(3 << 20) + 2748ms));
    // Quotes and line breaks in names are escaped, as they would otherwise end the quoted name or
    // start a new header. Contents, including the zero byte and the field's own quotes, go out
    // unchanged.
    postFile(web.url("/two"), "a\".png\r\nX: y", "PNG\0data"s,
             {std::make_shared<upload_file_part>("user", "\"lan\"\n"),
              std::make_shared<upload_file_part>("k\n", "")},
             note());
    // An empty file without fields must still give a complete body with its closing boundary.
    postFile(web.url("/none"), "a.png", "", {}, note());
    ASSERT_TRUE(answered(2));

    const auto boundary = std::string(27, '-') + "abc";
    const auto line = "\r\n--" + boundary;
    const auto file = line + "\r\nContent-Disposition: form-data; name=\"file\"; filename=";
    const auto field = line + "\r\nContent-Disposition : form-data; name=";
    EXPECT_EQ(web.visits("/two").at(0).contentType, "multipart/form-data; boundary=" + boundary);
    EXPECT_EQ(web.visits("/two").at(0).body,
              file + "\"a%22.png%0D%0AX: y\"\r\nContent-Type: text/plain\r\n\r\nPNG\0data"s + field +
                  "\"user\"\r\n\r\n\"lan\"\n" + field + "\"k%0A\"\r\n\r\n" + line + "--\r\n");
    EXPECT_EQ(web.visits("/none").at(0).body,
              file + "\"a.png\"\r\nContent-Type: text/plain\r\n\r\n" + line + "--\r\n");
}

TEST_F(Requests, AnImmediateRequestOvertakesTheQueue) {
    for (const char* path : {"/slow", "/queued", "/immediate"})
        web.serve(path, {path});
    // The held answer keeps the queue busy, so the second request cannot even be sent, while the
    // immediate one passes both.
    web.hold("/slow");
    get(web.url("/slow"), note(), false);
    get(web.url("/queued"), note(), false);
    get(web.url("/immediate"), note(), true);
    ASSERT_TRUE(answered(1));
    EXPECT_TRUE(web.visits("/queued").empty());
    EXPECT_GE(http::pendingCount(), 2);

    web.release();
    ASSERT_TRUE(answered(3));
    // After the release the queue goes on in the order in which it was filled.
    EXPECT_THAT(answers, ElementsAre(Pair(true, "/immediate"), Pair(true, "/slow"), Pair(true, "/queued")));
    EXPECT_TRUE(eventually([] { return http::pendingCount() == 0; }));
}

TEST_F(Requests, OnlyTheWebIsSpokenAlsoAfterARedirect) {
    const auto file = engine::files::writableDirectory() + "private";
    // The file really exists, so an empty body below shows that it was refused and not merely
    // missing.
    engine::files::write(file, "private");
    web.serve("/page", {"page"});
    web.serve("/moved", {.status = 302, .location = "/page"});
    web.serve("/to-file", {.status = 302, .location = "file://" + file});
    // Redirects to itself, so the client has to stop following by its own limit.
    web.serve("/loop", {.status = 302, .location = "/loop"});

    EXPECT_EQ(fetch({web.url("/moved")}).body, "page");
    // In turn: a file address given directly, one reached by redirect, the endless redirect, a
    // port where nothing listens and an empty address.
    for (const auto& url :
         {"file://" + file, web.url("/to-file"), web.url("/loop"), "http://127.0.0.1:1/"s, ""s}) {
        const auto response = fetch({url});
        EXPECT_FALSE(response.ok) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Requests, AnswersInPiecesAreWholeAFormThatMovedIsFetchedAndSecureAddressesAreFollowed) {
    // 70,003 bytes, three more than the limit set below. A chunked answer announces no total
    // length, so the limit has to be applied to the bytes as they arrive.
    const std::string pieces = std::string(70'000, 'p') + "end";
    web.serve("/pieces", {.body = pieces, .chunked = true});
    // The location is relative, so it resolves against /form to /page, and status 303 turns the
    // POST into a GET.
    web.serve("/form", {.status = 303, .location = "page"});
    web.serve("/page", {"page"});
    web.serve("/secure", {.status = 302, .location = "https://127.0.0.1:1/"});

    EXPECT_EQ(fetch({web.url("/pieces")}).body, pieces);
    EXPECT_FALSE(fetch({.url = web.url("/pieces"), .maxResponseBytes = 70'000}).ok);
    const auto moved = fetch({.url = web.url("/form"), .method = http::Method::Post, .body = "x=1"});
    EXPECT_EQ(moved.body, "page");
    EXPECT_EQ(web.visits("/page").at(0).method, "GET");
    // Nothing listens there, so only the secure way's own failure comes back.
    const auto secure = fetch({web.url("/secure")});
    EXPECT_FALSE(secure.ok);
    // Zero and not 302: the redirect was followed, and no response came from its target.
    EXPECT_EQ(secure.status, 0);
}

TEST_F(Requests, TooMuchOrTooLateFails) {
    web.serve("/big", {std::string(100'000, 'x')});
    // The limit is inclusive: exactly 100,000 bytes pass, and a limit one byte lower fails.
    EXPECT_TRUE(fetch({.url = web.url("/big"), .maxResponseBytes = 100'000}).ok);
    EXPECT_FALSE(fetch({.url = web.url("/big"), .maxResponseBytes = 99'999}).ok);
    web.hold("/big");
    EXPECT_FALSE(fetch({.url = web.url("/big"), .timeout = 20ms}).ok);
}

TEST_F(Requests, ShuttingDownDoesNotWaitForAServer) {
    web.hold("/never");
    get(web.url("/never"), note(), true);
    // Waits until the service has seen the request, so that the shutdown meets one that is truly
    // under way.
    ASSERT_TRUE(eventually([&] { return !web.visits().empty(); }));

    const auto start = std::chrono::steady_clock::now();
    engine::shutDown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    get(web.url("/after"), note(), true);
    // Neither the interrupted request nor the one made after the shutdown may stay in the count.
    EXPECT_EQ(http::pendingCount(), 0);
}

} // namespace
