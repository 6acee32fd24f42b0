/*
 * Tests the list of tables from loading to joining: rows, filters, reloads, passwords, quick play
 * and invitations. The practice server's replies can be held, ignored or replaced by pushed ones,
 * which lets a test stop the client in the middle of a request and tap around. Results are read
 * from the visible rows, the toasts, the requests sent and the hall's own view of where the player
 * sits.
 */
#include "app/app_configuration.h"
#include "app/user_cache.h"
#include "lobby/home/lobby_controller.h"
#include "net/connection_controller.h"
#include "platform/engine/system/desktop.h"
#include "platform/engine/widgets/scroll_view.h"
#include "practice_server/lobby.h"
#include "scenarios/rooms/room_scenario.h"
#include "screens/core/yes_no_dialog_controller.h"
#include "ui/view.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The request carries the "lobby." prefix and the reply does not. Counting requests takes the
// first name, holding or pushing replies takes the second.
constexpr char listRequest[] = "lobby.get_full_list_table";
constexpr char listReply[] = "get_full_list_table";

class RoomList : public RoomScenario {
protected:
    // Bypasses the server's real list. Without `fees` the reply names no fees at all, which also
    // empties the choice of the fee filter.
    void pushList(kit::Array rooms, std::vector<int> fees = {}) {
        push(listReply, {{"list_rooms", std::move(rooms)}, {"list_table_fee", std::move(fees)}});
        settle();
    }

    // Entry 0 stands for all fees and the rest follow in rising order, so 3 is 5K after 1K and 2K.
    // The entry is scrolled into view first, as a tap needs it on the screen.
    void chooseFee(size_t index) {
        tap("table/bet");
        settle();
        engine::Node* entry = find("filter_money_layout")->children().at(index);
        scrollIntoView(entry);
        tap(entry);
        settle();
    }

    void inviteTo(int number, const GameType* game = mienNam, const std::string& from = "Minh Anh") {
        practice::Hall::invite(session(), served(number, game), from);
        step(3);
    }

    bool invited() const { return controller<YesNoDialogController>() != nullptr; }

    // A hidden bar counts as 0 whatever its width, so an empty table and one without a bar compare
    // alike.
    static float fillOf(engine::Node* row) {
        const engine::Node* bar = ui::find(row, "foreground");
        return bar->visible() ? bar->width() : 0;
    }
};

TEST_F(RoomList, ShowsTheServersTablesAndLeadsBack) {
    // Held before the list opens, so that the loading state lasts long enough to be looked at.
    server().tap().hold(listReply);
    openList();
    EXPECT_TRUE(shows("card_loading"));
    EXPECT_FALSE(shows("no_tables"));
    // Filters must not open while there is nothing to filter.
    tap("table/bet");
    tap("table/min");
    EXPECT_FALSE(shows("filter_money_group"));
    snap("rooms_loading");

    server().tap().restore(listReply);
    settle();
    snap("rooms");
    EXPECT_FALSE(shows("card_loading"));
    EXPECT_EQ(textOf("game_name"), GameType::getGameName(mienNam->id));
    EXPECT_THAT(column("title"), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
    EXPECT_THAT(column("bet"), ElementsAre("1K", "1K", "1K", "2K", "2K", "5K", "5K", "10K", "20K", "500K"));
    EXPECT_EQ(column("min").back(), "5M");
    EXPECT_EQ(column("players")[2], "1 / 2");
    // Row 2 has 1 of 2 seats taken, a half. A ratio of 1.5 makes row 0 three quarters full: 0.75 /
    // 0.5.
    EXPECT_FLOAT_EQ(fillOf(rows()[0]) / fillOf(rows()[2]), 1.5f);
    EXPECT_EQ(fillOf(rows()[1]), 0);
    EXPECT_FALSE(ui::find(rows()[3], "lock")->visible());
    EXPECT_TRUE(ui::find(rows()[4], "lock")->visible());

    tap("back_button");
    EXPECT_TRUE(controller<LobbyController>());
    EXPECT_FALSE(listedGame());
}

TEST_F(RoomList, PokerRowsShowTwoAmountsAndAGameWithoutATableKeepsTheList) {
    const GameType* poker = &GameType::__POKER__;
    hall().addTable({.gameId = poker->id, .number = 77, .fee = 150'000'000});
    server().find<practice::Lobby>()->offerAll();
    openList(poker);
    // Poker shows the fee and its double, 150M and 300M, and below it ten and a hundred times the
    // fee: 1.5B and 15B.
    EXPECT_EQ(column("bet").back(), "150M / 300M");
    EXPECT_EQ(column("min").back(), "1.5B / 15B");
    snap("rooms_poker");

    tap("back_button");
    const GameType* chan = &GameType::__CHAN__;
    hall().addTable({.gameId = chan->id});
    allowWarning("frame");
    openList(chan);
    // This game has no table to open, so the tap must leave the player in the list and not on a
    // half-built screen.
    tapRow(1);
    EXPECT_EQ(listedGame(), chan);
    EXPECT_FALSE(atTable());
}

TEST_F(RoomList, FiltersByFeeAndOccupancy) {
    openList();
    tap("table/bet");
    snap("rooms_fees");
    // With the menu open, a tap on the place of its button closes it again and chooses nothing.
    tapAt(find("table/bet")->boundsInScene().center());
    settle();
    EXPECT_FALSE(shows("filter_money_group"));

    chooseFee(3);
    EXPECT_EQ(textOf("bet/up"), "5K");
    EXPECT_THAT(column("title"), ElementsAre("6", "7"));
    // Both filters now apply: of the two 5K tables only number 6 has players.
    tap("table/min");
    EXPECT_EQ(textOf("min/up"), text("choiceroom", "MIN_TOP_PLAYING"));
    EXPECT_THAT(column("title"), ElementsAre("6"));

    // Takes the players from the last table that passes both filters, so the list becomes empty
    // after the reload.
    served(6).setBots(0);
    settle();
    tap("reload_button");
    settle();
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_TRUE(shows("no_tables"));
    snap("rooms_filtered_empty");

    // Lifts the fee filter alone. Tables 2, 6 and 7 stay out because nobody sits there; the second
    // tap on the other filter brings back all ten.
    chooseFee(0);
    EXPECT_THAT(column("title"), ElementsAre("1", "3", "4", "5", "8", "9", "10"));
    tap("table/min");
    EXPECT_THAT(rows(), SizeIs(10));
}

TEST_F(RoomList, ReloadsOnceAtATimeAlsoAfterAnEmptyList) {
    openList();
    // An empty reply is still an answer and has to end the loading, or the next reload would be
    // blocked.
    pushList({});
    EXPECT_TRUE(shows("no_tables"));
    EXPECT_FALSE(shows("card_loading"));
    snap("rooms_empty");

    account().coins = 1'234'567;
    server().tap().hold(listReply);
    tap("reload_button");
    tap("reload_button");
    EXPECT_TRUE(shows("card_loading"));
    // One request from opening the list and one from the reload; the second tap came while the
    // first was waiting.
    EXPECT_THAT(requests(listRequest), SizeIs(2));
    server().tap().restore(listReply);
    settle();
    EXPECT_THAT(rows(), SizeIs(10));
    EXPECT_EQ(textOf("lobbybottombar/money"), "1,234,567");
}

TEST_F(RoomList, OutlastsBrokenReplies) {
    openList();
    // Entry 5 is the 20K fee, which only table 9 has. The choice matters again at the end of the
    // test.
    chooseFee(5);
    pushList({kit::Object{}, kit::Object{{"title", 2}, {"number_players", 3}, {"max_player", 0}},
              kit::Object{{"title", 3}, {"number_players", 900}, {"max_player", 4}},
              kit::Object{
                  {"title", 2'000'000'000}, {"number_players", -1}, {"max_player", 4}, {"table_fee", -5}}});
    // The pushed reply names no fees, so the label falls back to "all".
    EXPECT_EQ(textOf("bet/up"), text("choiceroom", "BET_TOP_ALL"));
    EXPECT_THAT(column("players"), ElementsAre("0 / 0", "3 / 0", "900 / 4", "-1 / 4"));
    // 3 players of 0 seats: the bar must stay empty and not divide by zero.
    EXPECT_EQ(fillOf(rows()[1]), 0);
    // 900 of 4 would be 225 times the full bar, so the width has to be limited.
    EXPECT_LT(fillOf(rows()[2]), rows()[2]->width() / 4);

    allowWarning("");
    // Kept to show that replies without a balance do not overwrite the one known.
    const std::int64_t money = game_model::__user_cache__->money;
    // Each command arrives with no content at all, and after them an invitation to a game that
    // does not exist.
    for (const char* command : {listReply, "quick_play", "game_invite"})
        push(command);
    push("game_invite", {{"game_id", 999}});
    settle();
    EXPECT_EQ(game_model::__user_cache__->money, money);
    EXPECT_FALSE(invited());
    tap("reload_button");
    settle();
    // The 20K choice has outlived the broken replies: once the server's list names that fee again,
    // it filters as before.
    EXPECT_THAT(column("title"), ElementsAre("9"));
}

TEST_F(RoomList, TheLastOfTwoThousandTablesCanBeSeenAndJoined) {
    openList();
    kit::Array rooms;
    // All entries are copies of one empty table's listing with another title. Since nobody sits
    // there, the occupancy filter later hides every one of them.
    for (int number = 1; number <= 2000; ++number)
        rooms.emplace_back(served(nobody).listing().put("title", number));
    pushList(std::move(rooms));
    auto* list = dynamic_cast<engine::ScrollView*>(find("item_list_view"));
    const auto scrollToEnd = [&] {
        list->scrollToBottom(0.2f);
        settle();
        // Only rows near the window exist, fewer than 50 for 2000 tables; the last must still be
        // reachable and fully faded in.
        EXPECT_LT(rows().size(), 50u);
        EXPECT_EQ(column("title").back(), "2000");
        EXPECT_EQ(rows().back()->opacity(), engine::opaque);
    };
    scrollToEnd();

    // A filter leads back to the top, also of a list that has become empty in between.
    tap("table/min");
    EXPECT_THAT(rows(), IsEmpty());
    tap("table/min");
    settle();
    EXPECT_EQ(column("title").front(), "1");
    EXPECT_EQ(whyUnreachable(rows().front()), "");

    scrollToEnd();
    snap("rooms_long");
    tapRow(2000);
    EXPECT_TRUE(atTable());
}

TEST_F(RoomList, NothingSpoilsAJoinThatIsUnderWay) {
    openList();
    // Keeps the join open while other rows, the reload and the back button are tapped. None of
    // them may start a second join, ask for the list again or leave the screen.
    server().tap().hold(practice::builtin::join);
    tapRow(threeBots);
    tapRow(forTwo);
    tap("reload_button");
    tap("back_button");
    EXPECT_THAT(requests(listRequest), SizeIs(1));
    server().tap().restore(practice::builtin::join);
    settle();
    EXPECT_EQ(textOf("title"), "Bàn 1 : 1K");
    chooseFromMenu("leave_button");
    EXPECT_FALSE(hall().tableOf(session()));

    // Unlike a held join, this one is never answered. After five seconds the back button must work
    // again.
    server().tap().ignore(practice::builtin::join);
    tapRow(threeBots);
    stepSeconds(5);
    tap("back_button");
    EXPECT_TRUE(controller<LobbyController>()) << "a join without an answer held the screen";
}

TEST_F(RoomList, QuickPlayJoinsOnlyAListedTable) {
    openList();
    // The room exists but belongs to another game, so it is not among the listed tables and must
    // not be entered.
    push("quick_play", {{"is_found", true}, {"room_name", served(1, &GameType::__SAM__).room().name()}});
    settle();
    EXPECT_FALSE(atTable());

    // Sets the coins to 0 and keeps the old sum in one go. With no money the server finds no
    // table; with the sum restored the same button leads to one.
    const std::int64_t coins = std::exchange(account().coins, 0);
    tap("quickplaytop");
    EXPECT_EQ(toast(), text("choiceroom", "TABLE_NOT_FOUND"));
    account().coins = coins;
    tap("quickplaytop");
    ASSERT_TRUE(waitFor<InGamePanelController>());
    EXPECT_EQ(hall().tableOf(session()), &served(threeBots));
    EXPECT_TRUE(ConnectionController::getInstance()->hasJoined(app_configuration::__LOBBY_ROOM__));
    EXPECT_TRUE(logged("JOIN_GAME_TIEN_LEN_MIEN_NAM, __TIEN_LEN_MIEN_NAM__"));
}

TEST_F(RoomList, ALockedTableAsksUntilThePasswordIsRight) {
    openList();
    tapRow(locked);
    tap("close");
    EXPECT_FALSE(shows("box"));

    tapRow(locked);
    fill("box", "sai-mat-khau");
    // A wrong password leaves the box open, so the right one can be typed without choosing the row
    // again.
    tap("ok_button");
    step(2);
    EXPECT_EQ(toast(), text("askpassword", "ERROR"));
    snap("rooms_password");
    EXPECT_FALSE(atTable());

    fill("box", practice::Hall::lockedTablePassword);
    pressKey(engine::Key::Return);
    ASSERT_TRUE(waitFor<InGamePanelController>());
    EXPECT_FALSE(shows("box"));
    EXPECT_EQ(textOf("title"), "Bàn 5 : 2K");
    // What was typed as a password must not turn up in the log.
    EXPECT_FALSE(logged("sai-mat-khau"));
}

TEST_F(RoomList, InvitationsComeOneAtATimeAndLeadToTheTable) {
    openList();
    // An invitation to another game than the listed one is not shown.
    inviteTo(threeBots, &GameType::__SAM__);
    EXPECT_FALSE(invited());

    inviteTo(threeBots);
    // Comes while the first is still open and is dropped, not queued: the text still names table
    // 1, and after "no" nothing follows.
    inviteTo(forTwo);
    EXPECT_EQ(textOf("content"), "Người chơi Minh Anh mời bạn vào chơi " +
                                     GameType::getGameName(mienNam->id) + " (bàn 1 : 1K$)");
    snap("rooms_invitation");
    tap("no_button");
    EXPECT_FALSE(invited());

    // Locked since the list was loaded
    served(forTwo).room().password = "abc";
    // 500 line breaks and 5000 letters in the name must not push the buttons off the screen.
    inviteTo(forTwo, mienNam, std::string(500, '\n') + std::string(5000, 'W'));
    EXPECT_TRUE(fitsScreen(find("ok_button")));
    // The list still holds the table as open, so the password has to be asked for on the strength
    // of what the server says now.
    tap("ok_button");
    fill("box", "abc");
    tap("ok_button");
    ASSERT_TRUE(waitFor<InGamePanelController>());
    EXPECT_EQ(hall().tableOf(session()), &served(forTwo));
}

TEST_F(RoomList, OnlyThePlayerSilencesInvitations) {
    openList();
    // Holding quick play lets the invitation arrive while a join is being sought. That join must
    // not silence later invitations; only the checkbox may.
    server().tap().hold("quick_play");
    tap("quickplaytop");
    inviteTo(forTwo);
    ASSERT_TRUE(invited());
    server().tap().restore("quick_play");
    ASSERT_TRUE(waitFor<InGamePanelController>());
    chooseFromMenu("leave_button");

    inviteTo(forTwo);
    ASSERT_TRUE(invited());
    // Ticked together with "no", the box silences invitations, and this lasts when the list is
    // left and opened again.
    tap("checkbox");
    tap("no_button");
    tap("back_button");
    openList();
    inviteTo(forTwo);
    EXPECT_FALSE(invited());

    // The silence holds for the one game only, so an invitation in another game's list is shown.
    const GameType* blackjack = &GameType::__BLACKJACK__;
    hall().addTable({.gameId = blackjack->id});
    tap("back_button");
    openList(blackjack);
    inviteTo(1, blackjack);
    EXPECT_TRUE(invited());
}

TEST_F(RoomList, OpensTheFanPage) {
    openList();
    Texts opened;
    // Catches the address in place of opening a browser. The opener refers to the local `opened`,
    // so it has to be taken out again before the test ends.
    engine::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    app_configuration::__FAN_PAGE__ = "https://example.org/kavrel5";
    tap("fan_page_button");
    EXPECT_THAT(opened, ElementsAre("https://example.org/kavrel5"));
    engine::setUrlOpener({});
}

} // namespace
} // namespace test
