#pragma once

#include "platform/engine/core/object.h"
#include "platform/kit/events.h"

class AppConnector;
class AppConnectorUserRoom;

/// Turns the kit's events into reports for the controllers. It runs under the connector lock.
class AppConnectorDelegate : public engine::Object {
public:
    AppConnectorDelegate(AppConnector& connector, AppConnectorUserRoom& rooms)
        : connector_(connector), rooms_(rooms) {}

    void handle(const kit::Event& event);

private:
    void on(const kit::event::Connection& event);
    void on(const kit::event::ConnectionLost& event);
    // Resuming is the kit's business; the controllers only hear when it fails.
    void on(const kit::event::ConnectionRetry&) {}
    void on(const kit::event::ConnectionResume&) {}
    void on(const kit::event::Login& event);
    void on(const kit::event::LoginError& event);
    void on(const kit::event::Logout& event);
    void on(const kit::event::RoomJoin& event);
    void on(const kit::event::RoomJoinError& event);
    void on(const kit::event::PublicMessage& event);
    void on(const kit::event::ExtensionResponse& event);

    AppConnector& connector_;
    AppConnectorUserRoom& rooms_;
};
