/*
 * Runs the connector against a practice server and checks both ends: what the server's tap
 * received and what the controllers heard. Requests are queued and sent off the main thread; their
 * replies come back as work posted to the engine's scheduler, which delivers them on the main
 * thread. A test therefore sends, calls exchange() and then looks. Most of the cases concern
 * order: what a queued request carries, and from which point a room or a connection counts as
 * gone.
 */
#include "net/app_connector.h"
#include "net/command_handlers.h"
#include "net/game_room_controller.h"
#include "net/requests.h"
#include "platform/engine/core/shutdown.h"
#include "support/base/log_watch.h"
#include "support/line/served.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using testing::ElementsAre;

constexpr char password[] = "hunter2-secret";

// Keeps whatever a controller hears and passes it on to the command handlers, so a test can check
// both the messages and what their handlers do.
template <class Base>
struct Recorder : Base {
    void listen(Observer*, engine::Object* data) override {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard.emplace_back(data);
        command_handlers.dispatch(data);
    }

    // Collects one field from the heard messages of one type, in order of arrival. The type comes
    // from the member pointer, so a field inherited from a base selects the messages of that base.
    template <class Message, class Field>
    std::vector<Field> all(Field Message::*field) const {
        std::vector<Field> found;
        for (engine::Object* data : heard) {
            if (const auto* message = dynamic_cast<Message*>(data))
                found.push_back(message->*field);
        }
        return found;
    }

    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<engine::Ptr<engine::Object>> heard;
    CommandHandlers command_handlers;
};

class Connector : public test::Served {
protected:
    // The members below are initialised before this body runs, so the screen is attached before
    // the line configures the connector.
    Connector() {
        line.configureConnector();
        server.accounts().add("an", password);
    }

    template <class Base = GameRoomController>
    engine::Ptr<Recorder<Base>> attached() {
        auto controller = engine::make<Recorder<Base>>();
        net::attach(controller);
        return controller;
    }

    // Settling comes first, so that the replies it brings in are already posted when the scheduler
    // runs; the other way round they would wait for the next call.
    void exchange() {
        line.settle();
        engine::scheduler().runPosted();
    }

    void logIn() {
        net::send<connect_input>(screen);
        exchange();
        net::send<login_input>(screen, "an", password, 0, 60, "ref", "device", "04/04/2018");
        exchange();
    }

    // Gives the screen the server's room id after the exchange, whether or not the join succeeded.
    // Later room requests from the screen go to that room, and the false keeps it from hearing
    // replies of other rooms.
    practice::Room& join(const std::string& name, int mode = join_room_input::leaveNoRoom,
                         int roomToLeave = noRoom) {
        practice::Room& room = server.addRoom(name);
        net::send<join_room_input>(screen, name, "", mode, roomToLeave);
        exchange();
        screen->updateRoomId(room.id(), false);
        return room;
    }

    /// The names of the requests that the server has received since the last call.
    std::vector<std::string> arrived() {
        // Requests still waiting in the queue have to reach the server before the tap is read.
        exchange();
        std::vector<std::string> names;
        for (const auto& request : server.tap().received())
            names.push_back(request.name);
        server.tap().forgetReceived();
        return names;
    }

    /// Keeps the request thread busy for a while, so that what is sent next has to queue.
    void congest() {
        const connection_object heavy{{"filler", std::vector<std::uint8_t>(400'000)}};
        for (int i = 0; i < 10; ++i)
            net::sendToRoom(screen, "game", "filler", heavy);
    }

    AppConnector& connector = *AppConnectorBuilder::getInstance();
    engine::Ptr<Recorder<GameRoomController>> screen = attached();
};

TEST_F(Connector, LogsInAndOutWithoutLoggingSecrets) {
    logIn();
    EXPECT_THAT(screen->all(&connect_output::status), ElementsAre("connected"));
    EXPECT_THAT(screen->all(&login_output::status), ElementsAre("success"));
    const kit::Object login = server.tap().received(practice::builtin::login).at(0).params;
    EXPECT_TRUE(login.object("p") == (kit::Object{{"password", password},
                                                  {"type", 0},
                                                  {"partner_id", 60},
                                                  {"ref_code", "ref"},
                                                  {"version_code", "04/04/2018"},
                                                  {"imei", "device"}}));

    net::send<log_out_input>(screen);
    net::send<login_input>(screen, "an", "wrong");
    net::send<login_input>(screen, "", "", 2);
    exchange();
    // Index 2 comes after the answers to the connect and the first login.
    EXPECT_TRUE(dynamic_cast<log_out_output*>(screen->heard.at(2).get()));
    EXPECT_THAT(screen->all(&login_output::status), ElementsAre("success", "fail", "success"));
    EXPECT_THAT(screen->all(&login_output::errorMessage),
                ElementsAre("", testing::HasSubstr("<<{\"em\""), ""));
    EXPECT_THAT(screen->all(&login_output::newLoginName), ElementsAre("", "", testing::StartsWith("khach")));
    // Neither the password nor the `pw` text of the login request may show up in the log.
    EXPECT_FALSE(test::logged(password));
    EXPECT_FALSE(test::logged(login.text("pw")));
}

TEST_F(Connector, ReportsAFailedConnectionAsLost) {
    server.kill();
    net::send<connect_input>(screen);
    exchange();
    EXPECT_THAT(screen->all(&connect_output::status), ElementsAre("lost"));
}

// A cut session comes back without a word to the screen; it takes a dead server and a wait to make
// the loss final and have it reported.
TEST_F(Connector, SaysNothingOfAResumedDropButReportsAFinalOne) {
    logIn();
    sessionOf("an").cut();
    exchange();
    EXPECT_THAT(screen->all(&connect_output::status), ElementsAre("connected"));
    server.kill();
    wait(30);
    exchange();
    EXPECT_THAT(screen->all(&connect_output::status), ElementsAre("connected", "lost"));
}

TEST_F(Connector, PumpsEventsByItselfUntilTheProgramEnds) {
    net::send<connect_input>(screen);
    // Nothing calls line.settle() here, so the connector has to fetch its events unaided; the loop
    // turns just the server and the scheduler.
    while (screen->heard.empty()) {
        server.poll(0);
        engine::scheduler().runPosted();
        std::this_thread::yield();
    }
    arrived();
    engine::shutDown();
    // After the shutdown a connect request has no effect: the server sees the disconnect and
    // nothing else.
    net::send<connect_input>(screen);
    EXPECT_THAT(arrived(), ElementsAre(practice::builtin::disconnect));
}

TEST_F(Connector, SendsRequestsInOrderAsTheyWereWhenSent) {
    logIn();
    connection_object params;
    for (int i = 0; i < 200; ++i) {
        // The same object is changed after each send, and copies of it share their values, so a
        // request must take its own snapshot when sent; otherwise one still queued could arrive
        // with a later number.
        params.putInt("n", i);
        net::sendToZone(screen, cmd::__LOBBY__, "count", params);
    }
    exchange();
    const auto requests = server.tap().received("lobby.count");
    ASSERT_EQ(requests.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(requests[i].params.integer("n"), i);
        EXPECT_EQ(requests[i].roomId, noRoom);
    }
}

TEST_F(Connector, JoinsInThreeModes) {
    logIn();
    practice::Room& first = join("first");
    join("second", join_room_input::leaveNoRoom);
    // Leaves `second`, the room joined last, and keeps `first`.
    practice::Room& third = join("third", join_room_input::leaveLastRoom);
    EXPECT_THAT(sessionOf("an").rooms(), ElementsAre(&first, &third));
    practice::Room& fourth = join("fourth", join_room_input::leaveGivenRoom, first.id());
    // Mode 3 is none of the three known ones, so the session's rooms stay as they were.
    join("unknown mode", 3);
    EXPECT_THAT(sessionOf("an").rooms(), ElementsAre(&third, &fourth));

    screen->heard.clear();
    join("first");
    join("first");
    EXPECT_THAT(screen->all(&join_room_output::success), ElementsAre(true, false));
    EXPECT_THAT(screen->all(&join_room_output::roomName), ElementsAre("first", ""));
    EXPECT_THAT(screen->all(&join_room_output::roomId), ElementsAre(first.id(), noRoom));
}

TEST_F(Connector, KeepsOtherRoomsRepliesFromARoomBoundController) {
    logIn();
    const practice::Room& other = join("other");
    const practice::Room& own = join("own");
    const auto floating = attached();
    // True lets a controller bound to a room hear replies from other rooms too, so `floating` gets
    // all three.
    floating->updateRoomId(own.id(), true);
    const auto roomless = attached();
    const auto plain = attached<Controller>();
    int fights = 0;
    screen->command_handlers.add(cmd::__FIGHT__,
                                 [&](const connection_object& params) { fights += params.getInt("n"); });

    // The cast gives the list one pointer type; null sends a reply that belongs to no room.
    for (const practice::Room* source : {&own, &other, static_cast<const practice::Room*>(nullptr)})
        sessionOf("an").send("fight", {{"n", 1}}, source);
    exchange();
    // The reply from `other` does not reach the screen, so its handler counts two of the three.
    EXPECT_EQ(fights, 2);
    EXPECT_THAT(screen->all(&extension_data::roomId), ElementsAre(own.id(), noRoom));
    EXPECT_THAT(plain->all(&extension_data::inRoom), ElementsAre(true, true, false));
    EXPECT_EQ(floating->heard.size(), 3u);
    EXPECT_EQ(roomless->heard.size(), 3u);
}

TEST_F(Connector, ChatsOnlyInAJoinedRoom) {
    logIn();
    const int room = join("table").id();
    // This room was not joined, so the message is dropped before it reaches the server.
    net::send<public_message_input>(screen, "an", "lạc phòng", room + 1);
    net::send<public_message_input>(screen, "an", "chào", room);
    exchange();
    EXPECT_THAT(screen->all(&public_message_output::message), ElementsAre("chào"));
    EXPECT_THAT(screen->all(&public_message_output::senderName), ElementsAre("an"));
    const auto sent = server.tap().received(practice::builtin::chat);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].params.object("p") ==
                (kit::Object{{"send_name", "an"}, {"send_from", "incomming-msg"}}));
}

TEST_F(Connector, ForgetsARoomOnlyAfterTheRequestsSentBefore) {
    logIn();
    practice::Room& room = join("table");
    server.leave(sessionOf("an"), room);
    join("table");

    // The backlog keeps the leave request waiting while the cache is cleared. Clearing at once
    // would drop that request, and not clearing at all would let the fight through, so the leave
    // request must arrive last.
    congest();
    net::sendToRoom(screen, cmd::__GAME__, cmd::__LEAVE_ROOM__);
    connector.clearRoomCache(room.id());
    net::sendToRoom(screen, cmd::__GAME__, cmd::__FIGHT__);
    EXPECT_EQ(arrived().back(), "game.leave_room");
}

TEST_F(Connector, ForgetsTheFloatingTaiXiuRoomWithItsLeaveRequest) {
    logIn();
    join("dice");
    // This leave request makes the connector forget the room without a call to clearRoomCache, so
    // the bet behind it is not sent.
    net::sendToRoom(screen, cmd::__MINIGAME_TAIXIU__, cmd::__MINIGAME_TAIXIU_LEAVE_ROOM__);
    net::sendToRoom(screen, cmd::__MINIGAME_TAIXIU__, cmd::__MINIGAME_TAIXIU_BET__);
    EXPECT_EQ(arrived().back(), "minigame_taixiu.minigame_taixiu_leave_room");
}

TEST_F(Connector, ForgetsTheRoomOfEveryGameThatLeavesItButATable) {
    logIn();
    // The flag says whether the leave request makes the connector forget the room. The command has
    // to match its group: baucua_leave_room sent to xeng keeps the room, and so does
    // game.leave_room.
    const std::pair<const char*, bool> leaves[] = {{"baucua.baucua_leave_room", true},
                                                   {"xeng.xeng_leave_room", true},
                                                   {"minipoker.minipoker_leave_room", true},
                                                   {"slotmachine.slotmachine_leave_room", true},
                                                   {"game.leave_room", false},
                                                   {"xeng.baucua_leave_room", false}};
    for (const auto& [leave, forgets] : leaves) {
        practice::Room& room = join(leave);
        const std::string group = std::string(leave).substr(0, std::string(leave).find('.'));
        net::sendToRoom(screen, group, std::string(leave).substr(group.size() + 1));
        net::sendToRoom(screen, group, cmd::__FIGHT__);
        EXPECT_EQ(arrived().back(), forgets ? leave : group + "." + cmd::__FIGHT__) << leave;
        server.leave(sessionOf("an"), room);
    }
}

TEST_F(Connector, GivesAConnectRightBehindADisconnectANewClientWithoutRooms) {
    logIn();
    join("table");
    // With this backlog the disconnect is still queued when the next connect is sent, so the two
    // must be handled in order for the second login to succeed.
    congest();
    net::send<disconnect_input>(screen);
    logIn();
    EXPECT_THAT(screen->all(&connect_output::status), ElementsAre("connected", "connected"));
    EXPECT_THAT(screen->all(&login_output::status), ElementsAre("success", "success"));
    // The screen still holds the old room id, but the new client has joined nothing, so this is
    // not sent and the login stays the last arrival.
    net::sendToRoom(screen, cmd::__GAME__, cmd::__FIGHT__);
    EXPECT_EQ(arrived().back(), practice::builtin::login);
}

TEST_F(Connector, ReportsARequestThatTheKitRefusesAsLostAndReleasesIt) {
    test::expectWarning("could not be sent");
    screen->sendData(engine::make<engine::Object>(), false);
    screen->sendData(nullptr, false);
    logIn();
    const auto request = engine::make<extension_data>("lobby.feed_back",
                                                      connection_object{{"text", std::string(40'000, 'a')}});
    screen->sendData(request, false);
    line.settle();
    // One reference is the test's own; the other goes when the posted work runs, so the request is
    // released on the main thread.
    EXPECT_EQ(request->referenceCount(), 2);
    exchange();
    EXPECT_EQ(request->referenceCount(), 1);
    EXPECT_THAT(screen->all(&connect_output::status), ElementsAre("connected", "lost"));
}

// Room id and flag pass from `table` to `chat` but stop at `popup`, which is not bound to a room,
// so `beyond` keeps noRoom.
TEST(GameRoomController, HandsItsRoomDownThroughRoomBoundControllersOnly) {
    const auto table = engine::make<GameRoomController>();
    const auto chat = engine::make<GameRoomController>();
    const auto popup = engine::make<Recorder<Controller>>();
    const auto beyond = engine::make<GameRoomController>();
    table->addSubController(chat);
    chat->addSubController(popup);
    popup->addSubController(beyond);
    table->updateRoomId(7, true);
    EXPECT_EQ(chat->getRoomId(), 7);
    EXPECT_TRUE(chat->acceptsEveryRoom());
    EXPECT_EQ(beyond->getRoomId(), noRoom);
    chat->removeSelf(true);
}

} // namespace
