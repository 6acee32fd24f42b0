/*
 * Keeps one handler for each command word, and runs the matching one with a reply's parameters.
 */
#include "net/command_handlers.h"

#include "net/messages.h"

void CommandHandlers::add(const std::string& command, Handler handler) {
    handlers_[command] = std::move(handler);
}

bool CommandHandlers::dispatch(const engine::Object* message) const {
    const auto* reply = dynamic_cast<const extension_data*>(message);
    // A message of another type takes the same way out as an unknown command.
    const auto found = reply ? handlers_.find(reply->command) : handlers_.end();
    if (found == handlers_.end())
        return false;
    // A copy, since a handler may change the table.
    const Handler handler = found->second;
    handler(reply->params);
    return true;
}
