/*
 * Joins a practice server to its clients within one process and moves their traffic until nothing
 * is under way. Settling alternates between pumping, which lets the server, the connector and the
 * peers handle what has arrived, and comparing the traffic figures of both ends. Pumping passes
 * zero as the time, so the server's clock stands still however often it repeats. Logging a peer in
 * settles after each step, because each builds on the server's answer to the one before.
 */
#include "support/line/line.h"

#include "app/app_configuration.h"
#include "net/connector/server_connector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace test {
namespace {

constexpr char host[] = "127.0.0.1";
constexpr char peerPassword[] = "peer-password";
// Real time, and only reached when something is wrong.
constexpr auto patience = std::chrono::seconds(20);

// The cast is unchecked, so the builder's instance has to be of this very type.
auto& connector() {
    return static_cast<SmartFoxAppConnector&>(*AppConnectorBuilder::getInstance());
}

// Finds two ends of one connection by the client's port, then compares what each sent with what
// the other received. If the client has sent 120 and the server received 80, something is still on
// its way.
bool mirrors(const kit::Traffic& client, const kit::Traffic& server) {
    return client.clientPort == server.clientPort && client.sent == server.received &&
           client.received == server.sent;
}

} // namespace

std::vector<kit::Object> Peer::replies(std::string_view command) const {
    std::vector<kit::Object> found;
    for (const kit::Event& event : events) {
        const auto* reply = std::get_if<kit::event::ExtensionResponse>(&event);
        if (reply && reply->cmd == command)
            found.push_back(reply->params);
    }
    return found;
}

void Line::configureConnector() {
    // Held to the end of the function, so that whoever takes the same lock sees the three settings
    // change together.
    const auto guard = connector().lock();
    app_configuration::__HOST__ = host;
    app_configuration::__SOCKET_PORT_TCP__ = server_.port();
    app_configuration::__ZONE_GAME__ = server_.options().zone;
}

Peer& Line::logIn(const std::string& name) {
    const practice::Account& account = server_.accounts().add(name, peerPassword);
    // The reference stays valid as more peers are added, because a deque does not move its
    // elements when it grows at the end.
    Peer& peer = addPeer();
    peer.client.connect(host, server_.port());
    settle();
    peer.client.login(server_.options().zone, name, account.password, {});
    settle();
    // A refusal is recorded without ending the test, and the peer is returned either way.
    EXPECT_EQ(peer.all<kit::event::Login>().size(), 1u) << name << " was not let in";
    return peer;
}

void Line::settle() {
    // Requests that the connector has yet to send would not show in the traffic, so the line could
    // look quiet too early.
    connector().waitForRequests();
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (pump(); !quiet(); pump()) {
        if (std::chrono::steady_clock::now() > deadline)
            FAIL() << "The line to the practice server does not settle";
        std::this_thread::yield();
    }
}

void Line::pump() {
    server_.poll(0);
    connector().update(0);
    for (Peer& peer : peers_) {
        for (kit::Event& event : peer.client.processEvents())
            peer.events.push_back(std::move(event));
    }
}

// A connection that only one end knows of is still being opened or closed.
bool Line::quiet() {
    std::vector<kit::Traffic> clients;
    if (const auto end = connector().traffic())
        clients.push_back(*end);
    for (const Peer& peer : peers_) {
        if (const auto end = peer.client.traffic())
            clients.push_back(*end);
    }
    const std::vector<kit::Traffic> served = server_.traffic();
    // Equal numbers alone are not enough: each client also needs a served end that mirrors it, in
    // whatever order the server lists them. Two clients against three served ends means that one
    // is still closing, and the line is not quiet.
    return clients.size() == served.size() &&
           std::all_of(clients.begin(), clients.end(), [&](const auto& client) {
               return std::any_of(served.begin(), served.end(),
                                  [&](const auto& end) { return mirrors(client, end); });
           });
}

} // namespace test
