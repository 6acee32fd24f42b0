#pragma once

#include "app/thread_pool.h"
#include "net/app_connector.h"
#include "net/connector/event_delegate.h"
#include "net/connector/user_room.h"
#include "net/messages.h"
#include "platform/kit/traffic.h"

#include <atomic>
#include <map>
#include <optional>

namespace kit {
class Client;
}

/// The connector over the client kit. One thread performs the requests in the order sent, and another pumps
/// the kit's events; the reports cross to the main thread through the scheduler's queue.
///
/// A client is built for the first message, and again for the first one after a disconnect. The room cache
/// and the delegates come and go with it, all under the connector lock.
class SmartFoxAppConnector : public AppConnector {
public:
    SmartFoxAppConnector();
    ~SmartFoxAppConnector() override;

    /// Starts the event pump, which runs until the program ends.
    bool init() override;
    void update(float dt) override;
    void listen(Observer* from, engine::Object* data) override;
    void updateServerConfig() override {}
    /// The kit speaks TCP only.
    bool isUdp() override { return false; }
    void clearRoomCache(int roomId) override;
    std::unique_lock<std::mutex> lock() override { return std::unique_lock(mutex_); }

    /// For any thread: the delivery happens later, on the main one.
    void sendData(engine::Object* data, bool release) override;
    /// Keeps the replies of other rooms from a controller that is bound to one.
    bool can_pass(Observable* destination, engine::Object* data) override;

    /// Blocks until every request so far has been handed to the kit.
    void waitForRequests() { requestPool_.waitUntilIdle(); }
    /// Nothing without a socket.
    std::optional<kit::Traffic> traffic();

    // For the delegates, which hold the lock and have a client.
    AppConnectorUserRoom& rooms() { return *rooms_; }
    void dropClient();

private:
    using RequestDelegate = std::function<void(const network_data&)>;

    void createSFS();
    template <class... Delegates>
    void addDelegates();
    void eventPumpLoop();
    void runRequestJob(engine::Ptr<network_data> request);
    RequestDelegate delegateFor(const network_data& request);
    void deliverOnMainThread(engine::Object* report);
    void stop();

    std::mutex mutex_;
    std::shared_ptr<kit::Client> client_;
    engine::Ptr<AppConnectorUserRoom> rooms_;
    engine::Ptr<AppConnectorDelegate> eventDelegate_;
    std::map<int, RequestDelegate> requestDelegates_;

    std::atomic<bool> stopping_ = false;
    ctpl::thread_pool pumpPool_{1};
    ctpl::thread_pool requestPool_{1};
};
