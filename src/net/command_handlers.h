#pragma once

#include "net/connection_object.h"
#include "platform/engine/core/object.h"

#include <functional>
#include <string>
#include <unordered_map>

/// A controller's table from command word to handler. `Listening` keeps one, and dispatches to it.
class CommandHandlers {
public:
    using Handler = std::function<void(const connection_object& params)>;

    /// Replaces the command's earlier handler.
    void add(const std::string& command, Handler handler);
    /// `command_handlers.add(cmd::__FIGHT__, this, &Table::on_fight)`.
    template <class Owner, class Method>
    void add(const std::string& command, Owner* owner, Method method) {
        add(command, [owner, method](const connection_object& params) { (owner->*method)(params); });
    }
    void remove(const std::string& command) { handlers_.erase(command); }

    /// Runs the handler of a reply. False for a reply without one, and for any other message.
    bool dispatch(const engine::Object* message) const;

private:
    std::unordered_map<std::string, Handler> handlers_;
};
