/*
 * Plays through the app's web popups against the practice server: the bar's three pages, the
 * privacy page, and popups that are closed early or have no address. The fixture looks the web
 * view up afresh on every call, because it is made some time after its popup opens and goes away
 * with it. Page content arrives while the scene is stepped, so the tests poll for text and
 * pictures instead of reading them straight after a tap. The server's request counter shows what
 * was really fetched.
 */
#include "app/navigation.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/text/label.h"
#include "platform/engine/widgets/scroll_view.h"
#include "practice_server/web.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "screens/core/manage_user_controller.h"
#include "services/pages/web_page_controller.h"
#include "services/settings/setting_table_controller.h"
#include "ui/view.h"
#include "web/view/web_view.h"

namespace {

namespace path = practice::path;

class WebPages : public test::LobbyScenario {
protected:
    /// The web view of the front-most page popup; null before it is made.
    web::WebView* webView() const {
        // Null covers three stages: no popup, a popup without its placeholder, and a placeholder
        // still empty. Look the view up again after stepping, as a kept pointer would not follow a
        // closed or new popup.
        auto* popup = controller<WebPageController>();
        engine::Node* placeholder = popup ? ui::find(popup, "webview") : nullptr;
        if (!placeholder || placeholder->children().empty())
            return nullptr;
        return dynamic_cast<web::WebView*>(placeholder->children().front().get());
    }

    std::string pageUrl(const char* page) { return server().web().url(page); }

    /// The run of text on the page that contains `text`.
    engine::Label* pageText(std::string_view text) const {
        if (!webView())
            return nullptr;
        // Just the page node's direct children are searched and the first matching label wins, so
        // `text` should be unique to the page.
        for (const auto& node : webView()->pageNode()->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(node.get());
                label && label->text().find(text) != std::string::npos)
                return label;
        }
        return nullptr;
    }

    /// Waits until the page popup shows the text of its page.
    void expectPage(const char* page, std::string_view text) {
        // A fatal assertion in a helper ends the helper alone; the calling test runs on.
        ASSERT_TRUE(stepUntil([&] { return pageText(text) != nullptr; })) << page << ": " << text;
        EXPECT_EQ(webView()->url(), pageUrl(page));
    }

    void tapLink(std::string_view text) {
        ASSERT_TRUE(pageText(text)) << text;
        // A link may lie below the visible part of the page, so it is brought into view before its
        // position is tapped.
        scrollIntoView(pageText(text));
        tap(pageText(text));
        step();
    }
};

TEST_F(WebPages, EachPageOfTheBarOpensScrollsFollowsALinkAndCloses) {
    enter();
    struct Way {
        const char* button;
        const char* page;
        const char* text;
        const char* link;
        const char* next;
        const char* nextText;
    };
    // The rows form a ring: event links to VIP, VIP to free coins, and free coins back to event.
    // Each page is thus checked once as a start and once as a link's target.
    const Way ways[] = {
        {"event_button", path::eventPage, "Tuần này ở máy chủ tập chơi", "Xem quyền lợi VIP", path::vipPage,
         "Hạng VIP tăng"},
        {"vip_button", path::vipPage, "Hạng VIP tăng", "Xem cách nhận xu miễn phí", path::freeCoinPage,
         "tặng mỗi người"},
        {"nhan_xu_group", path::freeCoinPage, "tặng mỗi người", "Xem sự kiện tuần này", path::eventPage,
         "Tuần này ở máy chủ tập chơi"},
    };
    for (const auto& [button, page, text, link, next, nextText] : ways) {
        tap(button);
        ASSERT_TRUE(controller<WebPageController>()) << button;
        EXPECT_LT(find("main_center")->scaleX(), 0.5f);
        EXPECT_FALSE(webView()) << "The page comes once the popup has nearly popped in";
        settle();
        ASSERT_TRUE(webView()) << button;
        engine::Node* frame = ui::find(controller<WebPageController>(), "webview");
        EXPECT_EQ(webView()->contentSize(), frame->contentSize());
        EXPECT_FALSE(find("main_center/close")->boundsInScene().overlaps(frame->parent()->boundsInScene()))
            << "The cross lies over the page's frame";
        expectPage(page, text);
        EXPECT_TRUE(stepUntil([&] {
            return std::ranges::any_of(webView()->pageNode()->children(), [](const auto& node) {
                return dynamic_cast<engine::Sprite*>(node.get());
            });
        })) << "The banner of "
            << page;
        snap(std::string("page_") + (page + 1));

        wheel(webView()->boundsInScene().center(), -2);
        settle();
        EXPECT_EQ(webView()->scroller()->offset(), webView()->scroller()->maxOffset()) << page;
        webView()->scroller()->jumpToTop();

        tapLink(link);
        expectPage(next, nextText);
        tapAndSettle("main_center/close");
        EXPECT_FALSE(controller<WebPageController>()) << button;
    }
}

TEST_F(WebPages, ThePrivacyPageOpensFromTheAccountScreensAndTheMenu) {
    start();
    ASSERT_TRUE(waitFor<ManageUserController>());
    tapAndSettle("privacy_button");
    ASSERT_TRUE(controller<PrivacyPolicyController>());
    expectPage(path::privacy, "chạy ngay trên máy của bạn");
    snap("page_privacy");
    tapLink("Những gì được giữ lại");
    expectPage(path::privacyDetails, "Trên máy chủ");
    tapAndSettle("main_center/close");
    EXPECT_FALSE(controller<PrivacyPolicyController>());

    logInAsGuest();
    ASSERT_TRUE(waitFor<LobbyController>());
    settle();
    tapAndSettle("setting_button");
    tapAndSettle("privacy_button");
    ASSERT_TRUE(controller<PrivacyPolicyController>());
    // Opened from the menu, the popup must hang under the settings screen rather than the lobby.
    EXPECT_EQ(controller<PrivacyPolicyController>()->getParent(), controller<SettingTableController>());
    expectPage(path::privacy, "chạy ngay trên máy của bạn");
}

TEST_F(WebPages, APopupClosedAtOnceMakesNoViewAndAMissingAddressIsABlankPage) {
    // A "user_info" without the addresses leaves them empty.
    server().tap().edit("user_info", [](kit::Object& reply) {
        // The edit goes in before enter(), so the addresses are already gone when the app reads
        // the reply.
        for (const char* key : {"link_event", "link_vip_policy", "link_control_payment"})
            reply.erase(key);
    });
    enter();
    EXPECT_FALSE(shows("nhan_xu_group")) << "Without its address the bar has no free-coin entry";

    tap("event_button");
    // A tenth of a second is too short for the pop-in to reach the point where the view is made.
    stepSeconds(0.1f);
    tapAndSettle("main_center/close");
    EXPECT_FALSE(controller<WebPageController>());

    tap("vip_button");
    settle();
    ASSERT_TRUE(webView());
    EXPECT_EQ(webView()->url(), "");
    EXPECT_TRUE(webView()->pageNode()->children().empty());
    tapAndSettle("main_center/close");
    // Counts cannot be negative, so a sum of zero means neither page was fetched, by the popup
    // closed early or by the one with the empty address.
    EXPECT_EQ(server().web().requestCount(path::eventPage) + server().web().requestCount(path::vipPage), 0);

    // Two openings give two popups, each with a page of its own.
    app_configuration::__GAME_LINK_EVENT__ = pageUrl(path::eventPage);
    // The address is set by hand because the edited reply left it empty. Both calls run before any
    // step, so the second cannot rely on the first having finished opening.
    navigation::openEventPage(controller<LobbyController>());
    navigation::openEventPage(controller<LobbyController>());
    settle();
    ASSERT_TRUE(stepUntil([&] { return server().web().requestCount(path::eventPage) == 2; }));
    EXPECT_EQ(server().web().requestCount(path::eventPage), 2);
    int popups = 0;
    for (const auto& child : controller<LobbyController>()->getSubControllers())
        popups += dynamic_cast<EventController*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 2);
}

} // namespace
