/*
 * Drives a kit client against a practice server over a local socket: connecting, large and
 * compressed frames, dropped and resumed sessions, silence, malformed input and waiting for
 * traffic. The server's tap holds, ignores or edits messages to stage a fault, time is passed with
 * wait() or by freezing the peer alone, and the events the client reports are then counted. Timing
 * rests on three limits that the tests pin down: ten seconds to connect, 60 seconds of silence
 * before a retry, and 30 seconds of retrying before the session is lost.
 */
#include "platform/kit/client.h"
#include "platform/kit/socket.h"

#include "support/base/log_watch.h"
#include "support/line/served.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

namespace {

using namespace kit::event;
using KitClient = test::Served;

TEST_F(KitClient, IsConnectedOnlyOnceTheHandshakeIsAnswered) {
    server.tap().hold(practice::builtin::handshake);
    test::Peer& peer = line.addPeer();
    peer.client.connect("localhost", server.port());
    // Nine seconds stay below the ten at which an attempt is given up, so the same attempt can
    // still succeed once its handshake is released.
    wait(9);
    EXPECT_TRUE(peer.events.empty());

    server.tap().restore(practice::builtin::handshake);
    wait(5);
    ASSERT_EQ(peer.events.size(), 1u);
    EXPECT_TRUE(peer.all<Connection>().at(0).success);
}

TEST_F(KitClient, GivesUpASilentServerAfterTenSecondsAndCanTryAgain) {
    server.tap().ignore(practice::builtin::handshake);
    test::Peer& peer = line.addPeer();
    peer.client.connect("127.0.0.1", server.port());
    wait(10);
    EXPECT_FALSE(peer.all<Connection>().at(0).success);

    server.tap().restore(practice::builtin::handshake);
    peer.client.connect("127.0.0.1", server.port());
    line.settle();
    EXPECT_TRUE(peer.all<Connection>().at(1).success);
}

TEST_F(KitClient, FailsToConnectToABadAddress) {
    // The last port has the same low 16 bits as the real one: cut down to 16 bits, it would reach
    // the live server and the connection would succeed.
    for (const auto& [host, port] :
         {std::pair{"", server.port()}, {"127.0.0.1", 0}, {"127.0.0.1", server.port() + 65536}}) {
        test::Peer& peer = line.addPeer();
        peer.client.connect(host, port);
        line.settle();
        EXPECT_FALSE(peer.all<Connection>().at(0).success) << host << ':' << port;
    }
}

// Were the port let go, another test's listener could be handed it, or a client's own end, which then talks
// to itself: either way the client would be let in where nobody serves.
TEST_F(KitClient, AKilledServerRefusesEveryoneAndKeepsItsPort) {
    server.kill();
    test::Peer& peer = line.addPeer();
    peer.client.connect("127.0.0.1", server.port());
    line.settle();
    EXPECT_FALSE(peer.all<Connection>().at(0).success);
    EXPECT_ANY_THROW(kit::Listener{server.port()});
}

TEST_F(KitClient, CarriesAReplyLargerThanTheSocketsBuffers) {
    test::Peer& peer = line.logIn("an");
    kit::Bytes noise(6 << 20);
    // Random bytes hardly compress, so close to 6 MiB really crosses the socket and has to be
    // written and read in parts.
    for (auto& byte : noise)
        byte = static_cast<std::uint8_t>(server.dice()());
    server.broadcast("big", {{"noise", noise}});
    line.settle();
    EXPECT_TRUE(*peer.replies("big").at(0).get<kit::Bytes>("noise") == noise);
}

TEST_F(KitClient, UnpacksAFloodOfCompressedFramesALittleAtATime) {
    test::Peer& peer = line.logIn("an");
    constexpr size_t frames = 5;
    for (size_t i = 0; i < frames; ++i)
        server.broadcast("big", {{"zeros", kit::Bytes(1 << 20)}});
    // A mebibyte of zeros packs into a tiny frame, so all five can be waiting at once, yet one
    // call may hand over at most one. Events taken here bypass peer.events, hence the sum below.
    const size_t atOnce = peer.client.processEvents().size();
    EXPECT_LE(atOnce, 1u);
    line.settle();
    EXPECT_EQ(atOnce + peer.replies("big").size(), frames);
}

TEST_F(KitClient, ResumesAfterADropAndLosesNothingSentMeanwhile) {
    test::Peer& peer = line.logIn("an");
    server.tap().ignore(practice::builtin::handshake);
    sessionOf("an").cut();
    wait(3);
    EXPECT_EQ(peer.all<ConnectionRetry>().size(), 1u);

    sessionOf("an").send("missed");
    peer.client.sendExtension("lobby.user_info", {});
    wait(1);
    EXPECT_TRUE(server.tap().received("lobby.user_info").empty());

    server.tap().restore(practice::builtin::handshake);
    // Forty seconds outlast the 30-second window, so finding no ConnectionLost below also shows
    // that resuming ended the countdown.
    wait(40);
    EXPECT_EQ(peer.all<ConnectionResume>().size(), 1u);
    EXPECT_EQ(peer.replies("missed").size(), 1u);
    EXPECT_EQ(peer.replies("user_info").size(), 1u);
    EXPECT_TRUE(peer.all<ConnectionLost>().empty());
}

TEST_F(KitClient, IsLostWhenTheReconnectionTimeRunsOut) {
    test::Peer& peer = line.logIn("an");
    server.kill();
    wait(29);
    EXPECT_TRUE(peer.all<ConnectionLost>().empty());
    wait(1);
    EXPECT_EQ(peer.all<ConnectionLost>().size(), 1u);
}

TEST_F(KitClient, IsLostAtOnceWhenResumingIsRuledOut) {
    test::Peer& kicked = line.logIn("kicked");
    test::Peer& refused = line.logIn("refused");
    // Edited after the first two logins, so the zero reaches the third peer alone, which then
    // loses its connection without a retry.
    server.tap().edit(practice::builtin::login, [](kit::Object& reply) { reply.put("rs", std::int16_t{0}); });
    test::Peer& withoutWindow = line.logIn("without_window");

    sessionOf("kicked").kick();
    sessionOf("without_window").cut();
    sessionOf("refused").cut();
    // Outlasts the 30-second window on the server's side before the peers are settled, so the
    // refused peer does retry once but finds no session to resume.
    server.poll(31);
    line.settle();
    for (const test::Peer* peer : {&kicked, &refused, &withoutWindow}) {
        EXPECT_EQ(peer->all<ConnectionLost>().size(), 1u);
        EXPECT_EQ(peer->all<ConnectionRetry>().size(), peer == &refused ? 1u : 0u);
    }
}

TEST_F(KitClient, SkipsWhatNobodyHandlesOnceWarnedButEndsAtAMalformedFrame) {
    test::expectWarning("Giving up a connection");
    test::Peer& peer = line.logIn("an");
    peer.events.clear();
    practice::Session& session = sessionOf("an");
    for (const kit::Action unknown : {kit::Action{0, 1001}, kit::Action{0, -1}, kit::Action{-1, 13}}) {
        test::expectWarning(fmt::format("messages {}/{}", unknown.controller, unknown.id));
        session.send(unknown, {{"r", 1}});
        session.send(unknown, {{"r", 2}});
    }
    // Skipped without an event or a warning: the log holds three lines, one for each unknown
    // action although each was sent twice, and the two events left are the last words and the
    // loss.
    session.send(kit::action::publicMessage, {{"t", std::int8_t{1}}, {"m", "private"}});
    session.send("last_words");
    // A whole frame with a one-byte payload, 0x63, which is no object. What came before it is
    // still delivered, and the client reports a loss without trying to resume.
    session.sendBytes(kit::Bytes{0x80, 0, 1, 0x63});
    line.settle();
    ASSERT_EQ(peer.events.size(), 2u);
    EXPECT_EQ(peer.replies("last_words").size(), 1u);
    EXPECT_EQ(peer.all<ConnectionLost>().size(), 1u);
    EXPECT_EQ(test::loggedLines("which nobody handles").size(), 3u);
}

/// Lets time pass for the peer alone, as for a server that has frozen.
void freeze(test::Peer& peer, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        engine::clock::advance(1);
        for (kit::Event& event : peer.client.processEvents())
            peer.events.push_back(std::move(event));
    }
}

TEST_F(KitClient, PingsWhenItHasSentNothingSoThatAQuietSessionLives) {
    test::Peer& peer = line.logIn("an");
    const size_t sent = peer.client.traffic()->sent;
    const int quiet = static_cast<int>(server.options().idleSeconds) + 1;
    wait(quiet);
    // The division drops the unfinished interval. Comparing exact bytes also shows that nothing
    // but pings was sent.
    const size_t pings = quiet / static_cast<int>(kit::Liveness().pingAfterSeconds);
    EXPECT_EQ(peer.client.traffic()->sent - sent,
              pings * kit::encodeFrame(kit::pack(kit::action::ping, {})).size());
    EXPECT_TRUE(peer.all<ConnectionRetry>().empty());
    EXPECT_TRUE(sessionOf("an").connected());
}

TEST_F(KitClient, GivesUpAServerThatHasFallenSilent) {
    test::expectWarning("silent for 60 s");
    test::Peer& peer = line.logIn("an");
    freeze(peer, 59);
    EXPECT_TRUE(peer.all<ConnectionRetry>().empty());
    // The 60th second of silence starts the retries, and the 30-second window runs from there, so
    // the loss comes at 90.
    freeze(peer, 1);
    EXPECT_EQ(peer.all<ConnectionRetry>().size(), 1u);
    freeze(peer, 29);
    EXPECT_TRUE(peer.all<ConnectionLost>().empty());
    freeze(peer, 1);
    EXPECT_EQ(peer.all<ConnectionLost>().size(), 1u);
}

TEST_F(KitClient, ResumesWithAFrozenServerThatThawsInTime) {
    test::expectWarning("silent for 60 s");
    test::Peer& peer = line.logIn("an");
    // Sixty seconds until the retry plus 15 of the 30 in which a session can resume; the request
    // made meanwhile is kept and answered after the thaw.
    freeze(peer, 75);
    EXPECT_EQ(peer.all<ConnectionRetry>().size(), 1u);
    peer.client.sendExtension("lobby.user_info", {});
    wait(5);
    EXPECT_EQ(peer.all<ConnectionResume>().size(), 1u);
    EXPECT_EQ(peer.replies("user_info").size(), 1u);
    EXPECT_TRUE(peer.all<ConnectionLost>().empty());
}

// The pump of a quiet line sleeps in this wait, so each way out of it must come promptly: a word from the
// server, a wake from another thread, or the time given; and a client with no open line never sleeps there.
TEST_F(KitClient, WaitsForTrafficUntilTheServerSpeaksItIsWokenOrTheTimeIsUp) {
    using Clock = std::chrono::steady_clock;
    const auto secondsWaited = [](kit::Client& client, double seconds) {
        const auto start = Clock::now();
        EXPECT_TRUE(client.waitForTraffic(seconds));
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    constexpr double patience = 30;
    constexpr double shortWait = 0.05;

    kit::Client unconnected;
    EXPECT_FALSE(unconnected.waitForTraffic(patience));

    test::Peer& peer = line.logIn("an");
    EXPECT_GE(secondsWaited(peer.client, shortWait), shortWait * 0.9);

    server.broadcast("news", {});
    EXPECT_LT(secondsWaited(peer.client, patience), patience / 2);
    line.settle();
    EXPECT_EQ(peer.replies("news").size(), 1u);

    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(shortWait));
        peer.client.wake();
    });
    EXPECT_LT(secondsWaited(peer.client, patience), patience / 2);
    // Destroying a thread that is still joinable would terminate the process. EXPECT_LT does not
    // leave the test on failure, so this line is reached.
    waker.join();
    // A wake that came before the wait ends the next one.
    peer.client.wake();
    EXPECT_LT(secondsWaited(peer.client, patience), patience / 2);
}

} // namespace
