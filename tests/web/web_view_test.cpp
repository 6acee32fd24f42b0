/*
 * Drives a web view in an engine rig against a local web server, and checks what it draws, where
 * its links lead, which addresses it fetches and when it offers the browser. The fixture shows the
 * view and serves a page, the target of its link and its picture; tests add paths of their own
 * before opening them. Frames pass only when a test steps the rig, while the server answers on
 * other threads in real time, so a load is awaited by condition and not by a count of frames.
 */
#include "web/view/web_view.h"

#include "platform/engine/render/sprite.h"
#include "platform/engine/system/desktop.h"
#include "platform/engine/text/label.h"
#include "platform/engine/widgets/scroll_view.h"
#include "support/engine/engine_rig.h"
#include "web/view/page_address.h"
#include "web_service.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using testing::ElementsAre;

// The view's centre. At 600 by 400 the view spans x from 300 to 900 and y from 137 to 537, and the
// points that the tests touch or sample depend on this.
constexpr engine::Vec2 middle{600, 337};

/// Text, a box, a picture, a link, and more than a view's height.
constexpr char firstPage[] = R"(<html><head><style>
  body { margin: 0; background: #203040; color: #f0f0f0; }
  .box { width: 100px; height: 50px; background-color: #ff0000; }
  .tall { height: 1500px; border-left: 4px solid #00ff00; }
</style></head><body>
  <h1>Sự kiện</h1>
  <div class="box"></div>
  <p>Xin chào <b>bạn</b> <i>thân</i></p>
  <img src="/picture.png" width="40" height="40">
  <p><a href="/next">Trang sau</a></p>
  <div class="tall">Cuối trang</div>
</body></html>)";

class WebViewTest : public testing::Test {
protected:
    WebViewTest() {
        view->setAnchor(engine::centerAnchor);
        view->setPosition(middle);
        view->setContentSize({600, 400});
        view->setScalesPageToFit(true);
        rig.show(view.get());
        web.serve("/page", {firstPage});
        web.serve("/next", {"<p>Đã tới trang sau</p>"});
        web.serve("/picture.png", {test::pictureBytes(40, 40, 90)});
    }

    /// Steps frames until the condition holds, while the web server answers in real time.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition) {
        // Real time bounds the wait, because a page that never comes would otherwise step frames
        // forever. A condition that already holds returns without a step.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // The pause gives the server's threads time to answer; the step then lets the view
            // take in what has come.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            rig.step();
        }
        return true;
    }

    /// Loads the page and waits until it is laid out.
    void open(const std::string& url) {
        view->loadURL(url);
        // A failed ASSERT leaves only this helper, so the calling test goes on with its next line.
        ASSERT_TRUE(waitFor([&] { return view->loaded(); })) << url;
    }

    /// The runs of text on the page, in the order drawn.
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const auto& node : view->pageNode()->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(node.get()))
                found.push_back(label->text());
        }
        return found;
    }

    // The match is exact, spaces included: "Xin chào " is found only with its trailing space. Null
    // when no direct child of the page node matches, so the text must be on the page before a
    // caller uses the node.
    engine::Label* textNode(std::string_view text) const {
        for (const auto& node : view->pageNode()->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(node.get()); label && label->text() == text)
                return label;
        }
        return nullptr;
    }

    bool hasPicture() const {
        return std::ranges::any_of(view->pageNode()->children(), [](const auto& node) {
            return dynamic_cast<engine::Sprite*>(node.get());
        });
    }

    /// Whether the process has mapped a file whose name contains `name`.
    static bool mapped(std::string_view name) {
        // This list of mappings is Linux's. Where it can't be opened, no line is read and the
        // answer is false.
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            if (line.find(name) != std::string::npos)
                return true;
        }
        return false;
    }

    // Members go in reverse order, so the view is released while the server and the rig still
    // exist.
    test::EngineRig rig;
    test::WebService web;
    engine::Ptr<web::WebView> view = engine::make<web::WebView>();
};

TEST_F(WebViewTest, DrawsTextBoxesAndPicturesScrollsAndFollowsLinksInPlace) {
    open(web.url("/page"));
    // The picture is a request of its own, which may be answered after the page is laid out.
    ASSERT_TRUE(waitFor([&] { return hasPicture(); }));
    // Each change of style starts a new run, so the space between the bold and the italic word is
    // a run by itself.
    EXPECT_THAT(texts(), ElementsAre("Sự kiện", "Xin chào ", "bạn", " ", "thân", "Trang sau", "Cuối trang"));
    EXPECT_GT(textNode("thân")->skew().x, 0) << "slanted";
    EXPECT_FALSE(view->browserLine()->visible());
    rig.savePicture("web_view");

    // The view's top left is at (300, 537); the box lies under the heading, the picture under the text.
    const engine::Rect box = textNode("Sự kiện")->boundsInScene();
    EXPECT_NEAR(box.x, 300, 1);
    // Y grows upward, so subtracting goes down the page. X 340 is 40 into a box that is 100 wide
    // from x 300.
    EXPECT_EQ(rig.colorAt({340, box.y - 40}), (engine::Color{255, 0, 0}));
    const engine::Rect words = textNode("Xin chào ")->boundsInScene();
    EXPECT_EQ(rig.colorAt({320, words.y - 30}), (engine::Color{90, 90, 90}));
    // X 580 is well past the picture, which ends at 340, so the body's #203040 shows: 32, 48, 64
    // in decimal.
    EXPECT_EQ(rig.colorAt({580, words.y - 30}), (engine::Color{32, 48, 64})) << "the page's own ground";

    // Dragging up and wheeling down both scroll toward the end, which the tall box reaches.
    rig.drag({600, 300}, {600, 450});
    // A second of frames lets any motion after the drag run out, so that the wheel's effect is
    // measured from rest.
    rig.stepSeconds(1);
    const float dragged = view->scroller()->offset();
    EXPECT_GT(dragged, 100);
    rig.wheel(middle, -3);
    rig.stepSeconds(1);
    EXPECT_GT(view->scroller()->offset(), dragged);
    // The link has to be back in view before it can be tapped.
    view->scroller()->jumpToTop();
    rig.step();

    rig.tap(textNode("Trang sau"));
    EXPECT_EQ(view->url(), web.url("/next"));
    ASSERT_TRUE(waitFor([&] { return view->loaded(); }));
    EXPECT_THAT(texts(), ElementsAre("Đã tới trang sau"));
    EXPECT_EQ(view->scroller()->offset(), 0);
}

TEST_F(WebViewTest, TheLayoutModuleIsLoadedWithTheFirstPageThatComes) {
    // Mappings belong to the whole process, so this part expects that nothing run earlier in it
    // has left the module loaded.
    view->loadURL("");
    rig.step(3);
    EXPECT_FALSE(mapped("kavrel5-pages") || mapped("litehtml")) << "A blank page needs no layout";
    open(web.url("/next"));
    EXPECT_TRUE(mapped("kavrel5-pages") && mapped("litehtml"));
}

TEST_F(WebViewTest, FetchesOnlyHttpAndHttpsAndAnyOtherAddressIsABlankPage) {
    struct Case {
        std::string address;
        bool fetched;
    };
    // Besides other schemes, a missing host and a line break are refused; the break could carry a
    // header of its own into the request. An upper-case scheme is accepted.
    const Case cases[] = {
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<p>x</p>", false},
        {"ftp://127.0.0.1/page", false},
        {"http://", false},
        {"http:///page", false},
        {std::string("http://127.0.0.1/\nHost: elsewhere"), false},
        {"HTTP://127.0.0.1/", true},
        {"https://example.vn/a?b=c", true},
    };
    for (const auto& [address, fetched] : cases)
        EXPECT_EQ(web::isPageAddress(address), fetched) << address;

    // With a real page open first, an empty page node shows that a refused address clears what was
    // there.
    open(web.url("/page"));
    for (const auto& [address, fetched] : cases) {
        // Accepted addresses are only judged, not loaded, since they name places that this test's
        // server does not answer for.
        if (fetched)
            continue;
        view->loadURL(address);
        rig.step(3);
        EXPECT_TRUE(view->pageNode()->children().empty()) << address;
    }
    // The one visit is that of `open`; the refused addresses added none.
    EXPECT_EQ(web.visits("/page").size(), 1u);

    // A link is followed under the same rule.
    web.serve("/links", {R"html(<p><a href="javascript:alert(1)">Chạy</a></p>)html"});
    open(web.url("/links"));
    rig.tap(textNode("Chạy"));
    rig.step(3);
    // The view keeps the refused address as its URL, though it shows a blank page.
    EXPECT_EQ(view->url(), "javascript:alert(1)");
    EXPECT_TRUE(view->pageNode()->children().empty());
}

TEST_F(WebViewTest, APageWithAFormOffersTheBrowserAndAWidePageIsFittedToTheView) {
    std::vector<std::string> opened;
    engine::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    web.serve(
        "/form",
        {R"(<body style="margin: 0"><div style="width: 1200px"><form><input name="code"></form><p>Nạp thẻ</p></div></body>)"});
    open(web.url("/form"));
    ASSERT_TRUE(view->browserLine()->visible());
    // The page is 1200 wide and the view 600, and 600 / 1200 = 0.5.
    EXPECT_FLOAT_EQ(view->pageNode()->scaleX(), 0.5f);
    // The browser line takes its room from the view's height of 400.
    EXPECT_LT(view->scroller()->height(), 400);
    rig.savePicture("web_view_form");
    rig.tap(view->browserLine());
    EXPECT_THAT(opened, ElementsAre(web.url("/form")));

    // Opened after the form, this also shows that the browser line goes away again. The body is
    // empty, so the text found is the view's own message.
    web.serve("/missing", {"", 404});
    open(web.url("/missing"));
    EXPECT_FALSE(view->browserLine()->visible());
    EXPECT_THAT(texts(), ElementsAre("Không tải được trang. Hãy thử lại sau."));
    // The opener refers to this test's local list, so it is replaced before the list goes out of
    // scope.
    engine::setUrlOpener({});
}

} // namespace
