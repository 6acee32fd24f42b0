/*
 * Builds GET, form and multipart requests and hands them to the engine's HTTP layer. The public
 * calls prepare address, headers and body and pass through send, which wraps the callback and
 * picks the queue; the answer comes back through onGetResponse, reduced to a success flag and a
 * body. The text helpers are shared with callers that must spell an address just as get does.
 */
#include "web/requests.h"

#include "app/app_utils.h"
#include "platform/engine/core/clock.h"
#include "platform/engine/http/http.h"

#include <fmt/core.h>

namespace crosspromotion {
namespace {

namespace http = engine::http;

constexpr const char* formHeader = "Content-Type:application/x-www-form-urlencoded; charset=utf-8";
constexpr std::string_view boundaryPrefix = "---------------------------";

// The callback moves into the request, which owns it until the answer comes. With an empty one no
// handler is set at all.
void send(http::Request request, ResponseCallback callback, bool immediate) {
    if (callback) {
        request.onResponse = [callback = std::move(callback)](const http::Response& response) {
            onGetResponse(response, callback);
        };
    }
    (immediate ? http::sendImmediate : http::send)(std::move(request));
}

/// Keeps a name from ending its quotes or its line, and so from forging a header.
std::string quote(std::string name) {
    // The percent sign itself is left alone, so a name that already holds %22 arrives the same as
    // one that held a quote.
    replaceAll(name, "\"", "%22");
    replaceAll(name, "\r", "%0D");
    replaceAll(name, "\n", "%0A");
    return '"' + name + '"';
}

std::string multipartBody(const std::string& boundary, const std::string& fileName,
                          const std::string& fileData,
                          const std::vector<std::shared_ptr<upload_file_part>>& parts) {
    // The leading line break belongs to the delimiter, not to the data before it, so a file
    // arrives without an extra line at its end.
    const auto delimiter = "\r\n--" + boundary;
    auto body = fmt::format("{}\r\nContent-Disposition: form-data; name=\"file\"; filename={}\r\n"
                            "Content-Type: text/plain\r\n\r\n{}",
                            delimiter, quote(fileName), fileData);
    // The upload service is used to the blank before this colon.
    for (const auto& part : parts) {
        body += fmt::format("{}\r\nContent-Disposition : form-data; name={}\r\n\r\n{}", delimiter,
                            quote(part->name), part->value);
    }
    return body + delimiter + "--\r\n";
}

} // namespace

void get(const std::string& url, ResponseCallback callback, bool immediate) {
    send({.url = escapeSpaces(url), .headers = {formHeader}}, std::move(callback), immediate);
}

void post(const std::string& url, const std::string& body, ResponseCallback callback, bool immediate) {
    // Signs such as & and = pass unchanged as the form's separators, so a value that may hold them
    // must go through percentEncoded first.
    send({.url = url, .method = http::Method::Post, .headers = {formHeader}, .body = escapeSpaces(body)},
         std::move(callback), immediate);
}

void postFile(const std::string& url, const std::string& fileName, const std::string& fileData,
              const std::vector<std::shared_ptr<upload_file_part>>& parts, ResponseCallback callback) {
    const auto boundary = fmt::format("{}{:x}", boundaryPrefix, getMilliCount());
    send({.url = escapeSpaces(url),
          .method = http::Method::Post,
          .headers = {"Content-Type: multipart/form-data; boundary=" + boundary},
          .body = multipartBody(boundary, fileName, fileData, parts)},
         std::move(callback), true);
}

void onGetResponse(const http::Response& response, const ResponseCallback& callback) {
    if (callback)
        callback(response.ok, response.body);
}

void replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    app_utils::replace_string(text, pattern, replacement);
}

std::string escapeSpaces(std::string text) {
    replaceAll(text, " ", "%20");
    return text;
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Spelled-out ranges keep the test independent of the locale. The percent sign is not
        // kept, so encoding a text twice changes it again: a space gives %20, then %2520.
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          std::string_view("-._~").find(c) != std::string_view::npos;
        if (kept)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

int getMilliCount() {
    // The period is 1,048,576 seconds, or 1,048,576,000 milliseconds, which fits an int; the
    // remainder is taken before the narrowing cast. After a wrap a later reading is smaller than
    // an earlier one.
    constexpr std::chrono::seconds period{1 << 20};
    const auto sincePeriod = engine::clock::now().time_since_epoch() % period;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sincePeriod).count());
}

} // namespace crosspromotion
