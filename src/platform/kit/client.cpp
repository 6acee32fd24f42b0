/*
 * Keeps a session with the game server over a `Channel`. `connect` dials, the handshake reply
 * opens the session, and a lost line leads to resuming or to closing. `processEvents` drives all
 * of this: it polls, handles the messages, checks the line and returns the events gathered in
 * `events_`. The public methods here lock `mutex_`, and the private ones rely on it being held.
 */
#include "platform/kit/client.h"

#include "platform/kit/message_events.h"

#include "platform/engine/core/clock.h"
#include "platform/engine/core/log.h"

#include <algorithm>
#include <utility>

namespace kit {
namespace {

constexpr char clientName[] = "Kavrel5";
constexpr double redialSeconds = 1;
/// The pump polls many times a second: a longer leap between polls is the clock being set.
constexpr double maxPollGap = 5;

double secondsSince(double moment) {
    return engine::clock::seconds() - moment;
}

// A limit of zero or less counts as none given and becomes `maxPayloadSize`; 1024 stays 1024.
size_t sizeLimit(const Object& handshake, const char* key) {
    const int size = handshake.integer(key);
    return size > 0 ? static_cast<size_t>(size) : maxPayloadSize;
}

} // namespace

void Client::connect(std::string host, int port) {
    const std::lock_guard lock(mutex_);
    if (state_ != State::Closed)
        return;
    host_ = std::move(host);
    port_ = port;
    // Dialled while the state is still `Closed`, so no resume token is sent, and a throw leaves
    // the client closed.
    dial();
    state_ = State::Connecting;
}

void Client::disconnect() {
    const std::lock_guard lock(mutex_);
    // Sent directly, because the channel goes right after: only what the socket takes at once
    // leaves.
    if (state_ == State::Open)
        channel_->sendBytes(encodeFrame(pack(action::disconnect, {})));
    close();
    // Events not yet collected are dropped, so a disconnect that was asked for reports nothing.
    events_.clear();
}

void Client::login(const std::string& zone, const std::string& userName, std::string_view password,
                   Object params) {
    const std::lock_guard lock(mutex_);
    send(action::login, {{key::zone, zone},
                         {key::userName, userName},
                         {key::password, passwordDigest(token_, password)},
                         {key::params, std::move(params)}});
}

void Client::logout() {
    const std::lock_guard lock(mutex_);
    send(action::logout, {});
}

void Client::joinRoom(const std::string& name, const std::string& password, std::optional<int> roomToLeave) {
    Object request{{key::roomName, name}, {key::roomPassword, password}, {key::spectator, false}};
    if (roomToLeave)
        request.put(key::roomToLeave, *roomToLeave);
    const std::lock_guard lock(mutex_);
    send(action::join, std::move(request));
}

void Client::sendPublicMessage(int roomId, const std::string& text, Object data) {
    const std::lock_guard lock(mutex_);
    // `userId_` comes from the reply to the login, which must have arrived first.
    send(action::publicMessage, {{key::messageKind, publicChat},
                                 {key::room, roomId},
                                 {key::sender, userId_},
                                 {key::text, text},
                                 {key::params, std::move(data)}});
}

void Client::sendExtension(const std::string& command, Object params, int roomId) {
    const std::lock_guard lock(mutex_);
    send(action::extension, {{key::command, command}, {key::room, roomId}, {key::params, std::move(params)}});
}

std::vector<Event> Client::processEvents() {
    const std::lock_guard lock(mutex_);
    try {
        // The messages are a list of their own, so handling one may close the channel. The rest of
        // the batch is then skipped.
        for (Message& message : channel_ ? channel_->poll() : std::vector<Message>()) {
            if (state_ != State::Closed)
                handle(message);
        }
        // Runs after the messages, so that a kick that arrives just before the line drops ends the
        // session instead of starting to resume it. After such an end it finds the client closed
        // and adds no second event.
        watchLine();
    } catch (const std::exception& error) {
        engine::log::warning("Giving up the game server: {}", error.what());
        fail();
    }
    return std::exchange(events_, {});
}

bool Client::waitForTraffic(double seconds) {
    std::optional<int> socket;
    bool writing = false;
    {
        // The lock covers only the look at the channel. Holding it through the wait would block
        // other threads that want to send.
        const std::lock_guard lock(mutex_);
        // False tells the caller that there was no wait: the session is not open, or the channel
        // has no descriptor to offer, as when the last poll left work behind.
        if (state_ != State::Open || !(socket = channel_->descriptor()))
            return false;
        writing = channel_->writing();
    }
    alarm_.wait(socket, writing, seconds);
    return true;
}

std::optional<Traffic> Client::traffic() const {
    const std::lock_guard lock(mutex_);
    return channel_ ? std::optional(channel_->traffic()) : std::nullopt;
}

void Client::send(Action action, Object params) {
    // An open session sends at once, a resuming one keeps the request for `onHandshake`, and in
    // the other states it is dropped.
    if (state_ == State::Open) {
        channel_->send(action, std::move(params));
        // Any request shows the server that the client is alive, so it puts off the next ping; a
        // ping sent through here does the same.
        quietSending_ = 0;
        // What the socket could not take goes out with the pump's next poll.
        if (channel_->writing())
            alarm_.wake();
    } else if (state_ == State::Resuming)
        waiting_.push_back({action, std::move(params)});
    else
        engine::log::debug("Dropped a request: there is no connection");
}

void Client::dial() {
    Object handshake{{key::apiVersion, apiVersion}, {key::clientName, clientName}, {key::binary, true}};
    if (state_ == State::Resuming)
        handshake.put(key::resumeToken, token_);
    // Also restarts the poll clock, so that time before this dial does not count as silence.
    dialledAt_ = lastPolledAt_ = engine::clock::seconds();
    quietSending_ = quietHearing_ = 0;
    // A new channel counts its bytes from 0 again.
    heard_ = 0;
    skipped_.clear();
    channel_ = std::make_unique<Channel>(Socket(host_, port_));
    channel_->send(action::handshake, std::move(handshake));
}

void Client::watchLine() {
    // Comes first: a peer that broke the protocol ends the session even where resuming would be
    // possible.
    if (channel_ && channel_->broken())
        fail();
    else if (state_ == State::Connecting &&
             (channel_->dropped() || secondsSince(dialledAt_) >= handshakeSeconds))
        fail();
    else if (state_ == State::Open)
        keepAlive();
    else if (state_ == State::Resuming)
        keepResuming();
}

// A server that has frozen, or a cable that was pulled, closes nothing: only the silence tells.
void Client::keepAlive() {
    const double now = engine::clock::seconds();
    const double gap = now - std::exchange(lastPolledAt_, now);
    // Silence is summed from the gaps between polls: a gap of 0.02 s counts in full, while a leap
    // of an hour or a step backward counts as 0.
    const double passed = gap >= 0 && gap <= maxPollGap ? gap : 0;
    quietSending_ += passed;
    quietHearing_ += passed;
    // Counts bytes, not messages, so a large frame that is still arriving proves that the server
    // lives.
    if (const size_t heard = channel_->heard(); heard != heard_) {
        heard_ = heard;
        quietHearing_ = 0;
    }

    if (channel_->dropped())
        return startResuming();
    if (quietHearing_ >= liveness_.silenceSeconds) {
        engine::log::warning("The game server has been silent for {} s", liveness_.silenceSeconds);
        return startResuming();
    }
    if (quietSending_ >= liveness_.pingAfterSeconds)
        send(action::ping, {});
}

void Client::startResuming() {
    // Zero until a login reply grants a time, and again after a logout: a line lost then ends the
    // session.
    if (resumeSeconds_ <= 0)
        return fail();
    state_ = State::Resuming;
    // Fixed for the whole outage, while `dialledAt_` moves with each try. The retry event is
    // likewise given once, not for each dial.
    droppedAt_ = engine::clock::seconds();
    events_.emplace_back(event::ConnectionRetry{});
    dial();
}

void Client::keepResuming() {
    if (secondsSince(droppedAt_) >= resumeSeconds_)
        return fail();
    // Gives up this try, not the session.
    if (channel_ && (channel_->dropped() || secondsSince(dialledAt_) >= handshakeSeconds))
        channel_.reset();
    // Measured from the start of the last dial: a try refused after 0.2 s is followed by the next
    // once a full second has passed.
    if (!channel_ && secondsSince(dialledAt_) >= redialSeconds)
        dial();
}

void Client::fail() {
    // The event depends on the state, so it is chosen before `close` resets it.
    if (state_ == State::Connecting)
        events_.emplace_back(event::Connection{false});
    else
        events_.emplace_back(event::ConnectionLost{});
    close();
}

void Client::close() {
    // A thread may be in `waitForTraffic` on this channel, so it is woken before the channel goes.
    alarm_.wake();
    state_ = State::Closed;
    channel_.reset();
    token_.clear();
    resumeSeconds_ = 0;
    waiting_.clear();
}

void Client::handle(Message& message) {
    const Action kind = message.action;
    if (kind == action::kicked || kind == action::resumeRefused)
        return fail();
    // Until the session is open, only the handshake reply is read; other messages are ignored.
    if (state_ != State::Open) {
        if (kind == action::handshake)
            onHandshake(message.params);
        return;
    }

    // What the session keeps of a message, before the message is read into its event.
    if (kind == action::login && !message.params.has(key::errorCode)) {
        userId_ = message.params.integer(key::userId);
        // The shorter time holds: with 60 s wanted here and 30 s granted by the server, resuming
        // stops after 30 s.
        resumeSeconds_ = std::min(reconnectionSeconds_, message.params.integer(key::resumeSeconds));
    } else if (kind == action::logout) {
        resumeSeconds_ = 0;
    }
    if (!readEvent(message, events_))
        skip(message);
}

void Client::skip(const Message& message) {
    const auto [controller, id] = message.action;
    // `second` is true only for a new entry, so each kind is warned of once per dial.
    if (skipped_.emplace(controller, id).second)
        engine::log::warning("Skipping the game server's messages {}/{}, which nobody handles", controller,
                             id);
}

// Unconfirmed: that an ordinary reply means a resumed session, which needs no new login or join.
void Client::onHandshake(const Object& reply) {
    if (reply.has(key::errorCode) || reply.text(key::token).empty())
        return fail();
    token_ = reply.text(key::token);
    // Set before the kept requests go out below, so that they are framed by the server's limits.
    channel_->setLimits({sizeLimit(reply, key::compressAbove), sizeLimit(reply, key::maxSize)});

    // The state must be `Open` before the requests are sent again, or `send` would put them back
    // into `waiting_`.
    if (std::exchange(state_, State::Open) == State::Connecting)
        events_.emplace_back(event::Connection{true});
    else
        events_.emplace_back(event::ConnectionResume{});
    // Goes through the kept requests in the order in which they were made.
    for (Message& request : std::exchange(waiting_, {}))
        send(request.action, std::move(request.params));
}

} // namespace kit
