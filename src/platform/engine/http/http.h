#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

/// The web client: http and https only, also after redirects, with verified certificates. Requests may be
/// sent from any thread; each is answered once, on the main thread, unless the program shuts down first.
namespace engine::http {

enum class Method { Get, Post };

struct Response {
    /// The transfer was completed and the status is one of 200 to 299.
    bool ok = false;
    /// Zero when no server answered.
    int status = 0;
    /// Also that of an error page, but never the part of a broken transfer.
    std::string body;
};

struct Request {
    std::string url;
    Method method = Method::Get;
    /// Whole lines, sent as they are.
    std::vector<std::string> headers;
    std::string body;
    /// May be empty. It is called and destroyed on the main thread.
    std::function<void(Response)> onResponse;

    std::chrono::milliseconds timeout = std::chrono::seconds(60);
    size_t maxResponseBytes = 16 * 1024 * 1024;
};

/// Joins the queue, whose requests run one at a time in the order sent.
void send(Request request);
/// Starts at once, beside whatever else is running.
void sendImmediate(Request request);

/// The requests whose answer has not yet been posted to the main thread.
int pendingCount();

} // namespace engine::http
