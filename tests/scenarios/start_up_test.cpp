/*
 * Starts the client against the practice server's web documents and checks what the player then
 * sees: the chooser, the loading screen, the maintenance notice or a refusal to start. A test
 * prepares its documents first, because the client asks for them while it starts. After launch() a
 * test steps through the loading itself or waits for ManageUserController, while after start() it
 * looks at the chooser at once. The last tests leave the documents alone and change the window or
 * send the client to the background.
 */
#include "app/app_configuration.h"
#include "app/app_info.h"
#include "app/game_type.h"
#include "platform/engine/files/files.h"
#include "platform/engine/input/events.h"
#include "platform/engine/loop/main_loop.h"
#include "scenarios/account_scenario.h"
#include "screens/core/loading_view_controller.h"
#include "screens/core/manage_user_controller.h"
#include "shell/app_delegate.h"

namespace {

using StartUp = test::AccountScenario;
namespace config = app_configuration;
namespace path = practice::path;

TEST_F(StartUp, HandsOverAsSoonAsTheConfigurationIsIn) {
    launch();
    ASSERT_TRUE(waitFor<ManageUserController>(0.7f));
    EXPECT_FALSE(controller<LoadingViewController>());
    EXPECT_TRUE(test::logged("login_screen"));
    EXPECT_THAT(textOf("version"), testing::EndsWith("1.0"));
    EXPECT_FALSE(shows("add_coin_button") || shows("doi_thuong_button"));

    EXPECT_FALSE(app_info::__RULES__[game_model::GameType::__SAM__.id].empty());
    EXPECT_FALSE(app_info::__REGULATION__.empty());
    EXPECT_FALSE(app_info::__REGULATION_EXCHANGE__.empty());
    snap("chooser");
}

TEST_F(StartUp, EndsWithAClearLineWhenItsDataIsDamaged) {
    const auto damaged = engine::files::writableDirectory();
    // The file is an unclosed tag, so it exists but cannot be parsed. The search path then leads
    // to this folder, so that the damaged file is the one found.
    engine::files::write(damaged + "config/strings.plist", "<plist>");
    engine::files::setSearchPaths({damaged});
    test::expectWarning("config/strings.plist");
    test::expectWarning("The client's data is missing");
    EXPECT_FALSE(AppDelegate(AppDelegate::usualWindowSize).onLaunched());
}

TEST_F(StartUp, WaitsTenSecondsForAConfigurationThatNeverAnswers) {
    stallDocument(path::config);
    launch();
    // The chooser has to appear between 10.3 and 10.7 seconds after the launch: the ten seconds of
    // waiting, then the time the screen needs to change.
    stepSeconds(10.3f);
    EXPECT_FALSE(controller<ManageUserController>());
    ASSERT_TRUE(waitFor<ManageUserController>(0.4f));
    logInAsGuest();
}

TEST_F(StartUp, ShowsTheLoadingScreenMeanwhile) {
    stallDocument(path::config);
    launch();
    snap("loading");
    EXPECT_TRUE(showsText("Đang tải"));
}

TEST_F(StartUp, KeepsErrorPagesOutOfTheDocuments) {
    // The body is a valid maintenance notice, so only the status 500 tells the client to disregard
    // it.
    server().web().set(path::config, R"({"maintainance": true})", 500);
    server().web().set(path::terms, "Tm90IEZvdW5k", 404);
    server().web().set(path::exchangeRules, "Not Found", 404);
    launch();
    ASSERT_TRUE(waitFor<ManageUserController>(0.7f));
    EXPECT_FALSE(showsText(text("connection", "MAIN_TAIN")));
    EXPECT_EQ(app_info::__REGULATION__, "");
    EXPECT_EQ(app_info::__REGULATION_EXCHANGE__, "");
}

TEST_F(StartUp, MaintenanceEndsTheApplication) {
    // Here the flag is a text in capitals, where the error page above carries a JSON boolean. Both
    // spellings have to be understood.
    server().web().set(path::config, R"({"maintainance": "TRUE"})");
    start();
    EXPECT_TRUE(showsText(text("connection", "MAIN_TAIN")));
    // A reason that is not empty means that the button cannot be tapped: the notice has to block
    // the chooser beneath it.
    EXPECT_NE(whyUnreachable(find("guest_button")), "");
    snap("maintenance");
    EXPECT_FALSE(engine::mainLoop().quitting());
    tap("ok_button");
    EXPECT_TRUE(engine::mainLoop().quitting());
}

TEST_F(StartUp, PaymentButtonsLeadToTheAccountBoard) {
    server().web().set(path::config, "{}");
    launch();
    // The document is empty, so the flags are set by hand, and before start() brings up the
    // chooser that depends on them.
    config::__USE_PAYMENT__ = config::__PAYMENT_PERMISSION__ = true;
    config::__OPEN_IAP__ = config::__OPEN_EXCHANGE__ = 1;
    start();
    snap("chooser_with_payment");
    EXPECT_TRUE(shows("doi_thuong_button"));
    tap("add_coin_button");
    snap("chooser_board");
    EXPECT_EQ(find("manage_board_background")->opacity(), 150);
    tap("manage_board/close");
    stepSeconds(0.6f);
    EXPECT_FALSE(shows("manage_board") || shows("manage_board_background"));
}

TEST_F(StartUp, FollowsTheWindow) {
    start();
    for (const engine::Size pixels : {engine::Size{1200, 900}, {800, 360}, {2400, 1350}}) {
        resizeWindow(pixels);
        step();
        // The scene stays 1200 wide and its height follows the window's shape: 1200x900 gives 900,
        // 800x360 gives 540 and 2400x1350 gives 675.
        const float height = 1200 * pixels.height / pixels.width;
        EXPECT_NEAR(controller<ManageUserController>()->getView()->height(), height, 0.1f);
        EXPECT_NEAR(root()->getView()->boundsInScene().y, 0, 0.1f);
        EXPECT_EQ(whyUnreachable(find("guest_button")), "");
        EXPECT_EQ(whyUnreachable(find("privacy_button")), "");
    }
}

TEST_F(StartUp, PausesInTheBackgroundAndSaysWhenItIsBack) {
    start();
    int returns = 0;
    engine::events::listen(root()->getView(), "enter_foreground", [&] { ++returns; });
    enterBackground();
    EXPECT_FALSE(engine::mainLoop().animating());
    enterForeground();
    EXPECT_TRUE(engine::mainLoop().animating());
    EXPECT_EQ(returns, 1);
}

} // namespace
