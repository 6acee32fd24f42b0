/*
 * Tests the picture cache with real downloads from a local web service. A request names an
 * address, a folder and the thread to answer on; the cache joins equal requests, stores the result
 * under a name derived from the address and calls each waiter back. The tests note the order and
 * the threads of those calls and count the service's visits to tell a download from a cached
 * answer.
 */
#include "web/image_cache.h"

#include "platform/engine/core/base64.h"
#include "platform/engine/core/object.h"
#include "platform/engine/files/files.h"
#include "platform/engine/render/image.h"
#include "support/base/eventually.h"
#include "web/md5.h"
#include "web_service.h"

#include <gmock/gmock.h>

namespace {

using namespace crosspromotion;
using test::eventually;
using testing::ElementsAre;
namespace files = engine::files;

class ImageCache : public testing::Test {
protected:
    /// The path that the cache answers with, or "failed".
    std::string load(const std::string& path, bool useCache = true, const std::string& folder = "pictures/") {
        std::string result;
        // A failure's path is appended, so comparing with plain "failed" also proves that the path
        // was empty. The result is never empty once answered, which is what the wait looks for.
        const auto note = [&](bool ok, const std::string& file) { result = ok ? file : "failed" + file; };
        loadImage(web.url(path), note, useCache, folder, true, nullptr);
        EXPECT_TRUE(eventually([&] { return !result.empty(); }));
        return result;
    }

    test::WebService web;
    const std::string home = files::writableDirectory();
};

TEST_F(ImageCache, ManyWaitersShareOneDownloadAndLaterOnesNeedNone) {
    web.serve("/a b", {test::pictureBytes(3, 2)});
    const auto url = web.url("/a b");
    // The name is the hash of the escaped address, although the picture is asked for with a plain
    // space.
    const auto file = home + "pictures/" + md5(web.url("/a%20b")) + ".png";
    std::vector<int> order;
    const auto ask = [&](int who, bool onMainThread) {
        // The number is copied because the callback runs after ask has returned; a wrong answer is
        // noted as 0.
        const auto note = [&, who](bool ok, const std::string& path) {
            order.push_back(ok && path == file ? who : 0);
        };
        loadImage(url, note, true, "pictures/", onMainThread, nullptr);
    };
    EXPECT_FALSE(hasImage(url, "pictures/"));
    for (const int who : {1, 2, 3})
        ask(who, true);
    ASSERT_TRUE(eventually([&] { return order.size() == 3; }));
    EXPECT_TRUE(hasImage(url, "pictures/"));

    ask(4, true);
    ask(5, false);
    // Waiters on one download are answered last come, first served. Number 5 accepts the calling
    // thread and is answered at once, while 4 still waits for the main thread's turn.
    EXPECT_THAT(order, ElementsAre(3, 2, 1, 5));
    ASSERT_TRUE(eventually([&] { return order.back() == 4; }));
    EXPECT_EQ(web.visits().size(), 1u);

    // A picture counts as cached only while its file exists, so deleting it leads to a second
    // download.
    files::remove(file);
    EXPECT_EQ(load("/a b"), file);
    EXPECT_EQ(web.visits().size(), 2u);
}

TEST_F(ImageCache, OnlyTheBytesDecideAndEveryPictureIsKeptAsPng) {
    const auto gif = *engine::base64::decode("R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs=");
    // Served with an error status and still accepted below, whereas an error page, a picture cut
    // short and an empty body are refused and leave no file.
    web.serve("/gif", {gif, 500});
    web.serve("/cut", {test::pictureBytes(8, 8).substr(0, 40)});
    web.serve("/empty", {""});
    for (const char* path : {"/error-page", "/cut", "/empty"}) {
        EXPECT_EQ(load(path), "failed") << path;
        EXPECT_FALSE(hasImage(web.url(path), "pictures/"));
    }

    // Without the cache and with no folder, the picture goes to one fixed name and is converted to
    // PNG on the way.
    const auto file = load("/gif", false, "");
    EXPECT_EQ(file, home + "cpdata/uniquecpimage.png");
    EXPECT_EQ(engine::Image::detectFormat(files::read(file).value_or("")), engine::Image::Format::Png);
}

/// Notes the thread that destroys it.
struct Owner : engine::Object {
    explicit Owner(std::atomic<std::thread::id>& destroyedOn) : destroyedOn(destroyedOn) {}
    ~Owner() override { destroyedOn = std::this_thread::get_id(); }

    std::atomic<std::thread::id>& destroyedOn;
};

TEST_F(ImageCache, EachWaiterIsAnsweredOnItsOwnThreadAndItsOwnerEndsOnTheMainOne) {
    web.serve("/a", {test::pictureBytes(1, 1)});
    const auto url = web.url("/a");
    const auto main = std::this_thread::get_id();
    // A default thread id stands for no thread and equals the initial value of the atomics below.
    const std::thread::id notYet;
    std::atomic<std::thread::id> first, second, nested, destroyed;
    const auto noteIn = [](auto& thread) {
        return [&thread](bool, const std::string&) { thread = std::this_thread::get_id(); };
    };
    const auto askAgain = [&](bool, const std::string&) {
        first = std::this_thread::get_id();
        // Asks again from inside a callback, which would hang if the cache held its lock while
        // calling back. The picture is stored by now, so the answer comes straight away on the
        // same thread.
        loadImage(url, noteIn(nested), true, "", false, nullptr);
    };
    // The owner goes with the waiter answered off the main thread, and it must still be destroyed
    // on the main one.
    loadImage(url, askAgain, true, "", false, engine::make<Owner>(destroyed));
    loadImage(url, noteIn(second), true, "", true, nullptr);
    // Only the owner is waited for, so the answers must have been given by the time it ends.
    ASSERT_TRUE(eventually([&] { return destroyed != notYet; }));
    EXPECT_NE(first, main);
    EXPECT_EQ(nested, first.load()) << "a callback may use the cache";
    EXPECT_EQ(second, main);
    EXPECT_EQ(destroyed, main);

    destroyed = notYet;
    loadImage(url, noteIn(second), true, "", true, engine::make<Owner>(destroyed));
    // The answer is still queued for the main thread at this point, so the owner may not go yet.
    EXPECT_EQ(destroyed, notYet) << "a cached picture's owner is kept until it has been answered too";
    EXPECT_TRUE(eventually([&] { return destroyed == main; }));
}

} // namespace
