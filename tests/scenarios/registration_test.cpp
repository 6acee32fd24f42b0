/*
 * Walks through the account forms as a player would: fill the named fields, press the button, then
 * compare the toast, the requests and the account kept by the practice server. Registration opens
 * its form in the constructor, and a successful registration leads on to the nickname and then the
 * phone number. The password change runs on the plain account fixture, after a login.
 */
#include "app/preferences.h"
#include "scenarios/account_scenario.h"
#include "screens/core/change_nick_name_controller.h"
#include "screens/core/change_phone_number_controller.h"
#include "screens/core/change_user_password_controller.h"
#include "ui/view.h"

namespace {

class Registration : public test::AccountScenario {
protected:
    // The account "taken" has to exist before the client starts, since tests use it to provoke
    // refusals of both a user name and a nickname.
    Registration() {
        server().accounts().add("taken", "secret");
        start();
        tap("register_button");
    }

    void registerAs(const std::string& name, const std::string& password, const std::string& repeated) {
        submit({{"username", name}, {"password", password}, {"repassword", repeated}});
    }
};

TEST_F(Registration, LeadsThroughNickNameAndPhoneNumber) {
    snap("register");
    // Spaces around the name and the repeated password are dropped, while the one inside "hoa sen"
    // stays. Without the trimming the two passwords would not match.
    registerAs(" lanchi ", "hoa sen", "hoa sen ");
    ASSERT_TRUE(waitFor<ChangeNickNameController>());
    EXPECT_EQ(user().account, "lanchi");
    EXPECT_TRUE(game_model::__login_pref__->getBool("remember", false));
    EXPECT_EQ(game_model::__login_pref__->getString("password", ""), "hoa sen");
    EXPECT_TRUE(test::logged("registeredJNI"));
    snap("nick_name");

    // Size is counted in bytes, not letters: "abc" is too short with 3, and seven times ệ is too
    // long with 7 x 3 = 21.
    for (const char* nick : {"abc", "ệệệệệệệ"}) {
        submit({{"username", nick}}, "ok_button");
        EXPECT_EQ(toast(), text("changenick", "ERROR_SIZE"));
    }
    EXPECT_TRUE(requests("lobby.change_nick").empty());
    // Five bytes pass the size check, so this nickname gets as far as the server and the refusal
    // is the server's.
    submit({{"username", "taken"}}, "ok_button");
    EXPECT_THAT(toast(), testing::HasSubstr("đã có người dùng"));
    // Six times ệ, a space and "ab" make 18 + 1 + 2 = 21 bytes, one too many. Without the space it
    // is 20, which is accepted next.
    submit({{"username", "ệệệệệệ ab"}}, "ok_button");
    EXPECT_EQ(toast(), text("changenick", "ERROR_SIZE"));
    submit({{"username", "ệệệệệệab"}}, "ok_button");
    EXPECT_EQ(toast(), text("changenick", "SUCCESS"));
    EXPECT_EQ(user().nick_name, "ệệệệệệab");
    EXPECT_FALSE(controller<ChangeNickNameController>());

    ASSERT_TRUE(controller<ChangePhoneNumberController>());
    stepSeconds(3);
    snap("phone_number");
    submit({}, "ok_button");
    EXPECT_EQ(toast(), text("changephone", "ERROR_SIZE"));
    submit({{"input", "0912345678"}}, "ok_button");
    EXPECT_EQ(account().phone, "0912345678");
    EXPECT_FALSE(controller<ChangePhoneNumberController>());
}

TEST_F(Registration, ChecksTheFieldsBeforeAskingTheServer) {
    // The cases pin down which message wins. A filled repeat does not prevent EMPTY_ALL when name
    // and password are empty, and two empty passwords are refused although they are equal.
    for (const auto& [name, password, repeated, refusal] : {std::tuple{"", "", "x", "EMPTY_ALL"},
                                                            {"", "x", "x", "WRONG_ACCOUNT"},
                                                            {"lanchi", "", "", "WRONG_PASSWORD"},
                                                            {"lanchi", "x", "y", "WRONG_PASSWORD"}}) {
        registerAs(name, password, repeated);
        EXPECT_EQ(toast(), text("register", refusal));
    }
    // Nothing at all may have reached the server, not even a login.
    EXPECT_TRUE(server().tap().received().empty());
}

TEST_F(Registration, EveryRefusalGivesTheFormBack) {
    registerAs("taken", "x", "x");
    EXPECT_EQ(toast(), "Tên tài khoản đã có người dùng.");
    EXPECT_FALSE(shows("connecting"));

    // Replaces the server's login with a refusal of its own wording, which the toast must then
    // show word for word.
    server().tap().intercept(practice::builtin::login, [](const practice::Request& request) {
        request.session.refuse(kit::action::login, kit::Refusal::NoSuchZone, "Máy chủ đã đầy.");
    });
    registerAs("lanchi", "x", "x");
    EXPECT_EQ(toast(), "Máy chủ đã đầy.");
    EXPECT_FALSE(shows("connecting"));

    server().tap().restore(practice::builtin::login);
    // No field is filled again, so this succeeds only if the form has kept what was typed before
    // the refusal.
    submit({});
    expectLobby();
}

using PasswordChange = test::AccountScenario;

TEST_F(PasswordChange, ChecksThenAsksOnceAndReportsTheAnswer) {
    logIn("lanchi", "old");
    ui::openPopup(root(), engine::createAndInit<ChangeUserPasswordController>());
    snap("change_password");
    // Gives back the toast right after pressing the button, so each call below reads as input and
    // answer.
    const auto change = [&](const char* current, const char* wanted, const char* repeated) {
        submit({{"oldpassword", current}, {"newpassword", wanted}, {"repassword", repeated}}, "ok_button");
        return toast();
    };
    EXPECT_EQ(change("", "", ""), text("changepass", "EMPTY_OLD"));
    EXPECT_EQ(change("old", "", ""), text("changepass", "EMPTY_NEW"));
    EXPECT_EQ(change("old", "new", ""), text("changepass", "EMPTY_RENEW"));
    EXPECT_EQ(change("old", "new", "knew"), text("changepass", "WRONG_COMPARE"));
    // The first case that passes the form's own checks; it is therefore the first request of this
    // test.
    EXPECT_EQ(change("wrong", "new", "new"), "Mật khẩu hiện tại không đúng.");

    // With the answer held back, the second press of the button meets a request that is still open
    // and must not send another.
    server().tap().hold("change_pass");
    change("old", "new", "new");
    tap("ok_button");
    server().tap().restore("change_pass");
    step(2);
    // One for the wrong current password and one for the held change; the extra press would have
    // made it three.
    EXPECT_EQ(requests("lobby.change_pass").size(), 2u);
    EXPECT_EQ(toast(), text("changepass", "SUCCESS"));
    EXPECT_EQ(account().password, "new");

    tap("board/close");
    EXPECT_FALSE(controller<ChangeUserPasswordController>());
}

} // namespace
