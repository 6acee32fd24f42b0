/*
 * Takes the player through logging in, being refused, logging out and losing the connection,
 * against a server that the tests can hold up, edit, cut or kill. An attempt runs from the form or
 * a start button through the connecting overlay to either the lobby or the form with a reason. The
 * checks therefore read the screen, the connection state, the user data and the server's sessions
 * together. Requests and answers travel as frames are stepped, so a fault set on the server's tap
 * must be in place before those frames run.
 */
#include "app/app_configuration.h"
#include "app/game_type.h"
#include "app/preferences.h"
#include "lobby/rooms/choice_room_controller.h"
#include "net/requests.h"
#include "platform/device/java_cpp_bridge.h"
#include "platform/engine/files/files.h"
#include "platform/engine/loop/main_loop.h"
#include "scenarios/account_scenario.h"
#include "screens/core/login_controller.h"

namespace {

using testing::HasSubstr;

class Login : public test::AccountScenario {
protected:
    // The account exists before the application starts, so a test can use it from its first step.
    Login() { server().accounts().add("lanchi", "hoa sen"); }

    void openForm() {
        start();
        tap("login_button");
    }

    // A failed attempt has to leave three things behind: the reason, an idle connection and no
    // overlay. If one of them is missing, the player cannot try again.
    void expectBackAtTheForm(const std::string& reason) {
        EXPECT_EQ(toast(), reason);
        EXPECT_EQ(connection().state(), State::Idle);
        EXPECT_FALSE(shows("connecting"));
    }

    /// One test takes the picture, so that it does not depend on which of them ran last.
    void expectLostConnectionExit(float seconds, const char* picture = nullptr) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(waitForText(text("connection", "CONNECTION_LOST"), seconds));
        EXPECT_EQ(user().login_type, game_model::loggedOut);
        if (picture)
            snap(picture);
        tap("ok_button");
        EXPECT_TRUE(engine::mainLoop().quitting());
    }
};

TEST_F(Login, AGuestPlaysUnderTheServersName) {
    server().tap().hold(practice::builtin::login);
    start();
    tap("guest_button");
    snap("connecting");
    EXPECT_TRUE(shows("connecting"));
    // A second login while the first is under way must change nothing. The single handshake and
    // the guest's account below show that it was ignored.
    connection().login(game_model::__USER__, "lanchi", "hoa sen");
    server().tap().restore(practice::builtin::login);
    step(exchangeFrames);

    expectLobby();
    EXPECT_EQ(requests(practice::builtin::handshake).size(), 1u);
    EXPECT_EQ(user().account, "khach1001");
    EXPECT_EQ(user().login_type, game_model::__QUICK__);
    EXPECT_TRUE(test::logged("LOGIN_GUEST, GUEST"));

    EXPECT_EQ(user().money, account().coins);
    EXPECT_EQ(requests("lobby.user_info").back().text("protocol"), "tcp");
    EXPECT_TRUE(root()->jackpot_list);
}

TEST_F(Login, ABuildForOneGameOpensItsTablesInPlaceOfTheLobby) {
    start();
    // Set before the login is sent, because the screen to open is chosen once the login succeeds.
    app_configuration::_force_game_type = &game_model::GameType::__SAM__;
    submit({}, "guest_button");
    EXPECT_TRUE(controller<ChoiceRoomController>());
    EXPECT_FALSE(controller<LobbyController>() || controller<AccountScreen>());
    EXPECT_EQ(user().money, account().coins);
}

TEST_F(Login, ChecksTheFieldsBeforeAskingTheServer) {
    openForm();
    snap("login");
    // Blanks count as nothing: " " with an empty password is refused as if both fields were empty,
    // and a password of two blanks as if there were none.
    for (const auto& [name, password, refusal] :
         {std::tuple{" ", "", "EMPTY_ALL"}, {"", "x", "WRONG_ACCOUNT"}, {"lanchi", "  ", "WRONG_PASSWORD"}}) {
        submit({{"username", name}, {"password", password}});
        expectBackAtTheForm(text("login", refusal));
    }
    // The refusals come from the form itself, so not even a handshake has reached the server.
    EXPECT_TRUE(server().tap().received().empty());
    tap("main_board/close");
    EXPECT_FALSE(controller<LoginController>());
    EXPECT_EQ(whyUnreachable(find("guest_button")), "");
}

TEST_F(Login, SaysWhyItWasRefusedAndLetsThePlayerTryAgain) {
    openForm();
    submit({{"username", "lanchi"}, {"password", "hoa cuc"}});
    expectBackAtTheForm("Mật khẩu không đúng.");
    snap("login_refused");

    // The blanks around both values must be trimmed for this to match the account, and the Return
    // key submits as the button does.
    fill("username", " lanchi ");
    fill("password", " hoa sen ");
    pressKey(engine::Key::Return);
    step(exchangeFrames);
    expectLobby();
    EXPECT_EQ(user().account, "lanchi");
}

TEST_F(Login, ShowsOnlyAWellFormedReason) {
    openForm();
    test::expectWarning("em");
    for (const char* error : {"no brackets", "<<not json>>", ">> <<", "<<>>", R"(<<{"em": 5}>>)"}) {
        connection().login(game_model::__USER__, "lanchi", "hoa sen");
        // Without the server's own answer the connection stays in LoggingIn, so that the answer
        // made by hand below is the one that ends the attempt.
        server().tap().drop(practice::builtin::login);
        step(exchangeFrames);
        ASSERT_EQ(connection().state(), State::LoggingIn);
        // In the last of the errors the brackets and the JSON are right but em is a number, not a
        // text. The reason shown is empty for all five.
        connection().listen(nullptr, engine::make<login_output>(app_string::__FAIL__, error));
        expectBackAtTheForm("");
        step(exchangeFrames);
    }
}

TEST_F(Login, RemembersOnlyWhenAsked) {
    openForm();
    tap("remember");
    submit({{"username", "lanchi"}, {"password", "hoa sen"}});
    for (const char* store : {"login_view", "usercache"}) {
        // A file that is missing reads as empty and then fails the check for the name, so both
        // stores must have been written.
        const auto file = engine::files::read(writableDirectory() + store).value_or("");
        EXPECT_THAT(file, testing::AllOf(HasSubstr("lanchi"), testing::Not(HasSubstr("hoa sen"))));
    }

    logOut();
    openForm();
    snap("login_remembered");
    EXPECT_EQ(textOf("username"), "lanchi");
    EXPECT_TRUE(shows("remember/first"));
    tap("remember");
    // Nothing is filled in here, so the login succeeds only if the password was brought back along
    // with the name.
    submit({});
    expectLobby();

    logOut();
    openForm();
    EXPECT_EQ(textOf("username") + textOf("password"), "");
    EXPECT_EQ(game_model::__login_pref__->getString("password", ""), "");
}

TEST_F(Login, AnUncheckedBoxNeverStoresThePassword) {
    start();
    // The flag is set without a stored account. The box still opens unticked, and the box, not the
    // flag, decides whether the password is kept.
    game_model::__login_pref__->putBool("remember", true);
    openForm();
    EXPECT_TRUE(shows("remember/second"));
    submit({{"username", "lanchi"}, {"password", "hoa sen"}});
    expectLobby();
    EXPECT_EQ(game_model::__login_pref__->getString("password", ""), "");
}

TEST_F(Login, LoggingOutLeavesNothingForTheNextPlayer) {
    logInAsGuest();
    // The answer goes straight to the connection, so that there is certainly a joined room for the
    // logout to clear.
    connection().listen(nullptr, engine::make<join_room_output>("The Lobby", 1, true));
    EXPECT_THAT(connection().joined_rooms, testing::ElementsAre("The Lobby"));
    EXPECT_GT(user().free_chip_money, 0);

    logOut();
    EXPECT_TRUE(connection().joined_rooms.empty());
    EXPECT_TRUE(server().sessions().empty());
    // With no chips of his own, any amount shown for the next player would be left over from the
    // guest.
    server().accounts().find("lanchi")->chips = 0;
    logIn("lanchi", "hoa sen");
    EXPECT_TRUE(session().isIn(*server().findRoom(practice::lobbyRoom)));
    EXPECT_EQ(user().nick_name, "lanchi");
    EXPECT_EQ(user().free_chip_money, 0);
}

TEST_F(Login, AForgottenPasswordIsAskedForBySms) {
    // The fee is edited to a value above a thousand, so that the message must show it grouped, as
    // 1,500.
    server().tap().edit("get_change_pass_info", [](kit::Object& reply) { reply.put("fee", 1500); });
    openForm();
    submit({}, "forgot_button");
    EXPECT_THAT(textOf("message"), testing::AllOf(HasSubstr("K5 MK <name>"), HasSubstr("1,500")));
    EXPECT_EQ(connection().state(), State::Idle);
    snap("forgotten_password");

    submit({{"input", " "}}, "ok_button");
    EXPECT_EQ(toast(), text("change_pass_sms", "EMPTY"));
    // The name is trimmed before it takes the place of <name> in the message.
    submit({{"input", " lanchi "}}, "ok_button");
    EXPECT_TRUE(test::logged("sendSMS(0000, K5 MK lanchi)"));

    submit({{"username", "lanchi"}, {"password", "hoa sen"}});
    expectLobby();
}

TEST_F(Login, FacebookFailsOrLetsThePlayerIn) {
    start();
    submit({}, "facebook_button");
    expectBackAtTheForm(text("connection", "FACEBOOK_ERROR"));

    // The handler answers before it returns, so the callback arrives while the login call is still
    // running. Its first argument is the id that the callback needs. Keys and values are matched
    // by position, so id gives the account 1234 and name the nick.
    device::java::define(device::java::facebookLogin, [](const engine::ValueList& arguments) {
        Java_com_game_lib_JavaCpp_voidMapCallback(arguments[0].asInt64(), {"result", "name", "avatar", "id"},
                                                  {"success", "Lan Chi", "", "1234"});
        return engine::Value();
    });
    submit({}, "facebook_button");
    expectLobby();
    EXPECT_EQ(user().account, "1234");
    EXPECT_EQ(user().nick_name, "Lan Chi");
    EXPECT_EQ(user().login_type, game_model::__FACEBOOK__);
}

TEST_F(Login, WithoutAServerThePlayerIsToldAndMayTryAgain) {
    server().kill();
    start();
    // The second round shows that a failed attempt leaves nothing behind that blocks the next one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        submit({}, "guest_button");
        expectBackAtTheForm(text("connection", "NETWORK_ERROR"));
        snap("no_server");
        stepSeconds(3);
    }
}

TEST_F(Login, WithoutANetworkNothingIsTried) {
    start();
    unplugNetwork();
    submit({}, "guest_button");
    expectBackAtTheForm(text("connection", "NETWORK_ERROR"));
    EXPECT_TRUE(server().tap().received().empty());
}

TEST_F(Login, ALoginWithoutAUsableAnswerIsGivenUpAsLostAndMayBeTriedAgain) {
    const std::string lost = text("connection", "CONNECTION_LOST");
    start();
    // Two ways to leave a login without a usable result: no answer at all, and a guest's answer
    // from which p has been taken out. Both must end in the same way.
    const std::pair<const char*, std::function<void()>> silences[] = {
        {"unanswered", [&] { server().tap().drop(practice::builtin::login); }},
        {"nameless guest",
         [&] {
             server().tap().edit(practice::builtin::login, [](kit::Object& reply) { reply.erase("p"); });
         }},
    };
    for (const auto& [what, silence] : silences) {
        silence();
        tap("guest_button");
        // One second before the limit the overlay must still stand. The 1.5 s allowed afterwards
        // reach just past the limit, so giving up too early and too late both fail.
        stepSeconds(ConnectionController::loginAnswerSeconds - 1);
        EXPECT_TRUE(shows("connecting")) << what;
        EXPECT_FALSE(showsText(lost)) << what;
        ASSERT_TRUE(waitForText(lost, 1.5f)) << what;
        EXPECT_EQ(connection().state(), State::Idle);
        EXPECT_FALSE(shows("connecting"));
        snap("login_given_up");
        tap("ok_button");
        EXPECT_FALSE(showsText(lost));
        // Here the button only closes the message, whereas a connection lost after the login ends
        // the application.
        EXPECT_FALSE(engine::mainLoop().quitting());
        server().tap().restore(practice::builtin::login);
        // These frames give a late answer its chance to arrive; it must not open a session for an
        // attempt already given up.
        step(exchangeFrames);
        EXPECT_TRUE(server().sessions().empty()) << what;
    }
    submit({}, "guest_button");
    expectLobby();
}

TEST_F(Login, AShortCutInTheLineGoesUnnoticed) {
    logInAsGuest();
    session().cut();
    // Within the same 35 s in which a dead server is reported as lost, a cut line must have been
    // joined again without a word.
    stepSeconds(35);
    expectLobby();
    EXPECT_TRUE(session().connected());
}

TEST_F(Login, AServerThatStaysAwayEndsTheApplication) {
    logInAsGuest();
    server().kill();
    expectLostConnectionExit(35, "connection_lost");
}

TEST_F(Login, BeingThrownOutEndsTheApplication) {
    logInAsGuest();
    session().kick();
    // Being thrown out is final, so the message comes at once and not after a time of trying to
    // reconnect.
    expectLostConnectionExit(0.1f);
}

} // namespace
