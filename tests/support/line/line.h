#pragma once

#include "platform/kit/client.h"
#include "practice_server/server.h"

#include <deque>

namespace test {

/// A further client of the practice server, without any screens: another player.
class Peer {
public:
    kit::Client client{30};
    /// Everything that has happened to it, oldest first.
    std::vector<kit::Event> events;

    template <class Event>
    std::vector<Event> all() const {
        std::vector<Event> found;
        for (const kit::Event& event : events) {
            if (const auto* wanted = std::get_if<Event>(&event))
                found.push_back(*wanted);
        }
        return found;
    }

    /// The parameters of the replies with this command word.
    std::vector<kit::Object> replies(std::string_view command) const;
};

/// The lines between a practice server in this process and its clients: the connector, and any peers.
class Line {
public:
    explicit Line(practice::Server& server) : server_(server) {}

    /// Points the connector's host, port and zone at the server.
    void configureConnector();

    /// A peer that has not connected yet. It lives as long as the line.
    Peer& addPeer() { return peers_.emplace_back(); }
    /// A peer that is logged in to the account `name`, which is made if need be.
    Peer& logIn(const std::string& name);

    /// Returns when every request has been handled and every answer read, without any time passing for the
    /// server. The connector's reports then wait in the main thread's queue. A rig calls `server.poll(dt)`
    /// and this after each frame.
    void settle();

private:
    void pump();
    bool quiet();

    practice::Server& server_;
    std::deque<Peer> peers_;
};

} // namespace test
