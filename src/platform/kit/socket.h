#pragma once

#include "platform/kit/codec.h"

#include <memory>
#include <optional>

namespace kit {

/// A TCP connection on which no call ever blocks. For one thread at a time; destroying it closes it.
class Socket {
public:
    enum class State { Connecting, Open, Closed };

    /// Starts connecting. A failure shows as the state `Closed`.
    Socket(const std::string& host, int port);
    Socket(Socket&&) noexcept;
    ~Socket();

    /// Carries the connecting on.
    void poll();
    State state() const;
    /// The port of the end that connected, by which both ends know the connection; 0 until it is open.
    int clientPort() const;

    /// Both give the number of bytes moved, which may be none. Only reading finds that the peer has gone,
    /// so that its last words are not lost.
    size_t read(std::span<std::uint8_t> into);
    size_t write(ByteView bytes);

    /// The descriptor to wait on while the socket is open, else none.
    std::optional<int> descriptor() const;

private:
    friend class Listener;
    struct Impl;

    explicit Socket(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

/// Lets a thread sleep until a socket has something to read, or can take more if asked, until another
/// thread wakes it, or until a time has passed. For any thread.
class Alarm {
public:
    Alarm();
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm();

    /// With no descriptor it waits for `wake` or the time alone.
    void wait(std::optional<int> socket, bool orWritable, double seconds);
    /// Ends the wait in progress, or the next one if none is.
    void wake();

private:
    int pipe_[2] = {-1, -1};
};

/// Accepts connections from this machine only.
class Listener {
public:
    /// Port 0 picks a free one. Throws when the port cannot be had.
    explicit Listener(int port);
    ~Listener();

    int port() const;
    /// The next waiting connection, without blocking; none once refusing.
    std::optional<Socket> accept();
    /// Stops listening, so that connecting to the port is refused, as if the program had ended. Where the
    /// kernel picked the port, it stays taken until the listener is destroyed: no other listener on this
    /// machine gets it meanwhile, and no connection is given it as its own end, which would connect it to
    /// itself.
    void refuse();
    bool refusing() const;

private:
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

} // namespace kit
