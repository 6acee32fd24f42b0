// How the lobby, the bar, the tiles, the launcher and the slot chooser get a player into a game.
#include "scenarios/lobby/lobby_scenario.h"

#include "app/navigation.h"
#include "lobby/mini_games/mini_games_choice_room_controller.h"
#include "lobby/mini_games/mini_games_hover_controller.h"
#include "openers/stand_in_games.h"
#include "table/floating_game.h"
#include "ui/view.h"
#include "ui/widgets.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Openers : public test::LobbyScenario {
protected:
    Openers() {
        installStandInGames();
        for (const char* request : {"taixiu.get_table_info", "minigame_taixiu.minigame_taixiu_get_table_info",
                                    "baucua.baucua_get_table_info", "xeng.xeng_get_table_info",
                                    "slotmachine.slotmachine_get_table_info"})
            server().tap().ignore(request);
    }

    StandInGame* game() { return controller<StandInGame>(); }
    std::vector<Controller*> floatingGames() {
        std::vector<Controller*> games;
        __mini_game_get(root(), games);
        return games;
    }
    Controller* addLauncher() {
        Controller* launcher = MiniGames_Hover_Controller::create();
        ui::openPopup(root(), launcher);
        return launcher;
    }
    // The ring has to settle after the tap on the hover button before one of its own buttons,
    // tagged with the game's id, can be tapped.
    void chooseOnRing(int gameId) {
        tapAndSettle("hover");
        tap(find("buttons_mini_game")->childTagged(gameId));
        settle();
    }
    /// `firstRequest` is null for a game that asks by itself.
    void expectOpen(const std::string& description, const std::string& room, const char* firstRequest) {
        // A fatal assertion leaves only this method, so a caller that goes on to use game() wraps
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(game(), nullptr) << description;
        EXPECT_EQ(game()->description, description);
        EXPECT_EQ(game()->getRoomId(), server().findRoom(room)->id());
        // Both "tai xiu" and "mini tai xiu" have this ending, and neither may accept every room;
        // the other games must.
        EXPECT_EQ(game()->acceptsEveryRoom(), !description.ends_with("tai xiu"));
        EXPECT_TRUE(game()->getView()->inScene());
        if (firstRequest) {
            EXPECT_EQ(server().tap().received(firstRequest).at(0).roomId, game()->getRoomId());
        }
    }
};

TEST_F(Openers, TheRingOpensEachMiniGameInItsRoom) {
    struct Case {
        int id;
        const char *description, *room, *firstRequest;
    };
    const Case cases[] = {
        {12, "mini tai xiu", "Room Minigame Tai Xiu", "minigame_taixiu.minigame_taixiu_get_table_info"},
        {23, "bau cua", "Room Bau Cua", "baucua.baucua_get_table_info"},
        {19, "mini poker in Room Mini Poker", "Room Mini Poker", nullptr},
        {15, "xeng", "Room Xeng", "xeng.xeng_get_table_info"}};
    enterWithAllGames();
    Controller* launcher = addLauncher();
    for (const Case& c : cases) {
        const bool xeng = c.id == 15;
        // Counted anew in each round, so the check holds whether or not closing the previous game
        // left its room.
        const size_t roomsBefore = session().rooms().size();
        chooseOnRing(c.id);
        ASSERT_NO_FATAL_FAILURE(expectOpen(c.description, c.room, c.firstRequest));
        EXPECT_EQ(game()->getParent(), launcher);
        EXPECT_EQ(game()->getView()->parent(), xeng ? root()->getView() : launcher->getView());
        // Each joins its room leaving none, so that a player at a table keeps the seat.
        EXPECT_EQ(session().rooms().size(), roomsBefore + 1);
        ui::close(game());
    }
    EXPECT_THAT(joins(), SizeIs(4)) << "The bar, which did not ask, joins nothing";
}

TEST_F(Openers, TheBarAsksForOneGameAtATimeAndNotForOneThatIsOpen) {
    enterWithAllGames();
    // An answer that no opener has asked for must not lead to a join.
    push("play_taixiu", {{"room_name", "Room Minigame Tai Xiu"}});
    EXPECT_THAT(joins(), IsEmpty());

    tapAndSettle("mini_game_button");
    // While the answer is held, a second tap on the same button and a tap on another one fall into
    // the wait. Neither may send a request.
    server().tap().hold("play_baucua");
    for (const char* button : {"bau_cua_arm", "bau_cua_arm", "tai_xiu_arm"})
        tap(button);
    server().tap().restore("play_baucua");
    settle();
    expectOpen("bau cua", "Room Bau Cua", "baucua.baucua_get_table_info");
    // Bau cua is open by now, so this tap must not ask again. The single request counted below
    // covers it as well as the doubled tap above.
    tapAndSettle("mini_game_button");
    tapAndSettle("bau_cua_arm");
    EXPECT_THAT(requests("lobby.play_baucua"), SizeIs(1));
    EXPECT_THAT(requests("lobby.play_taixiu"), IsEmpty());

    // A room without seats makes the join fail. That must not leave the bar waiting, so the tap on
    // tai xiu afterwards still has to open a second game.
    server().findRoom("Room Mini Poker")->capacity = 0;
    tapAndSettle("mini_game_button");
    tapAndSettle("mini_poker_arm");
    EXPECT_THAT(floatingGames(), SizeIs(1));
    tapAndSettle("mini_game_button");
    tapAndSettle("tai_xiu_arm");
    const std::vector<Controller*> games = floatingGames();
    ASSERT_THAT(games, SizeIs(2));

    __mini_game_to_top(games[0]);
    settle();
    EXPECT_EQ(games[0]->getView()->localZ(), 2);
    EXPECT_EQ(games[1]->getView()->localZ(), 1);
    EXPECT_EQ(ui::find(games[0], "mini_main")->scaleX(), 1.25f);
    EXPECT_EQ(ui::find(games[1], "mini_main")->scaleX(), 0.5f);
}

TEST_F(Openers, TilesAndBarThatAskTogetherOpenOneGame) {
    servedLobby().offer({10, 12, 23});
    enter();
    tapAndSettle("tlmn");
    ASSERT_NE(controller<MiniGames_ChoiceRoom_Controller>(), nullptr);
    // Mini poker has the id 19, which is not among the three on offer.
    EXPECT_FALSE(shows("mini_poker"));

    // Held so that the tile and the bar have both asked before either is answered. They do not
    // wait for each other, hence two requests, and the two answers must still end in one game.
    server().tap().hold("play_taixiu");
    tap("tai_xiu");
    tapAndSettle("mini_game_button");
    tap("tai_xiu_arm");
    EXPECT_THAT(requests("lobby.play_taixiu"), SizeIs(2));
    server().tap().restore("play_taixiu");
    settle();
    EXPECT_THAT(floatingGames(), SizeIs(1));
}

TEST_F(Openers, TaiXiuReplacesTheLobbyWhoseRoomIsJoinedAgainAfterwards) {
    enterWithAllGames();
    tapAndSettle("taixiu");
    ASSERT_NO_FATAL_FAILURE(expectOpen("tai xiu", "Room Tai Xiu", "taixiu.get_table_info"));
    EXPECT_EQ(controller<LobbyController>(), nullptr);
    // The lobby's controller is gone, so the way back starts from the game, and the lobby's room
    // has to be joined anew.
    navigation::showLobby(game());
    settle();
    EXPECT_TRUE(isIn(practice::lobbyRoom));

    // This time the join leaves a mini game's room, and the server refuses the lobby's as joined already.
    tapAndSettle("mini_game_button");
    tapAndSettle("bau_cua_arm");
    tapAndSettle("mini_game_button");
    tapAndSettle("taixiu");
    navigation::showLobby(game());
    settle();
    // If the refusal were not taken as an answer, the loading view would stay up.
    EXPECT_FALSE(shows("loading_game_view"));
}

TEST_F(Openers, TheSlotChooserOutlivesARefusalAndOpensTheChosenMachine) {
    enter();
    practice::Room& room = *server().findRoom("Room Slot Machine");
    // The description gives money, bet and machine, in the order of createMachine's arguments.
    // Page 1 must yield the bet 500 and page 3 the bet 30, which is not the order in which the
    // jackpots are pushed.
    const std::pair<int, const char*> choices[] = {
        {0, "slot 0 0 3"}, {1, "slot 1 500 0"}, {3, "slot 1 30 2"}, {4, "slot 1 2 0"}};
    for (const auto& [page, description] : choices) {
        pushJackpots({{30, 1}, {500, 1}, {2, 1}, {100, 1}});
        tapAndSettle("jackpot_button");
        push("play_slotmachine", {{"room_name", room.name()}});
        EXPECT_FALSE(isIn(room.name())) << "Nobody asked";

        dynamic_cast<CustomUIPageView*>(find("slot_layout"))->jumpToPage(page);
        // The first tap meets a full room and opens nothing. The chooser has to stay usable,
        // because the same tap is repeated once there is a seat.
        room.capacity = 0;
        tapAndSettle("slot_layout");
        EXPECT_EQ(game(), nullptr);
        room.capacity = 1;
        tapAndSettle("slot_layout");
        ASSERT_NO_FATAL_FAILURE(
            expectOpen(description, room.name(), "slotmachine.slotmachine_get_table_info"));
        EXPECT_FALSE(shows("slot_layout"));
        // The machine's room is joined beside the lobby's, not in its place.
        EXPECT_TRUE(isIn(practice::lobbyRoom));

        // Without leaving, the next round would already be in the machine's room and fail its
        // check that the unasked answer joins nothing.
        server().leave(session(), room);
        navigation::showLobby(game());
        settle();
    }
}

} // namespace
