#include "platform/kit/socket.h"

// Asio's headers use std::exchange without including it.
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <future>
#include <thread>

namespace kit {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Endpoints = std::vector<tcp::endpoint>;

Endpoints lookUp(const std::string& host, std::uint16_t port) {
    asio::io_context context;
    error_code failure;
    const auto found = tcp::resolver(context).resolve(host, std::to_string(port), failure);
    return {found.begin(), found.end()};
}

std::future<Endpoints> startLookUp(const std::string& host, std::uint16_t port) {
    std::promise<Endpoints> promise;
    auto result = promise.get_future();
    error_code notAnAddress;
    const auto address = asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) {
        promise.set_value({tcp::endpoint(address, port)});
        return result;
    }
    // A look-up cannot be interrupted, so it gets a thread that nobody has to wait for.
    std::thread([host, port, promise = std::move(promise)]() mutable {
        promise.set_value(lookUp(host, port));
    }).detach();
    return result;
}

} // namespace

// Each context holds descriptors of its own, so the sockets that a listener accepts share its context.
struct Socket::Impl {
    std::shared_ptr<asio::io_context> context;
    tcp::socket socket;
    std::future<Endpoints> endpoints;
    State state = State::Connecting;
    int clientPort = 0;

    explicit Impl(std::shared_ptr<asio::io_context> sharedContext)
        : context(std::move(sharedContext)), socket(*context) {}

    void connect() {
        asio::async_connect(socket, endpoints.get(), [this](error_code failure, const tcp::endpoint&) {
            if (failure)
                state = State::Closed;
            else
                open(socket.local_endpoint(failure));
        });
    }

    void open(const tcp::endpoint& client) {
        error_code failure;
        socket.set_option(tcp::no_delay(true), failure);
        socket.non_blocking(true, failure);
        clientPort = client.port();
        state = failure ? State::Closed : State::Open;
    }
};

Socket::Socket(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Socket::Socket(const std::string& host, int port)
    : Socket(std::make_unique<Impl>(std::make_shared<asio::io_context>())) {

    if (host.empty() || !std::in_range<std::uint16_t>(port))
        impl_->state = State::Closed;
    else
        impl_->endpoints = startLookUp(host, static_cast<std::uint16_t>(port));
    poll();
}

Socket::Socket(Socket&&) noexcept = default;

Socket::~Socket() = default;

void Socket::poll() {
    if (impl_->state != State::Connecting)
        return;
    if (impl_->endpoints.valid()) {
        if (impl_->endpoints.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        impl_->connect();
    }
    impl_->context->poll();
}

Socket::State Socket::state() const {
    return impl_->state;
}

int Socket::clientPort() const {
    return impl_->clientPort;
}

size_t Socket::read(std::span<std::uint8_t> into) {
    if (impl_->state != State::Open)
        return 0;
    error_code failure;
    const size_t size = impl_->socket.read_some(asio::buffer(into.data(), into.size()), failure);
    if (failure && failure != asio::error::would_block && failure != asio::error::interrupted)
        impl_->state = State::Closed;
    return size;
}

size_t Socket::write(ByteView bytes) {
    if (impl_->state != State::Open)
        return 0;
    error_code ignored;
    return impl_->socket.write_some(asio::buffer(bytes.data(), bytes.size()), ignored);
}

std::optional<int> Socket::descriptor() const {
    if (impl_->state != State::Open)
        return std::nullopt;
    return impl_->socket.native_handle();
}

Alarm::Alarm() {
    if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0)
        pipe_[0] = pipe_[1] = -1;
}

Alarm::~Alarm() {
    for (const int end : pipe_) {
        if (end >= 0)
            ::close(end);
    }
}

void Alarm::wait(std::optional<int> socket, bool orWritable, double seconds) {
    std::array<pollfd, 2> watched{};
    watched[0] = {pipe_[0], POLLIN, 0};
    watched[1] = {socket.value_or(-1), static_cast<short>(POLLIN | (orWritable ? POLLOUT : 0)), 0};
    const int milliseconds = static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000));
    if (::poll(watched.data(), watched.size(), milliseconds) <= 0 || !(watched[0].revents & POLLIN))
        return;
    // However many wakes came, they end this one wait.
    std::array<char, 64> drained;
    while (::read(pipe_[0], drained.data(), drained.size()) > 0) {
    }
}

void Alarm::wake() {
    const char word = 1;
    // A full pipe has a wake waiting already.
    [[maybe_unused]] const auto written = ::write(pipe_[1], &word, 1);
}

// A port that the kernel picked is opened for sharing, so that a socket can be bound to it before the
// listener closes and keep it when it does: see `Listener::refuse`. A port 0 bind never picks a port in use,
// shared or not, so nobody else comes to share it. A port asked for by number is not shared, so that a second
// listener on it still fails.
using SharedPort = asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;

struct Listener::Impl {
    std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
    tcp::acceptor acceptor;
    /// Made ahead, since most calls find nobody waiting.
    std::optional<Socket> spare;
    /// After `refuse`: bound to the port, and never listening.
    std::optional<tcp::socket> keeper;

    explicit Impl(std::uint16_t port) : acceptor(*context) {
        const tcp::endpoint at{asio::ip::address_v4::loopback(), port};
        acceptor.open(at.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        if (port == 0)
            acceptor.set_option(SharedPort(true));
        acceptor.bind(at);
        acceptor.listen();
        acceptor.non_blocking(true);
    }
};

Listener::Listener(int port) : impl_(std::make_unique<Impl>(static_cast<std::uint16_t>(port))) {}

Listener::~Listener() = default;

int Listener::port() const {
    return impl_->keeper ? impl_->keeper->local_endpoint().port() : impl_->acceptor.local_endpoint().port();
}

bool Listener::refusing() const {
    return !impl_->acceptor.is_open();
}

void Listener::refuse() {
    if (refusing())
        return;
    const tcp::endpoint at = impl_->acceptor.local_endpoint();
    tcp::socket keeper(*impl_->context);
    error_code failure;
    keeper.open(at.protocol(), failure);
    if (!failure)
        keeper.set_option(SharedPort(true), failure);
    if (!failure)
        keeper.bind(at, failure);
    if (!failure)
        impl_->keeper.emplace(std::move(keeper));
    impl_->spare.reset();
    impl_->acceptor.close(failure);
}

std::optional<Socket> Listener::accept() {
    if (refusing())
        return std::nullopt;
    if (!impl_->spare)
        impl_->spare.emplace(Socket(std::make_unique<Socket::Impl>(impl_->context)));
    Socket::Impl& accepted = *impl_->spare->impl_;
    tcp::endpoint client;
    error_code failure;
    impl_->acceptor.accept(accepted.socket, client, failure);
    if (failure)
        return std::nullopt;
    accepted.open(client);
    std::optional<Socket> socket = std::move(impl_->spare);
    impl_->spare.reset();
    return socket;
}

} // namespace kit
