/*
 * Checks popups shared between screens: toasts, questions, tabbed announcements, notices, recharge
 * messages and login bonuses. Each test starts as a guest who has logged in, then either calls
 * navigation and ui directly or pushes a server message, and reads back what the screen shows.
 * Many expectations depend on time, so the waits are chosen to fall just before and just after a
 * change. Shortening one can make a test pass without proving anything.
 */
#include "app/app_configuration.h"
#include "platform/engine/widgets/scroll_view.h"
#include "scenarios/account_scenario.h"
#include "screens/core/change_phone_number_controller.h"
#include "screens/core/dialog_controller.h"
#include "screens/core/yes_no_dialog_controller.h"
#include "services/bonus/bonus_week_controller.h"
#include "services/bonus/lucky_wheel_controller.h"
#include "ui/view.h"

namespace {

class SharedPopups : public test::AccountScenario {
protected:
    // GoogleTest builds a new fixture for each test, so the login here runs anew every time.
    SharedPopups() { logInAsGuest(); }

    static std::string longText() {
        std::string text = "THỂ LỆ GIẢI ĐẤU\n";
        for (int rank = 1; rank <= 30; ++rank)
            text += "Hạng " + std::to_string(rank) + " của giải đấu cuối tuần nhận một phần quà.\n";
        return text;
    }
};

TEST_F(SharedPopups, AToastReplacesTheLastAndGoesByItself) {
    navigation::toast("   ");
    EXPECT_EQ(toast(), "");
    navigation::toast("Một");
    stepSeconds(2);
    navigation::toast(" a ");
    // Now 4.2 seconds have passed since the first toast and 2.2 since the second. A timer left
    // over from the first would already have cleared or faded the text, so full opacity shows that
    // the replacement started its own.
    stepSeconds(2.2f);
    EXPECT_EQ(toast(), " a ");
    EXPECT_EQ(findText(" a ")->displayedOpacity(), 255);
    stepSeconds(0.5f);
    EXPECT_EQ(toast(), "");
}

TEST_F(SharedPopups, AQuestionReportsTheAnswerAndTheBox) {
    std::vector<std::pair<bool, bool>> answers;
    const auto ask = [&](bool withBox) {
        const auto record = [&](bool yes, bool checked) { answers.emplace_back(yes, checked); };
        const char* question =
            "Minh Anh mời bạn vào bàn Tiến lên miền Nam, mức cược 5,000 xu. Bạn có muốn chơi không?";
        ui::openPopup(root(), YesNoDialogController::create(record, question, withBox));
    };
    ask(true);
    tap("checkbox");
    snap("question_with_box");
    tap("no_button");
    ask(false);
    snap("question");
    EXPECT_FALSE(shows("checkbox"));
    tap("ok_button");
    // The pair is the answer, then the box: No with the box ticked gives {false, true}, and OK
    // without a box gives {true, false}.
    EXPECT_EQ(answers, (decltype(answers){{false, true}, {true, false}}));
    EXPECT_FALSE(controller<YesNoDialogController>());
}

TEST_F(SharedPopups, AnnouncementsBecomeTabs) {
    EXPECT_FALSE(shows("main_content"));

    const std::string welcome =
        "Chào mừng bạn đến với Kavrel5! Mỗi ngày đăng nhập, bạn được quay vòng may mắn một "
        "lần.\n\nChúc bạn có những ván bài thật vui.";
    push("dialog", {{"title", "Chào mừng"}, {"content", welcome}});
    push("dialog", {{"title", "Giải đấu cuối tuần"}, {"content", "Khai mạc lúc 20 giờ."}});
    push("dialog", {{"title", "Lịch bảo trì tháng mười hai"}});
    snap("announcements");
    EXPECT_TRUE(showsText(welcome));
    EXPECT_GT(findText("Lịch bảo trì")->opacity(), 0);

    tapText("Giải đấu");
    EXPECT_TRUE(showsText("Khai mạc") && !showsText(welcome));
    EXPECT_GT(findText("Giải đấu")->opacity(), findText("Lịch bảo trì")->opacity());
    tap("main_content/close");
    EXPECT_FALSE(controller<DialogController>());
}

TEST_F(SharedPopups, AnotherAnnouncementIsReadFromItsFirstLine) {
    push("dialog", {{"title", "Thể lệ"}, {"content", longText()}});
    push("dialog", {{"title", "Giải thưởng"}, {"content", longText()}});
    stepSeconds(1);
    const auto* list = dynamic_cast<engine::ScrollView*>(find("content_list"));
    wheel(scene()->contentSize().center(), -3);
    stepSeconds(1);
    push("dialog", {{"title", "Bảo trì"}});
    // The pushed announcement adds a tab but leaves the reader's place alone; choosing another tab
    // goes back to the top. `list` is kept across the push, so the same scroll view must survive
    // it.
    EXPECT_GT(list->offset(), 0);
    tapText("Giải thưởng");
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(SharedPopups, ALongTextScrollsAndLeavesTheButtonsInReach) {
    resizeWindow({1200, 540});
    navigation::openMessage(root(), longText());
    snap("message_long");
    EXPECT_GT(dynamic_cast<engine::ScrollView*>(find("content_list"))->maxOffset(), 0);
    tap("ok_button");

    // No callback is given here, so answering must also work with nobody to report to.
    ui::openPopup(root(), YesNoDialogController::create({}, longText(), true));
    snap("question_long");
    tap("no_button");
}

TEST_F(SharedPopups, ANoticeShowsForTenSecondsAfterTheLast) {
    push("notify_all_server", {{"content", "Một"}});
    stepSeconds(8);
    push("notify_all_server", {{"content", "Chúc mừng Lan Chi vừa nổ hũ 12,480,500 xu!"}});
    snap("notice");
    // After this wait the first notice is at least 17.2 seconds old, so text still showing proves
    // that the second push restarted the ten seconds.
    stepSeconds(9.2f);
    EXPECT_TRUE(showsText("vừa nổ hũ"));
    stepSeconds(0.5f);
    EXPECT_FALSE(showsText("vừa nổ hũ"));
}

TEST_F(SharedPopups, TheFloatingTaiXiusResultComesAfterItsDice) {
    // Five thousand million does not fit in 32 bits, so a narrowed balance would fail the
    // comparison below.
    const std::int64_t balance = 5'000'000'000;
    const std::int64_t none = 0;
    push("minigame_taixiu_finish_match",
         {{"m", balance}, {"t", 0}, {"ml", none}, {"mr", std::int64_t{2000}}, {"mw", none}});
    // The balance is taken at once; the result is held back for about four seconds, between 3.8
    // and 4.1.
    EXPECT_EQ(user().money, balance);
    stepSeconds(3.8f);
    EXPECT_EQ(toast(), "");
    stepSeconds(0.3f);
    EXPECT_EQ(toast(), "Ván này về Xỉu.\nBạn được hoàn lại 2000");
    snap("toast");
}

TEST_F(SharedPopups, ARechargeIsConfirmedOrExplained) {
    app_configuration::__NAP_CARD_CHOICE__ = 3;
    push("recharge_card", {{"is_success", true},
                           {"money_recharge", std::int64_t{50'000}},
                           {"new_money", std::int64_t{3'000'000'000}}});
    EXPECT_TRUE(showsText("Nạp thẻ thành công. Bạn nhận được 50,000$ và hiện có 3,000,000,000$."));
    EXPECT_EQ(user().money, 3'000'000'000);
    // Card choice 3 set above is what names MOBIPHONE in the log, next to the plain amount 50000.
    EXPECT_TRUE(test::logged("RECHARGE_CARD_MOBI_PHONE") && test::logged("(MOBIPHONE, 50000)"));
    snap("message");
    tap("ok_button");

    push("recharge_card", {{"is_success", false}, {"reason", "Mã thẻ không đúng."}});
    EXPECT_TRUE(showsText("Mã thẻ không đúng.") && !showsText("Nạp thẻ thành công"));
    tap("ok_button");

    push("recharge_card", {{"is_success", true}, {"money_recharge", std::int64_t{10'000}}});
    EXPECT_EQ(user().money, 3'000'000'000) << "A reply without the balance keeps the one known";
    EXPECT_TRUE(showsText("hiện có 3,000,000,000$."));
}

TEST_F(SharedPopups, BonusesWaitForTheAccountPopupsAndComeOneAtATime) {
    const auto wheelOpen = [this] { return controller<LuckyWheelController>() != nullptr; };
    const auto weekOpen = [this] { return controller<BonusWeekController>() != nullptr; };
    push("register_phone");
    push("number_day_login_bonus",
         {{"number_day_login", 1},
          {"all_bonus", kit::Array{kit::Object{{"bonus_money", 100}, {"bonus_free_chip", 0}}}}});
    push(
        "daily_bonus",
        {{"all_bonus", kit::Array{kit::Object{{"amount", 100}, {"type", 1}}}}, {"amount", 100}, {"type", 1}});
    stepSeconds(5);
    // Both bonuses have arrived, but the phone popup is still open and must hold them back however
    // long it stays.
    EXPECT_FALSE(wheelOpen());

    tap("no_button");
    ASSERT_TRUE(stepUntil(wheelOpen, 2.1f));
    stepSeconds(5);
    EXPECT_FALSE(weekOpen()) << "The weekly bonus waits for the wheel";
    ui::close(controller<LuckyWheelController>());
    ASSERT_TRUE(stepUntil(weekOpen, 2.1f));
    EXPECT_FALSE(wheelOpen()) << "Each comes once";
}

} // namespace
