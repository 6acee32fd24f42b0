/*
 * Exercises what surrounds the cards at a table: the folding menu, clock, leaving and standing,
 * the start button, invitations and the table's password. Scenarios take a seat through the shared
 * fixture, then act from both ends, with taps on the client and with events pushed as if from the
 * server. Where timing matters, a reply is held, ignored or edited on the server's tap and
 * restored later. Checks compare the screen with the practice server's own tables, so a change
 * must keep both in step.
 */
#include "app/app_configuration.h"
#include "lobby/table_shell/start_game_controller.h"
#include "net/messages.h"
#include "platform/engine/core/clock.h"
#include "scenarios/rooms/room_scenario.h"
#include "table/in_game_panel_delegate.h"
#include "ui/view.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class TableShell : public RoomScenario {
protected:
    // Reads whether the button takes touches, not whether it shows, so it also answers while the
    // menu is folded.
    bool canStand() const {
        return ui::find<engine::Widget>(controller<InGamePanelController>(), "stand_button")->touchEnabled();
    }

    /// Alone at a table, and its host.
    void host() {
        // The bots go before the player comes, so that the first to sit finds no other host. It
        // may be called again once the player has left the table.
        served(nobody).setBots(0);
        enter(nobody);
        sit(0);
    }

    // Each call lands on the day after the clock's present one. Going from 14:05 to 23:46
    // therefore passes more than a day, and midnight is ahead even when the clock already shows
    // noon. mktime carries a day past the end of the month into the next month.
    static void setClock(int hour, int minute) {
        std::tm time = engine::clock::localTime();
        time.tm_hour = hour;
        time.tm_min = minute;
        time.tm_sec = 0;
        // Never backward, which timeouts would not expect.
        ++time.tm_mday;
        engine::clock::set(std::chrono::system_clock::from_time_t(std::mktime(&time)));
    }
};

/// A table that keeps its player.
struct Refusing : InGamePanelDelegate {
    void on_stand_clicked() override { heard.emplace_back("stand"); }
    void on_leave_clicked() override { heard.emplace_back("leave"); }
    void on_close_clicked() override { heard.emplace_back("close"); }
    // The flag is the state before the tap, so a tap on a folded menu is heard as "fold out".
    void on_back_clicked(bool wasOpen) override { heard.emplace_back(wasOpen ? "fold in" : "fold out"); }
    bool can_stand() override { return false; }
    bool can_leave() override { return false; }

    std::vector<std::string> heard;
};

TEST_F(TableShell, TheMenuFoldsByButtonAndKey) {
    enter(underWay);
    stepSeconds(2);
    EXPECT_TRUE(ui::find(controller<StartGameController>(), "text")->visible());
    snap("shell_watching");
    EXPECT_FALSE(shows("button_bar"));
    tap("menu_button");
    // Comes with no time to settle after the tap, so the menu is still moving. If the key counted
    // here, it would fold the menu straight back.
    pressKey(engine::Key::Back);
    snap("shell_menu");
    EXPECT_TRUE(shows("button_bar")) << "the key came while the menu was folding";
    EXPECT_FALSE(canStand());
    tap("close_button");
    settle();
    EXPECT_FALSE(shows("button_bar"));

    // Four presses give open, folded, open, folded. The even count matters, because the chat check
    // below needs to begin with the menu folded.
    bool open = false;
    for (engine::Key key :
         {engine::Key::Back, engine::Key::Backspace, engine::Key::Delete, engine::Key::Back}) {
        pressKey(key);
        settle();
        EXPECT_EQ(shows("button_bar"), open = !open);
    }
    tap("chat_button");
    fill("box", "ab");
    pressKey(engine::Key::Backspace);
    settle();
    EXPECT_FALSE(shows("button_bar")) << "the key was meant for the chat";
}

TEST_F(TableShell, ShowsClockAndNetwork) {
    // Set before entering, so the first time shown is already midnight and tests the zeros in
    // "00:00".
    setClock(0, 0);
    enter(threeBots);
    EXPECT_EQ(textOf("time"), "00:00");
    EXPECT_TRUE(shows("wifi_icon"));
    EXPECT_FALSE(shows("3g_icon"));
    for (const auto& [hour, minute, shown] :
         {std::tuple{9, 7, "09:07"}, {14, 5, "14:05"}, {23, 46, "23:46"}}) {
        setClock(hour, minute);
        step();
        EXPECT_EQ(textOf("time"), shown);
    }
}

TEST_F(TableShell, AWatcherLeavesAtOnceAndAPlayerWhenTheServerSays) {
    enter(threeBots);
    chooseFromMenu("leave_button");
    // The list is back and the hall has let the session go. A mere watcher also leaves no line in
    // the log about taking a seat.
    EXPECT_EQ(listedGame(), mienNam);
    EXPECT_FALSE(hall().tableOf(session()));
    EXPECT_FALSE(logged("PLAYER_SEAT_GAME_"));

    host();
    EXPECT_TRUE(canStand());
    chooseFromMenu("stand_button");
    EXPECT_TRUE(atTable());
    EXPECT_FALSE(canStand());
    EXPECT_THAT(served(nobody).players(), IsEmpty());

    sit(0);
    // With the reply held back, the request has gone out but the player must stay at the table;
    // restoring it lets the reply through and the list comes back.
    server().tap().hold("player_leave");
    chooseFromMenu("leave_button");
    EXPECT_TRUE(atTable());
    server().tap().restore("player_leave");
    settle();
    EXPECT_FALSE(atTable());
    EXPECT_THAT(rows(), SizeIs(10));
    // One line for the seat taken as host and one for sitting down again after standing up.
    EXPECT_THAT(loggedLines("PLAYER_SEAT_GAME_TIEN_LEN_MIEN_NAM"), SizeIs(2));
}

TEST_F(TableShell, AskingAgainLeavesASilentServerButNotOneThatSaidToWait) {
    host();
    // The server never answers the requests to leave, so the one answer is the event pushed below.
    server().tap().ignore("game.leave_room");
    chooseFromMenu("leave_button");
    // A permit of 0 is the word to wait, and it counts as an answer. The request five seconds
    // later therefore starts afresh, and the one straight after it does not leave either. After
    // five more seconds of silence the next request leaves without a reply.
    announce("request_leave", {{"permit", 0}});
    stepSeconds(5);
    chooseFromMenu("leave_button");
    chooseFromMenu("leave_button");
    stepSeconds(5);
    EXPECT_TRUE(atTable());
    chooseFromMenu("leave_button");
    EXPECT_EQ(listedGame(), mienNam);
}

TEST_F(TableShell, TheReasonDecidesWhetherThePlayerStays) {
    for (const auto& [reason, stays] : {std::pair{0, false}, {4, true}, {6, false}, {7, false}, {9, true}}) {
        SCOPED_TRACE(reason);
        host();
        // Somebody else's seat: whatever the reason, the player in seat 0 must keep theirs.
        announce("player_leave", {{"seat", 2}, {"reason", 0}});
        ASSERT_TRUE(canStand());
        announce("player_leave", {{"seat", 0}, {"reason", reason}});
        settle();
        EXPECT_EQ(atTable(), stays);
        // Both ends must be clear before the next round. A player who stayed leaves by the menu;
        // for one who was sent off, the event was merely pushed, so the server still has them
        // seated and is told separately.
        if (stays)
            chooseFromMenu("leave_button");
        else
            server().leave(session(), served(nobody).room());
    }
}

TEST_F(TableShell, ATableMayRefuse) {
    host();
    Refusing table;
    // The panel gets a plain pointer, so the delegate has to outlive the taps that follow.
    controller<InGamePanelController>()->setDelegate(&table);
    chooseFromMenu("stand_button");
    chooseFromMenu("leave_button");
    // Each choice makes two entries, one for unfolding the menu and one for closing it. Neither
    // "stand" nor "leave" is heard, because the table refuses before those calls, and the server
    // still has the player in seat 0.
    EXPECT_THAT(table.heard, ElementsAre("fold out", "close", "fold out", "close"));
    EXPECT_EQ(served(nobody).seatOf(session()), 0);
}

TEST_F(TableShell, EveryTableReturnsToItsOwnListAndTakesItsShellAlong) {
    for (const GameType* game :
         {mienNam, &GameType::__TIEN_LEN_DEM_LA__, &GameType::__TIEN_LEN_HONG_KONG__, &GameType::__SAM__}) {
        SCOPED_TRACE(game->code);
        openList(game);
        // Counted on the list before entering, so equal counts afterwards show that nothing of the
        // table or its shell was left behind under the root.
        const size_t controllers = root()->getSubControllers().size();
        const size_t views = root()->getView()->children().size();
        enter(threeBots);
        EXPECT_EQ(textOf("game_name"), GameType::getGameName(game->id));

        // The list's own request goes unanswered, so its rows can come from nowhere but the push
        // below, which holds the single table 3.
        server().tap().ignore("lobby.get_full_list_table");
        server().leave(session(), served(threeBots, game).room());
        push("get_full_list_table", {{"list_rooms", kit::Array{served(forTwo, game).listing()}},
                                     {"list_table_fee", std::vector{1000}}});
        settle();
        EXPECT_EQ(listedGame(), game);
        EXPECT_THAT(column("title"), ElementsAre("3"));
        EXPECT_EQ(root()->getSubControllers().size(), controllers);
        EXPECT_EQ(root()->getView()->children().size(), views);
        server().tap().restore("lobby.get_full_list_table");
        // Back to the lobby, where the next round can open its list without logging in again.
        tap("back_button");
    }
}

TEST_F(TableShell, TheHostStartsOnceThereIsCompany) {
    host();
    EXPECT_FALSE(shows("start_button"));
    // The bots arrive in their own time, hence the wait for the button rather than an immediate
    // check.
    served(nobody).setBots(2);
    ASSERT_TRUE(waitFor("start_button"));
    stepSeconds(2);
    snap("shell_host");
    tap("start_button");
    settle();
    EXPECT_TRUE(served(nobody).playing());
    EXPECT_FALSE(shows("start_button"));
    EXPECT_FALSE(shows("invite_button"));
}

TEST_F(TableShell, AGuestHasNoStartButtonUntilMadeHost) {
    enter(threeBots);
    sit(0);
    EXPECT_FALSE(shows("start_button"));
    EXPECT_FALSE(shows("invite_button"));
    // Names seat 0, the player's own, as host with no match running, and the button appears at
    // once. Standing up takes it away again.
    announce("update_host", {{"host_id", 0}, {"is_playing", false}});
    EXPECT_TRUE(shows("start_button"));
    chooseFromMenu("stand_button");
    EXPECT_FALSE(shows("start_button"));
}

TEST_F(TableShell, BaCayMayStartByItself) {
    host();
    // The practice table belongs to another game, so a controller for this one is added by hand
    // and told the room's id.
    auto* start = StartGameController::create(&GameType::__BA_CAY__);
    start->updateRoomId(served(nobody).room().id(), false);
    root()->addSubController(start);
    server().tap().ignore("game.ready");
    app_configuration::__AUTO_BET_BACAY__ = true;
    // The added controller was not there when the player first sat, so they sit again for it to
    // hear. Seat 2 rather than 0 shows that the request carries the real seat and not a default.
    chooseFromMenu("stand_button");
    sit(2);
    // Alone at the table nothing is sent, even with the setting on; the first bot brings the
    // request.
    EXPECT_THAT(requests("game.ready"), IsEmpty());
    served(nobody).setBots(1);
    ASSERT_TRUE(stepUntil([&] { return !requests("game.ready").empty(); }));
    EXPECT_EQ(requests("game.ready")[0].integer("seat"), 2);
}

TEST_F(TableShell, AMatchUnderWayHoldsTheStartBackUnderEitherNameOfTheTablesDescription) {
    host();
    for (const char* description : {"table_info", "get_table_info"}) {
        SCOPED_TRACE(description);
        auto* start = StartGameController::create(&GameType::__TIEN_LEN_MIEN_NAM__);
        root()->addSubController(start);
        // Hands the message straight to this controller, so the table's own one hears none of it.
        const auto hear = [&](const char* command, const connection_object& params = {}) {
            start->listen(nullptr, engine::make<extension_data>(command, params));
        };
        // Looks inside this controller alone, because the table's own start controller has nodes
        // of the same names.
        const auto shows = [&](const char* node) { return ui::find(start, node)->visible(); };
        connection_array players;
        for (int seat : {0, 1})
            players.pushObject({{"seat", seat}});
        // A match is running with seats 0 and 1 taken. The player then sits as host and a third
        // player joins, which would otherwise bring the button; it must wait for new_match.
        hear(description, {{"is_playing", true},
                           {"host_id", 0},
                           {"list_players", players},
                           {"match_info", connection_object{{"fight_turn", 1}}}});
        hear("player_seat", {{"can_seat", 1}, {"seat", 0}, {"host_id", 0}});
        hear("new_player", {{"player_seat", 2}, {"host_id", 0}});
        EXPECT_FALSE(shows("start_button"));
        EXPECT_TRUE(shows("text"));
        hear("new_match");
        EXPECT_TRUE(shows("start_button"));
        // Closed before the next round, so that one added controller at a time listens.
        ui::close(start);
        step();
    }
}

TEST_F(TableShell, InvitesEachPlayerOnce) {
    Peer& friendOfOurs = line().logIn("thuha");
    server().accounts().find("thuha")->nick = "Nguyễn Thị Thu Hà Hà Nội";
    host();
    server().tap().hold("get_list_invite");
    tap("invite_button");
    snap("shell_invite_loading");
    EXPECT_TRUE(showsText(text("invite", "LOADING")));
    server().tap().restore("get_list_invite");
    stepSeconds(1);

    // The name is cut after 16 characters, counted as letters and not bytes, and two dots follow.
    // The place is taken once, so both taps land on the same spot even if the row changes after
    // the first.
    const engine::Vec2 row = findText("Nguyễn Thị Thu H..")->boundsInScene().center();
    tapAt(row);
    tapAt(row);
    snap("shell_invite");
    // Two taps, yet the friend receives one invitation.
    ASSERT_THAT(friendOfOurs.replies("game_invite"), SizeIs(1));
    EXPECT_EQ(friendOfOurs.replies("game_invite")[0].text("user_invite"), ownNick);
    tap("close");
    EXPECT_FALSE(shows("player_listview"));

    server().tap().edit("get_list_invite",
                        [](kit::Object& reply) { reply.put("list_invite", kit::Array{}); });
    // A free seat opens the same popup, over the panel and the launcher.
    tap("seat_2");
    settle();
    EXPECT_NE(whyUnreachable(find("menu_button")), "");
    EXPECT_NE(whyUnreachable(find("hover")), "");
    snap("shell_invite_empty");
    EXPECT_TRUE(showsText(text("invite", "NO_PLAYERS")));

    // It gives way to the hand when the player's turn comes, not before.
    announce("fight_turn", {{"fight_turn", 2}, {"can_skip", 0}});
    settle();
    EXPECT_TRUE(showsText(text("invite", "NO_PLAYERS")));
    announce("fight_turn", {{"fight_turn", 0}, {"can_skip", 0}});
    settle();
    EXPECT_FALSE(showsText(text("invite", "NO_PLAYERS")));
    tap("invite_button");
    settle();
    EXPECT_TRUE(showsText(text("invite", "NO_PLAYERS")));
    // A deal that gives seat 0 the first turn closes the popup too, with no separate fight_turn
    // event.
    announce("deal_card", {{"cards", std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                           {"fight_turn", 0},
                           {"time_wait", 20000}});
    settle();
    EXPECT_FALSE(showsText(text("invite", "NO_PLAYERS")));
}

TEST_F(TableShell, TheHostLocksAndUnlocksTheTable) {
    host();
    // A reference into the room, so the later checks read the password as it is by then.
    const std::string& password = served(nobody).room().password;
    tap("password_button");
    EXPECT_NE(whyUnreachable(find("hover")), "");
    // Spaces around the entry are dropped first, which leaves nothing of "  ". Then "ab" is too
    // short at two bytes, while "aê" passes: two letters, but three bytes in UTF-8.
    for (const auto& [typed, answer] :
         {std::pair{"  ", "EMPTY"}, {" ab ", "NOT_ENOUGH"}, {" aê ", "SUCCESS"}}) {
        fill("box", typed);
        if (answer == std::string("SUCCESS"))
            snap("shell_password");
        tap("ok_button");
        step(2);
        EXPECT_EQ(toast(), text("setpass", answer));
    }
    EXPECT_EQ(password, "aê");
    EXPECT_FALSE(shows("box"));
    EXPECT_FALSE(logged("aê"));

    // On a locked table the button removes the password instead of opening the box. Both taps go
    // out before any reply, and the second must not spoil the result of the first.
    server().tap().hold("set_room_pass");
    tap("password_button");
    tap("password_button");
    server().tap().restore("set_room_pass");
    step(2);
    EXPECT_THAT(requests("game.set_room_pass"), SizeIs(2));
    EXPECT_EQ(toast(), text("setpass", "REMOVE"));
    EXPECT_EQ(password, "");
}

TEST_F(TableShell, ARefusedPasswordOrRemovalIsNotReportedAsDone) {
    host();
    tap("password_button");
    fill("box", "abc");
    pressKey(engine::Key::Return);
    step(2);
    // The box has closed by now, so this second Return must send nothing.
    pressKey(engine::Key::Return);
    step(2);
    EXPECT_THAT(requests("game.set_room_pass"), SizeIs(1)) << "the hidden box kept the keyboard";
    // Having stood up, the player is no longer host, so the server refuses the removal and the
    // password stays.
    chooseFromMenu("stand_button");
    tap("password_button");
    step(2);
    EXPECT_EQ(toast(), text("setpass", "WRONG"));
    EXPECT_EQ(served(nobody).room().password, "abc");

    chooseFromMenu("leave_button");
    // Here the player merely watches. After the refusal the box stays open until it is closed by
    // hand.
    enter(threeBots);
    tap("password_button");
    fill("box", "abc");
    tap("ok_button");
    step(2);
    EXPECT_EQ(toast(), text("setpass", "WRONG"));
    tap("close");
    EXPECT_FALSE(shows("box"));
}

TEST_F(TableShell, OutlastsRepliesWithoutKeys) {
    host();
    allowWarning("");
    tap("invite_button");
    // One entry lacks its keys and the other is a number instead of an object.
    announce("get_list_invite", {{"list_invite", kit::Array{kit::Object{}, 7}}});
    // A missing seat must not be read as 0, which is the player's own: a player_leave without one
    // would otherwise make them stand.
    for (const char* command :
         {"player_leave", "player_seat", "new_player", "update_host", "table_info", "set_room_pass"})
        announce(command);
    tap("close");
    EXPECT_TRUE(canStand());
    chooseFromMenu("leave_button");
    EXPECT_EQ(listedGame(), mienNam);
}

} // namespace
} // namespace test
