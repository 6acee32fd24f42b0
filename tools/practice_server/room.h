#pragma once

#include "practice_server/request.h"

#include <map>

namespace practice {

/// The lobby, or a table. The server owns it, and keeps it as long as it lives itself.
class Room {
public:
    Room(int id, std::string name) : id_(id), name_(std::move(name)) {}

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    /// In the order of their coming.
    const std::vector<Session*>& members() const { return members_; }

    /// Handles "group.command" when it is sent to this room, ahead of the server's own handler.
    void on(const std::string& request, Handler handler) { handlers_[request] = std::move(handler); }
    /// Sends an event from this room to its members.
    void broadcast(const std::string& command, const kit::Object& params = {},
                   const Session* except = nullptr) const;

    /// Empty for an open room.
    std::string password;
    size_t capacity = 1000;

private:
    friend class Server;

    const int id_;
    const std::string name_;
    std::vector<Session*> members_;
    std::map<std::string, Handler> handlers_;
};

/// A room, and the users in it, as the protocol lists them.
kit::Array describe(const Room& room);
kit::Array describeMembers(const Room& room);

} // namespace practice
