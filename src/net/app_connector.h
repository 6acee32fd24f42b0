#pragma once

#include "app/observer.h"
#include "platform/engine/core/object.h"

#include <mutex>

/// The one line to the game server. It listens to the controllers' requests, and sends them the server's
/// answers on the main thread. Screens use it through "net/requests.h".
class AppConnector : public engine::Object, public Observable, public Observer {
public:
    virtual bool init() = 0;
    /// Turns what the server has sent into reports. The connector's own thread calls it.
    virtual void update(float dt) = 0;
    virtual void updateServerConfig() = 0;
    virtual bool isUdp() = 0;
    /// Forgets a room that was left. Requests that were sent before this call still reach it.
    virtual void clearRoomCache(int roomId) = 0;

    /// The connector lock. Hold it to change the configuration's host, port or zone, which the request
    /// thread reads; send nothing meanwhile.
    [[nodiscard]] virtual std::unique_lock<std::mutex> lock() = 0;
};

class AppConnectorBuilder {
public:
    /// Made on first use and never destroyed.
    static AppConnector* getInstance();
};
