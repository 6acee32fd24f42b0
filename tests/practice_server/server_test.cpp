/*
 * Runs a practice server and its clients in one process over local connections, and checks what
 * the clients receive back. Client calls are sent first, line.settle() then lets both sides work
 * through them, and the replies and events gathered in each test::Peer are read afterwards. Some
 * tests also act on the server directly, through its accounts, rooms, sessions and the tap on its
 * outgoing replies. The last tests use bare channels and sockets instead, and so poll the server
 * by hand.
 */
#include "practice_server/server.h"

#include "support/base/log_watch.h"
#include "support/line/served.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <filesystem>

namespace {

using namespace kit::event;
using testing::ElementsAre;
using testing::HasSubstr;

// Writes the callbacks of different kinds into one list, so a test can check their order relative
// to one another. onUserInfo records nothing; it adds a field to the reply, which shows that a
// module's additions reach the client.
struct Witness : practice::Module {
    explicit Witness(practice::Server&) {}
    void onLogin(practice::Session&) override { seen.push_back("login"); }
    void onUserInfo(practice::Session&, kit::Object& reply) override { reply.put("phone", "0912"); }
    void afterUserInfo(practice::Session&) override { seen.push_back("informed"); }
    void onJoin(practice::Session&, practice::Room& room) override { seen.push_back("+" + room.name()); }
    void onLeave(practice::Session&, practice::Room& room) override { seen.push_back("-" + room.name()); }
    void onDisconnect(practice::Session&) override { seen.push_back("gone"); }

    std::vector<std::string> seen;
};

class PracticeServer : public test::Served {
protected:
    // Returns the peer whether or not the login was accepted, so the caller reads either its Login
    // or its LoginError events. Each call adds a new peer, so index 0 is the outcome of this very
    // attempt. The first settle completes the connection before the login is sent.
    test::Peer& tryLogin(const std::string& name, const std::string& password, kit::Object details = {}) {
        test::Peer& peer = line.addPeer();
        peer.client.connect("127.0.0.1", server.port());
        line.settle();
        peer.client.login(zone, name, password, std::move(details));
        line.settle();
        return peer;
    }

    // Starts as the server's own zone; a test overwrites it to make later logins ask for another
    // one.
    std::string zone = server.options().zone;
};

// The requests go out in one batch, so the results depend on the server handling them in order.
// The same form is sent twice: the first creates the account and the second finds the name taken.
// The login with the new name comes after a logout on the same connection.
TEST_F(PracticeServer, RegistersAnAccountThatThenLogsIn) {
    test::Peer& peer = tryLogin("", "");
    const kit::Object form{{"user_name", "binh"}, {"password", "mật khẩu"}};
    peer.client.sendExtension("lobby.register", form);
    peer.client.sendExtension("lobby.register", form);
    peer.client.logout();
    peer.client.login(zone, "binh", "mật khẩu", {});
    peer.client.sendExtension("lobby.user_info", {});
    line.settle();

    EXPECT_TRUE(peer.replies("register").at(0).flag("is_success"));
    EXPECT_FALSE(peer.replies("register").at(1).flag("is_success"));
    EXPECT_NE(peer.replies("register").at(1).text("reason"), "");
    EXPECT_EQ(peer.all<Logout>().size(), 1u);
    EXPECT_EQ(peer.replies("user_info").at(0).text("nick_name"), "binh");
}

TEST_F(PracticeServer, RefusesLoginsWithAReasonForThePlayer) {
    server.accounts().add("an", "secret");
    server.accounts().add("guest");
    // at(0) throws when there is no LoginError, so a login that is accepted by mistake fails the
    // test here.
    const auto refusal = [&](const char* name, const char* password) {
        return tryLogin(name, password).all<LoginError>().at(0).errorMessage;
    };
    EXPECT_THAT(refusal("an", "wrong"), HasSubstr(R"(<<{"em":"Mật khẩu không đúng."}>>)"));
    EXPECT_THAT(refusal("guest", ""), HasSubstr("Mật khẩu"));
    EXPECT_THAT(refusal("nobody", "secret"), HasSubstr("không tồn tại"));
    // Keeps "an" online, so the next attempt is refused although its password is right.
    line.logIn("an");
    EXPECT_THAT(refusal("an", "secret"), HasSubstr("nơi khác"));
    zone = "Elsewhere";
    EXPECT_THAT(refusal("an", "secret"), HasSubstr("zone"));
}

// The device is recognised by its imei. While the first guest is still connected, a second login
// from the same device gets a different name; once the first is gone, its name is handed out
// again.
TEST_F(PracticeServer, GivesADeviceItsGuestBackUnlessThatIsPlaying) {
    const kit::Object guest{{"type", 2}, {"imei", "device"}};
    const auto nameOf = [](const test::Peer& peer) {
        return peer.all<Login>().at(0).data.text("$FS_NEW_LOGIN_NAME");
    };
    test::Peer& first = tryLogin("", "", guest);
    EXPECT_NE(nameOf(tryLogin("", "", guest)), nameOf(first));
    // No settle is needed here, because tryLogin settles after connecting and before it sends the
    // login, by which time the server can have seen the disconnect.
    first.client.disconnect();
    EXPECT_EQ(nameOf(tryLogin("", "", guest)), nameOf(first));
}

TEST_F(PracticeServer, RefusesJoinsAndThenLeavesNoRoom) {
    server.addRoom("locked").password = "1234";
    // With a capacity of 0 the room counts as full while it is still empty.
    server.addRoom("full").capacity = 0;
    test::Peer& peer = line.logIn("an");
    // Five joins give four errors in this order: the first lobby join succeeds, the second gets 19
    // for being there already, "full" gets 20, "locked" gets 21 for the wrong password, and
    // "nowhere" gets 22.
    for (const char* room : {practice::lobbyRoom, practice::lobbyRoom, "full", "locked", "nowhere"})
        peer.client.joinRoom(room, "4321");
    line.settle();

    std::vector<int> codes;
    for (const RoomJoinError& error : peer.all<RoomJoinError>())
        codes.push_back(error.code);
    EXPECT_THAT(codes, ElementsAre(19, 20, 21, 22));
    // The refused joins must not have cost the session its place in the lobby. The successful join
    // further down replaces the lobby, so a session ends up in one room and not in two.
    EXPECT_THAT(sessionOf("an").rooms(), ElementsAre(server.findRoom(practice::lobbyRoom)));

    peer.client.joinRoom("locked", "1234");
    line.settle();
    EXPECT_THAT(sessionOf("an").rooms(), ElementsAre(server.findRoom("locked")));
}

TEST_F(PracticeServer, KeepsChatAndRequestsInsideTheirRoom) {
    practice::Room& table = server.addRoom("table");
    table.on("game.poke", [](const practice::Request& request) { request.reply({}); });
    test::Peer& an = line.logIn("an");
    test::Peer& binh = line.logIn("binh");
    test::Peer& outsider = line.logIn("outsider");
    // Puts the two players in from the server's side, so no join request is needed. The outsider
    // is logged in but stays out of the room.
    server.join(sessionOf("an"), table);
    server.join(sessionOf("binh"), table);

    // Both peers send the same three things: a message to the table, a poke addressed to the table
    // and a poke without a room. Just the addressed poke from "an" may be answered, because the
    // handler belongs to the room and the outsider isn't in it.
    for (test::Peer* peer : {&an, &outsider}) {
        peer->client.sendPublicMessage(table.id(), "chào", {{"send_name", "admin"}});
        peer->client.sendExtension("game.poke", {}, table.id());
        peer->client.sendExtension("game.poke", {});
    }
    line.settle();
    for (const test::Peer* peer : {&an, &binh}) {
        ASSERT_EQ(peer->all<PublicMessage>().size(), 1u);
        // The sender claimed to be "admin", but the name that arrives is that of the session.
        EXPECT_EQ(peer->all<PublicMessage>()[0].data.text("send_name"), "an");
    }
    EXPECT_EQ(an.replies("poke").size(), 1u);
    EXPECT_TRUE(outsider.all<PublicMessage>().empty());
    EXPECT_TRUE(outsider.replies("poke").empty());
}

TEST_F(PracticeServer, TellsModulesOfASessionsWholeLife) {
    const Witness& witness = server.add<Witness>();
    server.addRoom("table");
    test::Peer& peer = line.logIn("an");
    peer.client.joinRoom(practice::lobbyRoom);
    peer.client.sendExtension("lobby.user_info", {});
    peer.client.joinRoom("table");
    line.settle();
    EXPECT_EQ(peer.replies("user_info").at(0).text("phone"), "0912");

    // With handshakes ignored, the cut client can't take its session up again while the test
    // waits.
    server.tap().ignore(practice::builtin::handshake);
    sessionOf("an").cut();
    // A cut session keeps its room for a while: after 29 the last entry is still the join, and one
    // more brings both "-table" and "gone", in that order.
    wait(29);
    EXPECT_EQ(witness.seen.back(), "+table");
    wait(1);
    EXPECT_THAT(witness.seen,
                ElementsAre("login", "+The Lobby", "informed", "-The Lobby", "+table", "-table", "gone"));
}

// The module names 23 before 10, yet 10 comes first in the reply and 23 sixteenth, so the order is
// the server's and not the module's. The comparison covers the whole list, so a game added, lost
// or moved changes the result.
TEST_F(PracticeServer, OffersEveryGameThatAModuleServes) {
    struct DiceRooms : practice::Module {
        explicit DiceRooms(practice::Server&) {}
        std::vector<int> games() const override { return {23, 10}; }
    };
    server.add<DiceRooms>();
    test::Peer& peer = line.logIn("an");
    peer.client.joinRoom(practice::lobbyRoom);
    peer.client.sendExtension("lobby.user_info", {});
    line.settle();
    EXPECT_EQ(peer.replies("game_view").at(0).integers("game"),
              (std::vector{10, 2, 1, 7, 4, 6, 5, 0, 8, 3, 11, 17, 14, 18, 12, 23, 16, 19, 15}));
}

TEST_F(PracticeServer, LetsATestEditHoldAndDropReplies) {
    test::Peer& peer = line.logIn("an");
    // The edit must be in place before the broadcast. It turns the 1 sent below into the 2 that
    // arrives once the message is released.
    server.tap().edit("held", [](kit::Object& params) { params.put("n", params.integer("n") + 1); });
    server.tap().hold("held");
    server.tap().drop("dropped");
    server.broadcast("held", {{"n", 1}});
    server.broadcast("dropped");
    line.settle();
    EXPECT_TRUE(peer.replies("held").empty());

    // Restoring releases a held message, but a dropped one is gone for good: "held" arrives late,
    // "dropped" never does.
    server.tap().restore("held");
    server.tap().restore("dropped");
    line.settle();
    EXPECT_EQ(peer.replies("held").at(0).integer("n"), 2);
    EXPECT_TRUE(peer.replies("dropped").empty());
}

// A name of exactly kit::maxCount characters can still be sent and draws an ordinary refusal. One
// character more in a broadcast is too long, so that message is dropped with a warning while the
// connection lives on, and the second "news" is the one that arrives.
TEST_F(PracticeServer, SurvivesTextsThatAreTooLongToPassOn) {
    test::expectWarning("Dropped a message");
    const std::string longest(kit::maxCount, 'x');
    EXPECT_EQ(tryLogin(longest, "", {{"type", 1}}).all<LoginError>().size(), 1u);

    test::Peer& peer = line.logIn("an");
    server.broadcast("news", {{"text", longest + "x"}});
    server.broadcast("news");
    line.settle();
    EXPECT_EQ(peer.replies("news").size(), 1u);
}

TEST_F(PracticeServer, DropsAClientThatSendsNonsenseAndServesTheOthers) {
    test::expectWarning("Giving up a connection");
    test::Peer& peer = line.logIn("an");
    kit::Channel vandal(kit::Socket("127.0.0.1", server.port()));
    vandal.sendBytes(kit::Bytes{0x88, 0xff, 0xff, 0xff, 0xff});
    // The vandal isn't part of the line, so both ends are polled by hand until the server has
    // closed the connection.
    while (!vandal.dropped()) {
        server.poll(0);
        vandal.poll();
    }
    peer.client.sendExtension("lobby.user_info", {});
    line.settle();
    EXPECT_EQ(peer.replies("user_info").size(), 1u);
}

// The ping goes out last, so its answer shows that the server got past the three unknown messages
// without replying to them or hanging up. Each must leave a warning with its numbers, such as
// "message 0/-1".
TEST_F(PracticeServer, AnswersPingsAndSkipsWhatNobodyHandles) {
    kit::Channel client(kit::Socket("127.0.0.1", server.port()));
    client.send(kit::action::handshake, {});
    for (const kit::Action unknown : {kit::Action{0, -1}, kit::Action{-1, 1}, kit::Action{0, 1000}}) {
        test::expectWarning(fmt::format("message {}/{}", unknown.controller, unknown.id));
        client.send(unknown, {});
    }
    client.send(kit::action::ping, {});
    std::vector<kit::Action> answers;
    // Stops on a dropped connection too, so that a server which hangs up fails the comparison
    // below instead of blocking the test.
    while (answers.size() < 2 && !client.dropped()) {
        server.poll(0);
        for (const kit::Message& message : client.poll())
            answers.push_back(message.action);
    }
    EXPECT_THAT(answers, ElementsAre(kit::action::handshake, kit::action::ping));
}

TEST_F(PracticeServer, NeedsOneDescriptorAConnectionAndClosesThoseThatStaySilent) {
    // Iterating over the directory opens a descriptor of its own. It is counted both times and
    // cancels out in the difference.
    const auto descriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    test::Peer& peer = line.logIn("an");
    constexpr int silent = 20;
    std::vector<kit::Socket> sockets;
    for (int i = 0; i < silent; ++i) {
        kit::Socket& socket = sockets.emplace_back("127.0.0.1", server.port());
        while (socket.state() == kit::Socket::State::Connecting)
            socket.poll();
    }
    // Taken once the clients' own sockets are open, so the growth comes from the server's ends
    // alone: one poll accepts 20 connections and adds 20 descriptors.
    const auto before = descriptors();
    server.poll(0);
    ASSERT_EQ(server.traffic().size(), silent + 1u);
    EXPECT_EQ(descriptors() - before, silent);

    // Without settling, which would wait for the silent ones.
    const auto pass = [&](int seconds) {
        // Goes second by second, so the logged-in peer gets its turn to process events between the
        // steps and isn't taken for a silent one.
        for (int second = 0; second < seconds; ++second) {
            engine::clock::advance(1);
            server.poll(1);
            peer.client.processEvents();
        }
    };
    // Stops one second short of the idle limit, when nobody may be closed yet. The two seconds
    // after that go past it, and of the 21 connections just the peer's remains.
    pass(static_cast<int>(server.options().idleSeconds) - 1);
    EXPECT_EQ(server.traffic().size(), silent + 1u);
    pass(2);
    EXPECT_EQ(server.traffic().size(), 1u);
    peer.events.clear();
    peer.client.sendExtension("lobby.user_info", {});
    line.settle();
    EXPECT_EQ(peer.replies("user_info").size(), 1u);
}

} // namespace
