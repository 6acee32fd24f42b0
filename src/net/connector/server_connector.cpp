/*
 * Connects the controllers to the kit's client through two pools of one thread each. A message
 * goes from `listen` to the request pool, where `runRequestJob` looks up its delegate and calls
 * it. Events come back through the pump, `update` and the event delegate to `sendData`, which
 * posts them to the main thread. `mutex_` guards the client, the room cache and the delegates,
 * which are built and dropped together. It is not recursive, so nothing that runs under it may
 * call `lock` again.
 */
#include "net/connector/server_connector.h"

#include "app/app_string.h"
#include "net/connector/request_delegates.h"
#include "net/game_room_controller.h"
#include "net/requests.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/core/shutdown.h"
#include "platform/kit/client.h"

namespace {

constexpr int reconnectionSeconds = 30;
// The pause between passes while there is no client or no traffic to wait for, about 60 passes a
// second.
constexpr auto pumpInterval = std::chrono::milliseconds(16);
/// While the line is open the pump sleeps until the server speaks, but looks in this often: the client's
/// pings and its watch for a silent server count time between polls.
constexpr double longestQuietSeconds = 0.25;

} // namespace

AppConnector* AppConnectorBuilder::getInstance() {
    // The static is initialised once, even if several threads ask at the same time. `detach` gives
    // up the pointer's hold without releasing it, so the connector stays for the rest of the
    // program.
    static AppConnector* const instance = [] {
        auto connector = engine::make<SmartFoxAppConnector>();
        return connector->init() ? connector.detach() : nullptr;
    }();
    return instance;
}

SmartFoxAppConnector::SmartFoxAppConnector() = default;

SmartFoxAppConnector::~SmartFoxAppConnector() = default;

bool SmartFoxAppConnector::init() {
    pumpPool_.push([this](int) { eventPumpLoop(); });
    // The captured pointer keeps the connector alive until `stop` has run.
    engine::atShutdown([self = engine::Ptr(this)] { self->stop(); });
    return true;
}

void SmartFoxAppConnector::update(float) {
    // Held while the events are handled, so the event delegate may change the room cache.
    const auto guard = lock();
    if (!client_)
        return;
    for (const kit::Event& event : client_->processEvents())
        eventDelegate_->handle(event);
}

void SmartFoxAppConnector::listen(Observer*, engine::Object* data) {
    // The lock ends with this `if`, before the request is queued.
    if (const auto guard = lock(); !client_)
        createSFS();
    engine::Ptr request = dynamic_cast<network_data*>(data);
    if (!request)
        return;
    // The sender may share the parameters and go on changing them while the request thread reads.
    if (auto* extension = dynamic_cast<extension_data*>(data))
        extension->params = connection_object::of(extension->params.entries());
    // With one thread in the pool, requests are performed in the order they were sent.
    requestPool_.push([this, request](int) mutable { runRequestJob(std::move(request)); });
}

// The removal queues behind the requests sent so far. It ends only the present stay, since the server may
// have put the user back into the room by then.
void SmartFoxAppConnector::clearRoomCache(int roomId) {
    const auto guard = lock();
    if (!client_)
        return;
    // The cache is captured along with the stay, so after a reconnection the job touches the old
    // cache and not the new one. If the room was not joined, the stay is null and nothing is
    // removed.
    requestPool_.push([this, rooms = rooms_, stay = rooms_->find(roomId)](int) {
        const auto jobGuard = lock();
        rooms->remove(stay);
    });
}

void SmartFoxAppConnector::sendData(engine::Object* data, bool release) {
    // With `release` the caller's reference is taken over; without it another one is added.
    auto report = release ? engine::Ptr<engine::Object>::adopt(data) : engine::Ptr(data);
    engine::postToMainThread([this, report = std::move(report)] { deliverOnMainThread(report); });
}

bool SmartFoxAppConnector::can_pass(Observable* destination, engine::Object* data) {
    const auto* controller = dynamic_cast<const GameRoomController*>(destination);
    const auto* reply = dynamic_cast<const extension_data*>(data);
    if (!controller || !reply || controller->acceptsEveryRoom())
        return true;
    // A controller in room 12 gets replies from room 12 and from the zone (-1), but not from room
    // 15. While its own id is -1 it gets them all.
    return controller->getRoomId() == noRoom || reply->roomId == noRoom ||
           reply->roomId == controller->getRoomId();
}

std::optional<kit::Traffic> SmartFoxAppConnector::traffic() {
    const auto guard = lock();
    return client_ ? client_->traffic() : std::nullopt;
}

// The caller holds the lock. The call does no harm when there is no client.
void SmartFoxAppConnector::dropClient() {
    // Disconnecting is explicit because the pump may still hold a copy of the pointer, so
    // resetting ours need not end the client.
    if (client_)
        client_->disconnect();
    client_.reset();
    eventDelegate_ = nullptr;
    rooms_ = nullptr;
    requestDelegates_.clear();
}

template <class... Delegates>
void SmartFoxAppConnector::addDelegates() {
    const auto add = [this]<class Delegate>(engine::Ptr<Delegate> delegate) {
        using Request = typename Delegate::Request;
        // The map key is the `typeId` of the message, which is what makes the `static_cast` below
        // valid.
        requestDelegates_[Request::id] = [delegate](const network_data& request) {
            delegate->process(static_cast<const Request&>(request));
        };
    };
    const auto holder = std::make_shared<smartfox_wrapp>(smartfox_wrapp{client_});
    (add(engine::make<Delegates>(holder, *this)), ...);
}

// Call with the lock held and no client present. The order matters: the event delegate refers to
// the room cache, and `addDelegates` copies the client pointer.
void SmartFoxAppConnector::createSFS() {
    client_ = std::make_shared<kit::Client>(reconnectionSeconds);
    rooms_ = engine::make<AppConnectorUserRoom>();
    eventDelegate_ = engine::make<AppConnectorDelegate>(*this, *rooms_);
    addDelegates<ConnectionInputDelegate, LoginInputDelegate, LogoutInputDelegate, JoinRoomInputDelegate,
                 PublicMessageInputDelegate, DisconnectInputDelegate, ExtensionInputDelegate>();
}

void SmartFoxAppConnector::eventPumpLoop() {
    while (!stopping_) {
        update(0);
        std::shared_ptr<kit::Client> client;
        // The pointer is copied so that the wait below runs without the lock, and the client
        // survives a `dropClient` meanwhile. `stop` sets the flag before it locks to call `wake`,
        // so a pump that locks later sees it and starts no new wait.
        if (const auto guard = lock(); !stopping_)
            client = client_;
        if (!client || !client->waitForTraffic(longestQuietSeconds))
            std::this_thread::sleep_for(pumpInterval);
    }
}

void SmartFoxAppConnector::runRequestJob(engine::Ptr<network_data> request) {
    try {
        // The delegate runs outside the lock, since several of them take it themselves.
        if (const RequestDelegate delegate = delegateFor(*request))
            delegate(*request);
    } catch (const std::exception& failure) {
        engine::log::warning("A request could not be sent: {}", failure.what());
        net::send<connect_output>(this, app_string::__LOST__);
    }
    // It was made on the main thread, and is released there.
    engine::postToMainThread([request = std::move(request)] {});
}

SmartFoxAppConnector::RequestDelegate SmartFoxAppConnector::delegateFor(const network_data& request) {
    const auto guard = lock();
    // When this connect was sent, the disconnect ahead of it had not yet dropped the old client.
    if (!client_ && request.typeId == connect_input::id)
        createSFS();
    // A request queued behind a disconnect, such as a logout, finds the map empty and is dropped.
    // The function is returned as a copy, so a disconnect delegate stays alive while `dropClient`
    // clears the map.
    const auto found = requestDelegates_.find(request.typeId);
    return found == requestDelegates_.end() ? RequestDelegate() : found->second;
}

void SmartFoxAppConnector::deliverOnMainThread(engine::Object* report) {
    // `release` is false because the posted task holds the reference and gives it up afterwards.
    Observer::sendData(report, false);
}

// The order matters. Requests already queued are finished first, while the client still exists.
// Then `wake` cuts the pump's wait short, and the lock is free again before the pump is joined,
// because `update` needs it. The client goes last, when neither thread can use it.
void SmartFoxAppConnector::stop() {
    stopping_ = true;
    requestPool_.stop(true);
    if (const auto guard = lock(); client_)
        client_->wake();
    pumpPool_.stop(false);
    const auto guard = lock();
    dropClient();
}
