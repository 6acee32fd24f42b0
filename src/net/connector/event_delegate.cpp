/*
 * Picks an overload by the kind of event and sends the matching message through the connector. A
 * room join also changes the room cache that the request delegates search. The connector lock is
 * already held here and is not recursive, so an overload must not take it again.
 */
#include "net/connector/event_delegate.h"

#include "app/app_string.h"
#include "net/app_connector.h"
#include "net/connector/conversion.h"
#include "net/connector/user_room.h"
#include "net/requests.h"

void AppConnectorDelegate::handle(const kit::Event& event) {
    // A new kind of event needs its own `on` overload before this compiles.
    std::visit([this](const auto& happened) { on(happened); }, event);
}

void AppConnectorDelegate::on(const kit::event::Connection& event) {
    // A failed attempt to connect is reported with the same status as a line that was lost later.
    net::send<connect_output>(&connector_, event.success ? app_string::__CONNECTED__ : app_string::__LOST__);
}

void AppConnectorDelegate::on(const kit::event::ConnectionLost&) {
    net::send<connect_output>(&connector_, app_string::__LOST__);
}

void AppConnectorDelegate::on(const kit::event::Login& event) {
    net::send<login_output>(&connector_, app_string::__SUCCESS__, "",
                            event.data.text(extparamskey::__FS_NEW_LOGIN_NAME__));
}

void AppConnectorDelegate::on(const kit::event::LoginError& event) {
    net::send<login_output>(&connector_, app_string::__FAIL__, event.errorMessage);
}

void AppConnectorDelegate::on(const kit::event::Logout&) {
    net::send<log_out_output>(&connector_);
}

void AppConnectorDelegate::on(const kit::event::RoomJoin& event) {
    // The stay is cached before the report goes out, so a room request sent in answer to it can
    // find the room.
    rooms_.add(event.room);
    net::send<join_room_output>(&connector_, event.room.name, event.room.id, true);
}

void AppConnectorDelegate::on(const kit::event::RoomJoinError&) {
    net::send<join_room_output>(&connector_, "", noRoom, false);
}

void AppConnectorDelegate::on(const kit::event::PublicMessage& event) {
    net::send<public_message_output>(&connector_, event.data.text(app_string::__SEND_NAME__), event.message);
}

void AppConnectorDelegate::on(const kit::event::ExtensionResponse& event) {
    // A response from the zone has no source room and carries `noRoom`, which `can_pass` lets
    // through to room-bound controllers too.
    net::send<extension_data>(&connector_, event.cmd, convertSMFObject(event.params),
                              event.sourceRoom.has_value(), event.sourceRoom.value_or(noRoom));
}
