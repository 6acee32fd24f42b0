#include "platform/engine/http/plain.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::http {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds connectTimeout{15};
/// How often a wait looks whether it has been called off.
constexpr std::chrono::milliseconds cancelCheck{50};
constexpr int maxRedirects = 8;
constexpr size_t readChunk = 16 * 1024;
/// More than any server's head, which a broken one might send without end.
constexpr size_t maxHeadBytes = 64 * 1024;

struct Address {
    std::string host;
    std::string port = "80";
    /// "host:port" as written, for the Host line.
    std::string authority;
    std::string target = "/";
};

bool isLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

std::optional<Address> parse(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme))
        return std::nullopt;
    if (std::ranges::any_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        return std::nullopt;
    url.remove_prefix(scheme.size());
    const size_t end = std::min(url.find_first_of("/?#"), url.size());
    Address address;
    address.authority = url.substr(0, end);
    std::string_view rest = url.substr(end);
    rest = rest.substr(0, rest.find('#'));
    if (!rest.empty())
        address.target = rest.starts_with('/') ? std::string(rest) : "/" + std::string(rest);

    std::string_view authority = address.authority;
    // A name and password in the address are the library's to handle.
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return std::nullopt;
    size_t hostEnd = 0;
    if (authority.starts_with('[')) {
        hostEnd = authority.find(']');
        if (hostEnd == std::string_view::npos)
            return std::nullopt;
        address.host = authority.substr(1, hostEnd - 1);
        ++hostEnd;
    } else {
        hostEnd = std::min(authority.find(':'), authority.size());
        address.host = authority.substr(0, hostEnd);
    }
    if (hostEnd < authority.size()) {
        const std::string_view port = authority.substr(hostEnd);
        int number = 0;
        const auto [last, failure] = std::from_chars(port.data() + 1, port.data() + port.size(), number);
        if (!port.starts_with(':') || failure != std::errc{} || last != port.data() + port.size() ||
            number < 1 || number > 65535)
            return std::nullopt;
        address.port = std::to_string(number);
    }
    return address.host.empty() ? std::nullopt : std::optional(address);
}

bool proxyIsSet() {
    for (const char* variable : {"http_proxy", "all_proxy", "ALL_PROXY"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    }
    return false;
}

std::string lower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

/// A connection that waits with `poll`, so that every wait can end at the deadline or when called off.
class Connection {
public:
    Connection(Clock::time_point deadline, const std::atomic<bool>& cancelled)
        : deadline_(deadline), cancelled_(cancelled) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (socket_ >= 0)
            close(socket_);
    }

    bool open(const Address& address) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found) != 0)
            return false;
        const auto connectBy = std::min(deadline_, Clock::now() + connectTimeout);
        for (const addrinfo* candidate = found; candidate && socket_ < 0; candidate = candidate->ai_next)
            tryConnecting(*candidate, connectBy);
        freeaddrinfo(found);
        return socket_ >= 0;
    }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            if (!wait(POLLOUT, deadline_))
                return false;
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (sent > 0)
                bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }

    /// Appends what comes; false at the end of the stream or on a failure, which `ended` tells apart.
    bool receive(std::string& into) {
        if (!wait(POLLIN, deadline_))
            return false;
        char bytes[readChunk];
        const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
        if (count == 0)
            ended_ = true;
        if (count < 0)
            return errno == EAGAIN || errno == EINTR;
        into.append(bytes, static_cast<size_t>(count));
        return count > 0;
    }

    bool ended() const { return ended_; }
    bool timedOut() const { return timedOut_; }

private:
    void tryConnecting(const addrinfo& candidate, Clock::time_point connectBy) {
        const int socket = ::socket(candidate.ai_family, candidate.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                    candidate.ai_protocol);
        if (socket < 0)
            return;
        socket_ = socket;
        if (connect(socket, candidate.ai_addr, candidate.ai_addrlen) == 0 ||
            (errno == EINPROGRESS && wait(POLLOUT, connectBy) && connected()))
            return;
        close(socket);
        socket_ = -1;
    }

    bool connected() const {
        int failure = 0;
        socklen_t length = sizeof failure;
        return getsockopt(socket_, SOL_SOCKET, SO_ERROR, &failure, &length) == 0 && failure == 0;
    }

    bool wait(short event, Clock::time_point until) {
        for (;;) {
            if (cancelled_)
                return false;
            const auto left = until - Clock::now();
            if (left <= Clock::duration::zero()) {
                timedOut_ = true;
                return false;
            }
            const auto slice = std::min<Clock::duration>(left, cancelCheck);
            pollfd watched{socket_, event, 0};
            const int milliseconds =
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count());
            const int ready = poll(&watched, 1, milliseconds);
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
    }

    int socket_ = -1;
    Clock::time_point deadline_;
    const std::atomic<bool>& cancelled_;
    bool ended_ = false;
    bool timedOut_ = false;
};

/// The head of an answer, once all of it has come.
struct Head {
    int status = 0;
    std::optional<size_t> length;
    bool chunked = false;
    std::string location;
};

std::optional<Head> parseHead(std::string_view text) {
    Head head;
    const size_t lineEnd = text.find("\r\n");
    const std::string_view statusLine = text.substr(0, lineEnd);
    if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12)
        return std::nullopt;
    const auto [last, failure] = std::from_chars(statusLine.data() + 9, statusLine.data() + 12, head.status);
    if (failure != std::errc{} || head.status < 100 || head.status > 999)
        return std::nullopt;
    for (size_t start = lineEnd + 2; start < text.size();) {
        const size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 2;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string name = lower(trimmed(line.substr(0, colon)));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            size_t length = 0;
            const auto [end, wrong] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (wrong != std::errc{} || end != value.data() + value.size())
                return std::nullopt;
            head.length = length;
        } else if (name == "transfer-encoding") {
            head.chunked = lower(value).find("chunked") != std::string::npos;
        } else if (name == "location") {
            head.location = value;
        }
    }
    return head;
}

/// Takes the chunks from `raw` into `body` as far as they have come. True once the last chunk is in.
/// Damaged framing is thrown.
bool unchunk(std::string& raw, std::string& body) {
    for (;;) {
        const size_t lineEnd = raw.find("\r\n");
        if (lineEnd == std::string::npos)
            return false;
        size_t size = 0;
        const auto [last, failure] = std::from_chars(raw.data(), raw.data() + lineEnd, size, 16);
        if (failure != std::errc{} || size > raw.max_size() / 2)
            throw std::runtime_error("damaged chunks");
        if (size == 0) {
            // The trailer ends with an empty line.
            return raw.find("\r\n\r\n", lineEnd) != std::string::npos;
        }
        if (raw.size() < lineEnd + 2 + size + 2)
            return false;
        body.append(raw, lineEnd + 2, size);
        raw.erase(0, lineEnd + 2 + size + 2);
    }
}

std::string requestText(const Request& request, const Address& address) {
    const bool posting = request.method == Method::Post;
    std::vector<std::pair<std::string, std::string>> lines = {{"Host", address.authority}, {"Accept", "*/*"}};
    if (posting)
        lines.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    for (const std::string& header : request.headers) {
        // "Name:" alone takes a line of our own away, and "Name;" sends it empty.
        const size_t colon = header.find(':');
        const bool emptied = colon == std::string::npos && header.ends_with(';');
        const std::string name(trimmed(header.substr(0, emptied ? header.size() - 1 : colon)));
        if (name.empty())
            continue;
        std::erase_if(lines, [&](const auto& line) { return lower(line.first) == lower(name); });
        if (emptied)
            lines.emplace_back(name, "");
        else if (colon != std::string::npos && !trimmed(header.substr(colon + 1)).empty())
            lines.emplace_back(name, std::string(trimmed(header.substr(colon + 1))));
    }
    std::string text = (posting ? "POST " : "GET ") + address.target + " HTTP/1.1\r\n";
    for (const auto& [name, value] : lines)
        text += name + ": " + value + "\r\n";
    if (posting)
        text += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
    text += "Connection: close\r\n\r\n";
    return posting ? text + request.body : text;
}

/// Where a redirect leads, from the address that it came from.
std::string resolved(const std::string& location, const Address& address) {
    if (location.find("://") != std::string::npos && location.find("://") < location.find_first_of("/?#"))
        return location;
    if (location.starts_with("//"))
        return "http:" + location;
    const std::string root = "http://" + address.authority;
    if (location.starts_with('/'))
        return root + location;
    std::string folder = address.target.substr(0, address.target.find('?'));
    folder.erase(folder.rfind('/') + 1);
    return root + folder + location;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// One exchange, without following redirects.
PlainOutcome exchange(const Request& request, const Address& address, Clock::time_point deadline,
                      const std::atomic<bool>& cancelled, Head& head) {
    PlainOutcome outcome;
    Connection connection(deadline, cancelled);
    if (!connection.open(address))
        return {.verdict = connection.timedOut() ? "timed out" : "could not connect"};
    if (!connection.send(requestText(request, address)))
        return {.verdict = connection.timedOut() ? "timed out" : "could not send"};

    std::string raw;
    size_t headEnd = std::string::npos;
    // Answers of 1xx come before the real one.
    for (;;) {
        while ((headEnd = raw.find("\r\n\r\n")) == std::string::npos) {
            if (raw.size() > maxHeadBytes || !connection.receive(raw))
                return {.verdict = connection.timedOut() ? "timed out" : "no answer"};
        }
        const auto parsed = parseHead(std::string_view(raw).substr(0, headEnd));
        if (!parsed)
            return {.verdict = "damaged answer"};
        head = *parsed;
        raw.erase(0, headEnd + 4);
        if (head.status >= 200)
            break;
    }
    outcome.response.status = head.status;

    std::string body;
    const bool empty = head.status == 204 || head.status == 304;
    try {
        bool complete = empty || (head.length && !head.chunked && *head.length == 0);
        while (!complete) {
            if (head.chunked) {
                complete = unchunk(raw, body);
            } else {
                body += std::exchange(raw, {});
                complete = head.length && body.size() >= *head.length;
            }
            if (body.size() > request.maxResponseBytes ||
                raw.size() > request.maxResponseBytes + maxHeadBytes)
                return {.response = {.status = head.status}, .verdict = "too large"};
            if (complete)
                break;
            if (!connection.receive(raw)) {
                // Without a length, the end of the stream ends the body.
                if (connection.ended() && !head.length && !head.chunked)
                    break;
                return {.response = {.status = head.status},
                        .verdict = connection.timedOut() ? "timed out" : "broken transfer"};
            }
        }
    } catch (const std::runtime_error&) {
        return {.response = {.status = head.status}, .verdict = "damaged answer"};
    }
    if (head.length && body.size() > *head.length)
        body.resize(*head.length);
    outcome.response.ok = head.status / 100 == 2;
    outcome.response.body = std::move(body);
    outcome.verdict = "complete";
    return outcome;
}

} // namespace

bool isPlain(std::string_view url) {
    const auto address = parse(url);
    return address && (isLoopbackHost(address->host) || !proxyIsSet());
}

PlainOutcome fetchPlain(Request& request, const std::atomic<bool>& cancelled) {
    const auto deadline = Clock::now() + request.timeout;
    for (int redirects = 0;; ++redirects) {
        const auto address = parse(request.url);
        if (!address)
            return {.verdict = "not plain http"};
        Head head;
        PlainOutcome outcome = exchange(request, *address, deadline, cancelled, head);
        if (outcome.verdict != "complete" || !isRedirect(head.status) || head.location.empty())
            return outcome;
        if (redirects == maxRedirects)
            return {.response = {.status = head.status}, .verdict = "too many redirects"};

        request.url = resolved(head.location, *address);
        // As browsers do, a form that was moved is fetched rather than sent again.
        if (head.status == 303 || (request.method == Method::Post && head.status <= 302)) {
            request.method = Method::Get;
            request.body.clear();
        }
        if (!isPlain(request.url)) {
            const bool secure = request.url.starts_with("https://");
            return {.response = {.status = head.status},
                    .verdict = secure ? "handed over" : "unsupported redirect",
                    .handedOver = secure};
        }
    }
}

} // namespace engine::http
