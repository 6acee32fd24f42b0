/*
 * Drives the bar at the bottom of the lobby against the practice server and checks what it shows
 * and where its buttons lead. The tests log in first and then change state from two sides:
 * straight in the client's global user cache and configuration, which the bar picks up on a later
 * step, or through messages pushed by the server. Results are read back as texts, colours,
 * visibility, open controllers and recorded requests.
 */
#include "scenarios/lobby/lobby_scenario.h"

#include "app/user_cache.h"
#include "services/exchange/doi_thuong_controller_new.h"
#include "services/help/help_controller.h"
#include "services/mail/mail_controller_new.h"
#include "services/pages/web_page_controller.h"
#include "services/payment/payment_controller.h"
#include "services/profile/user_info_controller_new.h"
#include "services/rankings/top_dai_gia_controller.h"
#include "services/settings/setting_table_controller.h"
#include "services/store/store_controller_new.h"

namespace {

namespace config = app_configuration;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BottomBar : public test::LobbyScenario {
protected:
    static game_model::UserCache& user() { return *game_model::__user_cache__; }
    // `on` goes into two flags at once, so the tests cover them only as a pair.
    static void switchPayment(bool on, int recharge, int iap, int exchange) {
        config::__USE_PAYMENT__ = config::__PAYMENT_PERMISSION__ = on;
        config::__OPEN_RECHARGE__ = recharge;
        config::__OPEN_IAP__ = iap;
        config::__OPEN_EXCHANGE__ = exchange;
    }
    // Reads one point 24 units left of the avatar's centre; the tests tell pictures apart by this
    // colour alone.
    engine::Color avatarColor() {
        return colorAt(find("avatar")->boundsInScene().center() + engine::Vec2{-24, 0});
    }
};

TEST_F(BottomBar, KeepsNameAndMoneyCurrentAndInTheirPlaces) {
    enter();
    EXPECT_EQ(textOf("username"), account().nick);
    user().money = 1'234'568;
    user().free_chip_money = 7;
    step();
    EXPECT_EQ(textOf("money"), "1,234,568");
    EXPECT_EQ(textOf("free_chip_money"), "7");

    // Bytes that are not valid UTF-8, a real line break, a backslash with an n, and 5000 wide
    // letters: none may push the label past its room or make it taller than 32.
    user().nick_name = "Nguyễn \xff\xfe\n\\n" + std::string(5000, 'W');
    user().money = user().free_chip_money = 98'765'432'100;
    step(2);
    const engine::Rect room = find("user_button")->boundsInScene();
    for (const char* key : {"username", "money", "free_chip_money"}) {
        const engine::Rect label = find(key)->boundsInScene();
        EXPECT_LE(label.x + label.width, room.x + room.width + 1) << key;
        EXPECT_LE(label.height, 32) << key;
    }
    snap("lobby_long_name");
}

TEST_F(BottomBar, ShowsTheAvatarOrElseItsOwnPicture) {
    enter();
    const std::string url = user().avatar;
    const engine::Color downloaded = avatarColor();
    user().avatar = "123";
    step();
    const engine::Color own = avatarColor();
    EXPECT_NE(own, downloaded);

    user().avatar = url;
    step();
    EXPECT_EQ(avatarColor(), downloaded) << "A cached picture shows at once";

    test::allowWarning("missing.png");
    user().avatar = server().web().url("/missing.png");
    // The request needs time to fail before the bar falls back to its own picture, so one step
    // will not do here.
    settle();
    EXPECT_EQ(avatarColor(), own);
}

TEST_F(BottomBar, FollowsThePaymentSwitches) {
    enter();
    EXPECT_TRUE(shows("add_coin_button")) << "The practice server opens the store";
    ASSERT_TRUE(shows("advertise_container"));
    // The lobby never hides it again.
    find("advertise_container")->setVisible(false);
    struct Case {
        bool on;
        int recharge, iap, exchange;
        bool store, prizes;
    };
    // The case with payment off stands first, since a container shown by an earlier one would stay
    // and fail its check. The store needs `on` and either recharge or iap: {true, 0, 1, 0} opens
    // it, {true, 0, 0, 0} does not. The prizes need `on` and exchange.
    for (const Case& c : {Case{false, 1, 1, 1, false, false}, Case{true, 0, 0, 0, false, false},
                          Case{true, 0, 1, 0, true, false}, Case{true, 1, 0, 1, true, true}}) {
        switchPayment(c.on, c.recharge, c.iap, c.exchange);
        step();
        EXPECT_EQ(shows("add_coin_button"), c.store);
        EXPECT_EQ(shows("iap_bar_button"), c.store) << "The older dialog comes and goes with the store";
        EXPECT_EQ(shows("doi_thuong_button"), c.prizes);
        EXPECT_EQ(shows("doi_thuong_download_payment"), !c.on);
        EXPECT_EQ(shows("advertise_container"), c.on);
    }
    // The last case left payment and exchange on, so it is the empty link list that hides the
    // group.
    config::__GAME_LINK_CONTROL_PAYMENT__.clear();
    step();
    EXPECT_FALSE(shows("nhan_xu_group"));
}

TEST_F(BottomBar, EveryButtonLeadsToItsService) {
    enter();
    switchPayment(true, 1, 1, 0);
    tap("nhan_xu_group");
    EXPECT_FALSE(controller<NhanXuController>()) << "The exchange is closed";

    switchPayment(true, 1, 1, 1);
    const std::pair<const char*, bool (*)(const BottomBar&)> pages[] = {
        {"user_button",
         [](const BottomBar& bar) { return bar.controller<UserInfoController_New>() != nullptr; }},
        {"payment_button",
         [](const BottomBar& bar) { return bar.controller<StoreController_New>() != nullptr; }},
        {"iap_bar_button",
         [](const BottomBar& bar) { return bar.controller<PaymentController>() != nullptr; }},
        {"vip_button", [](const BottomBar& bar) { return bar.controller<VipController>() != nullptr; }},
        {"nhan_xu_group", [](const BottomBar& bar) { return bar.controller<NhanXuController>() != nullptr; }},
        {"event_button", [](const BottomBar& bar) { return bar.controller<EventController>() != nullptr; }},
        {"ranking_button",
         [](const BottomBar& bar) { return bar.controller<TopDaiGiaController>() != nullptr; }},
        {"doi_thuong_button",
         [](const BottomBar& bar) { return bar.controller<DoiThuongController_New>() != nullptr; }},
        {"mail_button",
         [](const BottomBar& bar) { return bar.controller<MailController_New>() != nullptr; }}};
    for (const auto& [button, opened] : pages) {
        tap(button);
        EXPECT_TRUE(opened(*this)) << button;
        // Closes the open page before the next tap. `vip_button`, `nhan_xu_group` and
        // `event_button` have no branch of their own; their pages are found as WebPageController
        // at the end.
        if (auto* store = controller<StoreController_New>())
            ui::close(store);
        else if (auto* dialog = controller<PaymentController>())
            ui::close(dialog);
        else if (auto* ranking = controller<TopDaiGiaController>())
            ui::close(ranking);
        else if (auto* prizes = controller<DoiThuongController_New>())
            ui::close(prizes);
        else if (auto* mail = controller<MailController_New>())
            ui::close(mail);
        else if (auto* profile = controller<UserInfoController_New>())
            ui::close(profile);
        else
            ui::close(controller<WebPageController>());
    }

    tap("help_button");
    ASSERT_TRUE(controller<HelpController>());
    ui::close(controller<HelpController>());
    tap("setting_button");
    EXPECT_TRUE(controller<SettingTableController>());
}

TEST_F(BottomBar, AsksOnceForTheDownloadLinkAndOpensNoneUnasked) {
    enter();
    switchPayment(false, 0, 0, 0);
    push("get_external_link", {{"link", "https://example.org/unasked"}});
    snap("lobby_without_payment");
    // Leaves the request unanswered, so the second tap meets one still pending and must not send
    // another.
    server().tap().ignore("lobby.get_external_link");
    tap("doi_thuong_download_payment");
    tap("doi_thuong_download_payment");
    EXPECT_THAT(requests("lobby.get_external_link"), SizeIs(1));

    test::expectWarning("link");
    // An answer without a link warns and opens nothing, but it ends the wait: the next tap asks
    // again.
    push("get_external_link");
    EXPECT_THAT(openedUrls, IsEmpty());

    server().tap().restore("lobby.get_external_link");
    tapAndSettle("doi_thuong_download_payment");
    // The link is known by now, so this tap opens it without asking. The total stays at two
    // requests: the ignored one and the answered one.
    tap("doi_thuong_download_payment");
    const std::string link = server().web().url(practice::path::notice);
    EXPECT_THAT(openedUrls, ElementsAre(link, link));
    EXPECT_THAT(requests("lobby.get_external_link"), SizeIs(2));
}

TEST_F(BottomBar, FoldsABoardOfTheMiniGamesOnOffer) {
    enterWithAllGames();
    engine::Node* board = find("mini_game_board");
    tap("mini_game_button");
    // The second tap falls into the unfolding; if it counted, the board would fold back and the
    // scale would not end at 1.
    tapAndSettle("mini_game_button");
    EXPECT_EQ(board->scaleX(), 1) << "A tap while it moves does nothing";
    snap("lobby_mini_game_board");

    // The pushed list replaces the earlier offer of all games. With 12 in it the `tai_xiu_arm` is
    // left; with 1 and 2 in its place the notice for an empty board shows.
    push("game_view", {{"game", std::vector{10, 7, 12}}});
    EXPECT_TRUE(shows("tai_xiu_arm"));
    EXPECT_FALSE(shows("bau_cua_arm") || shows("mini_poker_arm") || shows("no_mini_games"));
    push("game_view", {{"game", std::vector{10, 7, 1, 2}}});
    EXPECT_TRUE(shows("no_mini_games"));
    snap("lobby_mini_game_board_empty");

    tapAndSettle("mini_game_button");
    EXPECT_EQ(board->scaleX(), 0);

    // The empty board has no arm to tap, so the offer must come back before a game is picked.
    push("game_view", {{"game", std::vector{10, 7, 12}}});
    tapAndSettle("mini_game_button");
    tapAndSettle("tai_xiu_arm");
    EXPECT_EQ(board->scaleX(), 0) << "a picked game floats where the board stood";
}

} // namespace
