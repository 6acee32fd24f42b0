#pragma once

#include "platform/kit/frame.h"
#include "platform/kit/protocol.h"
#include "platform/kit/socket.h"
#include "platform/kit/traffic.h"

namespace kit {

/// Either end of a connection: messages in and out over a socket, without ever blocking. For one thread at
/// a time.
class Channel {
public:
    explicit Channel(Socket socket) : socket_(std::move(socket)) {}

    void setLimits(FrameLimits limits) { limits_ = limits; }

    /// Goes out at once, or with a later `poll`. Throws `ProtocolError` for what is too long.
    void send(Action action, Object params);
    void sendBytes(ByteView bytes);
    /// Writes what is waiting, and gives the messages that have arrived.
    std::vector<Message> poll();

    /// The connection failed or the peer has gone.
    bool dropped() const { return socket_.state() == Socket::State::Closed; }
    /// The peer broke the protocol, or has stopped reading. Nothing more is heard from it.
    bool broken() const { return broken_; }
    Traffic traffic() const { return {socket_.clientPort(), sent_, received_}; }
    /// The bytes read so far, whole frames or not: a sign of life.
    size_t heard() const { return heard_; }

    /// What a thread that has nothing else to do waits on before the next `poll`: none when that poll has
    /// work already, or the socket is not open.
    std::optional<int> descriptor() const {
        return backlog_ || broken_ ? std::nullopt : socket_.descriptor();
    }
    /// Bytes that wait for the socket to take them.
    bool writing() const { return !outbox_.empty(); }

private:
    void flush();
    void receive(std::vector<Message>& messages);
    void giveUp(std::string_view reason);

    Socket socket_;
    FrameLimits limits_;
    FrameReader reader_;
    Bytes outbox_;
    size_t sent_ = 0;
    size_t received_ = 0;
    /// These count as received once every frame that they complete has been handed out.
    size_t lastReadSize_ = 0;
    size_t heard_ = 0;
    bool broken_ = false;
    /// The last poll stopped before it had read all that was there.
    bool backlog_ = false;
};

} // namespace kit
