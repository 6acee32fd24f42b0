/*
 * Opens the coin and free chip rankings in the client against the practice server and compares the
 * rows on the screen with the accounts that the server ranks. rowsOf() reads the rows out of the
 * scene, expected() builds the same Row values from the accounts, and SaysAs compares the two
 * lists in order. Other tests push answers by hand to see how the popup takes a new, missing or
 * empty list. The same coin list is checked a second time as the strip that stands beside the room
 * tables.
 */
#include "app/app_utils.h"
#include "platform/engine/scene/node.h"
#include "practice_server/rankings.h"
#include "scenarios/lobby/lobby_scenario.h"
#include "scenarios/rooms/room_scenario.h"
#include "services/rankings/top_dai_gia_controller.h"
#include "services/rankings/top_rich_controller.h"
#include "ui/view.h"

namespace {

using testing::SizeIs;

/// What the rows of a ranking say, from the top down.
struct Row {
    // Holds "medal" when the row shows its medal picture, otherwise the place number that the row
    // prints, or nothing if the row has no node for that number.
    std::string medal;
    std::string name;
    std::string money;
};

// The order of the children is taken as the order from the top down. Each row needs a medal node,
// since its visibility is read unchecked, while medal_low may be absent.
std::vector<Row> rowsOf(engine::Node* container) {
    std::vector<Row> rows;
    for (const engine::Ptr<engine::Node>& row : container->children()) {
        engine::Node* medal = ui::find(row.get(), "medal");
        engine::Node* low = ui::findOptional(row.get(), "medal_low");
        rows.push_back({medal->visible() ? "medal"
                        : low            ? ui::text(row.get(), "medal_low")
                                         : "",
                        ui::text(row.get(), "name"), ui::text(row.get(), "money")});
    }
    return rows;
}

/// What the practice server ranks, as the rows should say it.
std::vector<Row> expected(const std::vector<const practice::Account*>& ranked,
                          std::int64_t practice::Account::*amount, size_t medals) {
    // Places count from 1 and the index from 0: with three medals, indexes 0 to 2 give "medal" and
    // index 3 gives "4".
    std::vector<Row> rows;
    for (size_t i = 0; i < ranked.size(); ++i)
        rows.push_back({i < medals ? "medal" : std::to_string(i + 1), ranked[i]->nick,
                        app_utils::getSplitMoney(ranked[i]->*amount)});
    return rows;
}

MATCHER_P(SaysAs, rows, "") {
    // Lists of different length fail at once, which also keeps rows[i] and arg[i] within range in
    // the loop below.
    if (arg.size() != rows.size())
        return false;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Stops at the first row that differs and names it by its place, so a shifted list is
        // reported at the top of the shift.
        if (arg[i].medal != rows[i].medal || arg[i].name != rows[i].name || arg[i].money != rows[i].money) {
            *result_listener << "row " << i + 1 << " says " << arg[i].medal << " | " << arg[i].name << " | "
                             << arg[i].money;
            return false;
        }
    }
    return true;
}

class Ranking : public test::LobbyScenario {
protected:
    TopDaiGiaController* popup() const { return controller<TopDaiGiaController>(); }
    practice::Rankings& served() { return *server().find<practice::Rankings>(); }
    engine::Node* container(const char* key) const { return ui::find(popup(), key); }

    void openRanking() {
        enter();
        tapAndSettle("ranking_button");
        ASSERT_TRUE(popup());
    }
};

TEST_F(Ranking, ShowsTheRichestByCoinsAndByFreeChipsTabByTab) {
    enter();
    // Set before the popup asks for its lists, so that this account leads the free chip ranking
    // checked further down.
    account().chips = 9'000'000;
    tapAndSettle("ranking_button");
    ASSERT_TRUE(popup());
    EXPECT_THAT(requests("lobby.top_rich"), SizeIs(1));
    EXPECT_THAT(requests("lobby.top_free_chip"), SizeIs(1));
    EXPECT_EQ(popup()->currentTab(), TopDaiGiaController::richTab) << "The free chips wait for a touch";
    EXPECT_TRUE(shows("rich_list_view") && !shows("xu_list_view") && !shows("loading"));
    const auto coins = served().ranked(&practice::Account::coins);
    // At least five rows are needed so that places without a medal are compared too, not only the
    // first three.
    ASSERT_GT(coins.size(), 4u);
    EXPECT_THAT(rowsOf(container("rich_container")), SaysAs(expected(coins, &practice::Account::coins, 3)));
    EXPECT_TRUE(ui::find(container("rich_container")->children()[0].get(), "money_xu")->visible());
    EXPECT_FALSE(ui::find(container("rich_container")->children()[0].get(), "money_chip")->visible());
    stepSeconds(2);
    snap("ranking_coins");

    tapAndSettle("button_xu");
    EXPECT_EQ(popup()->currentTab(), TopDaiGiaController::freeChipTab);
    EXPECT_TRUE(shows("xu_list_view") && !shows("rich_list_view"));
    const auto chips = served().ranked(&practice::Account::chips);
    // Compares addresses: ranked() hands out pointers to the server's own accounts, so the leader
    // has to be this very account and not one with equal chips.
    EXPECT_EQ(chips.front(), &account());
    const std::vector<Row> chipRows = rowsOf(container("xu_container"));
    EXPECT_THAT(chipRows, SaysAs(expected(chips, &practice::Account::chips, 3)));
    EXPECT_TRUE(ui::find(container("xu_container")->children()[0].get(), "money_chip")->visible());
    stepSeconds(2);
    snap("ranking_free_chips");

    // Any coin ranking shows the coin tab; one without its list keeps the rows there were.
    push("top_rich", {{"top", kit::Array{kit::Object{{"fb_name", "Vua"}, {"money", 5}, {"avatar", "x"}}}}});
    // The free chip tab was open when the coin list came in, so the push itself has switched the
    // tab back.
    EXPECT_EQ(popup()->currentTab(), TopDaiGiaController::richTab);
    EXPECT_THAT(rowsOf(container("rich_container")), SaysAs(std::vector<Row>{{"medal", "Vua", "5"}}));
    // One answer has no "top" at all and the other has an empty one. The free chip rows are then
    // compared with those read before the pushes, so the empty list must not have cleared them.
    push("top_rich", {});
    push("top_free_chip", {{"top", kit::Array()}});
    tapAndSettle("button_xu");
    EXPECT_EQ(popup()->currentTab(), TopDaiGiaController::freeChipTab);
    EXPECT_THAT(rowsOf(container("xu_container")), SaysAs(chipRows));

    tapAndSettle("close");
    EXPECT_FALSE(popup());
}

TEST_F(Ranking, WaitsForItsRankingsBeforeATabSwitches) {
    enter();
    // A plain tap leaves the popup still opening, which is the moment under test; settling here
    // would let the requests go out.
    tap("ranking_button");
    ASSERT_TRUE(popup());
    EXPECT_THAT(requests("lobby.top_rich"), SizeIs(0)) << "Asked once the popup stands open";
    // The handlers are called directly, and neither may move the tab from -1, its value before a
    // ranking has come.
    popup()->on_xu();
    popup()->on_rich();
    EXPECT_EQ(popup()->currentTab(), -1);
    EXPECT_TRUE(shows("loading"));
}

TEST_F(Ranking, KeepsLongNamesAndOddAvatarsInTheirRows) {
    openRanking();
    const std::string longName(300, 'W');
    // The second name is two bytes that are not valid UTF-8, in a row without an avatar. Nothing
    // is asserted about it; the client only has to get through the step below with it.
    push("top_rich",
         {{"top", kit::Array{kit::Object{{"fb_name", longName}, {"money", 1}, {"avatar", "ftp://x/y.png"}},
                             kit::Object{{"fb_name", std::string("\xff\xfe", 2)}, {"money", 2}}}}});
    stepSeconds(1);
    engine::Node* first = container("rich_container")->children()[0].get();
    engine::Node* name = ui::find(first, "name");
    // Both edges are taken in scene coordinates, so they compare even if the two nodes have
    // different parents.
    EXPECT_LE(name->boundsInScene().maxX(), ui::find(first, "money")->boundsInScene().x);
}

TEST_F(Ranking, TheStripsOwnPopupClosesOnItsButton) {
    enter();
    // Opened on the root by hand, without the lobby's button, so it has to ask for its list by
    // itself.
    auto* own = engine::createAndInit<TopRichController>();
    ui::openPopup(root(), own);
    settle();
    EXPECT_THAT(requests("lobby.top_rich"), SizeIs(1));
    EXPECT_FALSE(ui::find(own, "rich_container")->children().empty());
    tapAndSettle("close");
    EXPECT_FALSE(controller<TopRichController>());
}

class RankingStrip : public test::RoomScenario {};

TEST_F(RankingStrip, ShowsTheRichestBesideTheTables) {
    openList();
    auto* strip = controller<TopRichController>();
    ASSERT_TRUE(strip);
    EXPECT_THAT(requests("lobby.top_rich"), SizeIs(1));
    EXPECT_TRUE(shows("rich_list_view"));
    const auto coins = server().find<practice::Rankings>()->ranked(&practice::Account::coins);
    // A limit of 100 expects the medal node to be visible on every row up to the hundredth, where
    // the popup stops after three.
    EXPECT_THAT(rowsOf(ui::find(strip, "rich_container")),
                SaysAs(expected(coins, &practice::Account::coins, 100)));
    stepSeconds(2);
    snap("rooms_ranking");
}

} // namespace
