/*
 * Links a controller and the connector in both directions, and wraps outgoing requests in
 * `extension_data` messages named by group and command joined with a dot. Answers are told apart
 * by message type and command text.
 */
#include "net/requests.h"

#include "net/app_connector.h"

namespace net {
namespace {

std::string requestName(std::string_view group, std::string_view command) {
    return std::string(group).append(".").append(command);
}

} // namespace

void attach(Controller* controller) {
    AppConnector* connector = AppConnectorBuilder::getInstance();
    connector->addDestination(controller, true);
    controller->addDestination(connector, true);
}

void detach(Controller* controller) {
    AppConnector* connector = AppConnectorBuilder::getInstance();
    // Both directions are undone, because `attach` made each side a destination of the other.
    controller->removeDestination(connector);
    connector->removeDestination(controller);
}

void sendToZone(Observer* sender, std::string_view group, std::string_view command,
                const connection_object& params) {
    send<extension_data>(sender, requestName(group, command), params);
}

void sendToRoom(Observer* sender, std::string_view group, std::string_view command,
                const connection_object& params, int roomId) {
    send<extension_data>(sender, requestName(group, command), params, true, roomId);
}

// Compares the whole command and adds no group, so the caller passes the text exactly as the reply
// carries it. A null message gives null.
const connection_object* replyTo(const engine::Object* message, std::string_view command) {
    const auto* reply = dynamic_cast<const extension_data*>(message);
    return reply && reply->command == command ? &reply->params : nullptr;
}

} // namespace net
