#pragma once

#include "platform/kit/channel.h"
#include "platform/kit/events.h"

#include <mutex>
#include <set>

namespace kit {

/// How a line that has gone quiet without closing is found out.
struct Liveness {
    /// A ping goes out when nothing else has for this long, so that the server keeps the session.
    double pingAfterSeconds = 30;
    /// A connection from which nothing has arrived for this long counts as dropped, and is resumed if it can
    /// be.
    double silenceSeconds = 60;
};

/// A session with a game server. It has no thread and never blocks: requests go out as they are made, and
/// everything else happens in `processEvents`. For any thread; its time limits follow `engine::clock`.
///
/// A request without a connection is dropped, and one made while resuming waits for the outcome. One that is
/// too long throws `ProtocolError`.
class Client {
public:
    /// A server that has not answered the handshake by then is given up.
    static constexpr double handshakeSeconds = 10;

    /// After a sudden drop the client tries to resume for `reconnectionSeconds`, or as long as the server
    /// allows if that is less.
    explicit Client(int reconnectionSeconds = 0, Liveness liveness = {})
        : reconnectionSeconds_(reconnectionSeconds), liveness_(liveness) {}

    /// Does nothing while there is a connection or an attempt at one.
    void connect(std::string host, int port);
    /// Takes leave and closes. No event follows.
    void disconnect();

    void login(const std::string& zone, const std::string& userName, std::string_view password,
               Object params);
    void logout();
    /// Without `roomToLeave` the room joined last is left; with `noRoom`, none is.
    void joinRoom(const std::string& name, const std::string& password = {},
                  std::optional<int> roomToLeave = {});
    void sendPublicMessage(int roomId, const std::string& text, Object data);
    void sendExtension(const std::string& command, Object params, int roomId = noRoom);

    /// Reads and writes what it can, and gives what has happened since the last call.
    std::vector<Event> processEvents();
    /// Sleeps until the server may have sent something, a request waits to go out, `wake` is called or
    /// `seconds` have passed, so that a quiet line costs its pump nothing. Without an open connection to
    /// wait on it returns false at once, and the caller polls at its own pace.
    bool waitForTraffic(double seconds);
    /// Ends a `waitForTraffic` in progress, or the next one. For any thread.
    void wake() { alarm_.wake(); }

    /// Nothing without a socket.
    std::optional<Traffic> traffic() const;

private:
    enum class State { Closed, Connecting, Open, Resuming };

    void send(Action action, Object params);
    void dial();
    void watchLine();
    void startResuming();
    void keepResuming();
    void fail();
    void close();

    void keepAlive();
    void handle(Message& message);
    void skip(const Message& message);
    void onHandshake(const Object& reply);

    const int reconnectionSeconds_;
    const Liveness liveness_;
    mutable std::mutex mutex_;
    State state_ = State::Closed;
    std::string host_;
    int port_ = 0;
    std::unique_ptr<Channel> channel_;
    std::vector<Event> events_;

    std::string token_;
    int userId_ = 0;
    int resumeSeconds_ = 0;
    double dialledAt_ = 0;
    double droppedAt_ = 0;
    // The quiet is counted from poll to poll, so that setting the clock is not taken for a silence.
    double lastPolledAt_ = 0;
    double quietSending_ = 0;
    double quietHearing_ = 0;
    size_t heard_ = 0;
    /// Each kind of message that nobody handles is reported once a connection.
    std::set<std::pair<int, int>> skipped_;
    std::vector<Message> waiting_;
    Alarm alarm_;
};

} // namespace kit
