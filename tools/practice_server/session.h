#pragma once

#include "platform/kit/channel.h"
#include "practice_server/accounts.h"

namespace practice {

class Room;
class Tap;

/// One client, from its connection to its leaving. It outlives a dropped line for a while, so that the client
/// can resume. The server owns it; a module forgets it in `onLeave` or `onDisconnect` at the latest.
class Session {
public:
    Session(int id, kit::Socket socket, Tap& tap);

    int id() const { return id_; }
    bool loggedIn() const { return account_ != nullptr; }
    /// Logged in without a name, as a client is in order to register.
    bool anonymous() const { return account_ == &nobody_; }
    /// A blank one while there is no other.
    Account& account() { return account_ ? *account_ : nobody_; }
    /// In the order joined.
    const std::vector<Room*>& rooms() const { return rooms_; }
    bool isIn(const Room& room) const;
    /// False while the line is down. What is sent meanwhile arrives after the client has resumed.
    bool connected() const { return channel_ != nullptr; }

    /// Sends a reply or event under its bare command word, from the room `source` or else from the zone.
    void send(const std::string& command, kit::Object params = {}, const Room* source = nullptr);
    /// Sends one of the protocol's own messages.
    void send(kit::Action action, kit::Object params);
    /// Refuses a login or a join. The client shows a login's `reason` to the player.
    void refuse(kit::Action action, kit::Refusal code, const std::string& reason = {});
    /// Writes bytes to the line as they are.
    void sendBytes(kit::ByteView bytes);

    /// Drops the line without a word, as a bad network does.
    void cut();
    /// Ends the session and tells the client so, which therefore does not try to resume.
    void kick();

private:
    friend class Gate;
    friend class Server;
    friend class Tap;

    void transmit(kit::Message message);
    void close();

    const int id_;
    Tap& tap_;
    std::unique_ptr<kit::Channel> channel_;
    std::vector<kit::Message> undelivered_;
    /// Empty before the handshake.
    std::string token_;
    double secondsOffline_ = 0;
    /// Since the line last carried anything from the client.
    double secondsQuiet_ = 0;
    size_t heard_ = 0;
    bool ended_ = false;

    Account nobody_;
    Account* account_ = nullptr;
    std::vector<Room*> rooms_;
};

/// The name by which handlers and the tap know one of the protocol's own messages; empty for any other.
std::string builtinName(kit::Action action);

} // namespace practice
