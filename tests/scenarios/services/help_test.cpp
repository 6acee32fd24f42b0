/*
 * Opens the help pages from the lobby, a room list and the settings menu, and checks what they
 * show and what they send to the server. readTwoGames serves both the tabbed help popup and the
 * menu's own rules popup, because the two use the same node names. It expects the first game to be
 * shown still, so it has to run before another game is chosen. Feedback is judged by the requests
 * that the server has had, not by the form.
 */
#include "app/app_info.h"
#include "platform/engine/widgets/scroll_view.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "services/help/help_controller.h"
#include "services/help/luat_choi_controller.h"
#include "ui/view.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int mienNam = 10;
constexpr int mauBinh = 8;
constexpr int chan = 9;

class Help : public test::LobbyScenario {
protected:
    static std::string rulesOf(int game) { return app_info::__RULES__.at(game); }
    // Looked up afresh on each call, so the list belongs to the popup that is open at that moment.
    engine::ScrollView* rulesList() { return dynamic_cast<engine::ScrollView*>(find("luat/content_list")); }
    bool marked(int game) { return shows("Rules_" + std::to_string(game) + "/bg"); }

    /// The feedback that the server has had, as title and content.
    std::vector<std::pair<std::string, std::string>> feedback() {
        std::vector<std::pair<std::string, std::string>> sent;
        for (const kit::Object& each : requests("feed_back"))
            sent.emplace_back(each.text("title"), each.text("content"));
        return sent;
    }

    /// Reads the rules of the first game and of Mậu binh.
    void readTwoGames() {
        EXPECT_EQ(textOf("luat/content"), rulesOf(mienNam)) << "The first game's rules show at once";
        EXPECT_TRUE(marked(mienNam));
        EXPECT_FALSE(shows("Rules_" + std::to_string(chan))) << "Chắn is not played here";

        // The entry may lie outside the visible part of its list, so it is scrolled into view
        // before the tap.
        scrollIntoView(find("Rules_" + std::to_string(mauBinh)));
        tap("Rules_" + std::to_string(mauBinh));
        EXPECT_EQ(textOf("luat/content"), rulesOf(mauBinh));
        EXPECT_TRUE(marked(mauBinh));
        EXPECT_FALSE(marked(mienNam));
    }
};

TEST_F(Help, OpensOnTheRulesAndReadsTwoGamesFromTheTop) {
    enter();
    tapAndSettle("help_button");
    ASSERT_TRUE(controller<HelpController>());
    EXPECT_EQ(controller<HelpController>()->currentPage(), 0);
    EXPECT_TRUE(shows("luat") && !shows("dieu_khoan") && !shows("gop_y"));
    snap("help_rules");

    tapAndSettle("Rules_" + std::to_string(mienNam));
    EXPECT_EQ(rulesList()->offset(), 0) << "Tapping the game shown neither resets nor scrolls";
    // Half way down, so that the zero expected after the change of game can't be left over from
    // the opening. With a maxOffset of 600 the list stands at 300 here.
    rulesList()->jumpTo(rulesList()->maxOffset() / 2);
    readTwoGames();
    stepSeconds(1);
    EXPECT_EQ(rulesList()->offset(), 0) << "A new game's rules are read from the top";

    tap("Rules_" + std::to_string(mauBinh));
    EXPECT_EQ(controller<HelpController>()->rules().shownGame(), mauBinh);
    snap("help_rules_chosen");
}

TEST_F(Help, ShowsTheTermsAndSendsFeedbackButNoBlankOne) {
    enter();
    tapAndSettle("help_button");
    tapAndSettle("dieu_khoan_button");
    EXPECT_TRUE(shows("dieu_khoan") && !shows("luat"));
    EXPECT_EQ(textOf("dieu_khoan/content"), app_info::__REGULATION__);
    EXPECT_FALSE(app_info::__REGULATION__.empty());
    snap("help_terms");

    tapAndSettle("gop_y_button");
    // The second tap falls on the page that already shows and must leave it in place.
    tapAndSettle("gop_y_button");
    EXPECT_EQ(controller<HelpController>()->currentPage(), 2);
    EXPECT_TRUE(shows("gop_y") && !shows("dieu_khoan"));
    // A title and a content of nothing but spaces and tabs count as empty, and the refusal comes
    // before a request is made.
    fill("gop_y/title", "   ");
    fill("gop_y/content", "  \t ");
    tap("gop_y/send_button");
    EXPECT_EQ(toast(), text("help", "EMPTY_CONTENT"));
    EXPECT_THAT(feedback(), IsEmpty());
    EXPECT_EQ(textOf("gop_y/title"), "   ") << "A refusal keeps what was typed";

    // The spaces around the text are cut off before sending, while %s and %n must arrive as typed
    // and not be taken for format marks. The title of three spaces arrives as "".
    fill("gop_y/content", "  Thêm bàn Sâm %s %n  ");
    snap("help_feedback");
    tap("gop_y/send_button");
    fill("gop_y/content", "Cảm ơn");
    tap("gop_y/send_button");
    EXPECT_THAT(feedback(), ElementsAre(std::pair{"", "Thêm bàn Sâm %s %n"}, std::pair{"", "Cảm ơn"}));
    EXPECT_EQ(textOf("gop_y/title"), "");
    EXPECT_EQ(textOf("gop_y/content"), "");
    EXPECT_EQ(toast(), text("help", "THANK_YOU"));
    EXPECT_TRUE(controller<HelpController>()) << "The popup stays for more";

    tapAndSettle("board/close");
    EXPECT_FALSE(controller<HelpController>());
}

TEST_F(Help, TheRoomListsAndTheMenuOpenTheSameRulesAndFeedback) {
    enter();
    tapAndSettle("sam");
    // On a slow machine the popup is in within a few frames, and nothing else moves on a room list: the first
    // game's rules go back to their top all the same.
    setPace(0.2f);
    tap("help_button");
    idle(2);
    // The ordinary pace returns before the popup is closed, so that the slow frames touch the
    // opening alone.
    setPace(frameTime);
    ASSERT_TRUE(controller<HelpController>());
    EXPECT_EQ(rulesList()->offset(), 0);
    tapAndSettle("board/close");

    tapAndSettle("setting_button");
    tapAndSettle("luatchoi_button");
    ASSERT_TRUE(controller<LuatChoiController>());
    readTwoGames();
    snap("rules");
    tapAndSettle("board/close");

    tapAndSettle("dieukhoan_button");
    EXPECT_EQ(textOf("content"), app_info::__REGULATION__);
    snap("terms");
    tapAndSettle("board/close");

    tapAndSettle("gopy_button");
    tap("ok_button");
    EXPECT_EQ(toast(), text("help", "EMPTY_CONTENT"));
    fill("title", " Góp ý ");
    fill("content", "Bàn đẹp");
    snap("feedback");
    tap("ok_button");
    // A single entry also proves that the empty attempt above sent nothing. The title " Góp ý "
    // has lost its outer spaces on the way.
    EXPECT_THAT(feedback(), ElementsAre(std::pair{"Góp ý", "Bàn đẹp"}));
}

} // namespace
