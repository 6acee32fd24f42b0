#include "platform/engine/http/transfer.h"

#include "platform/engine/core/log.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/http/curl.h"

namespace engine::http {
namespace {

constexpr const char* protocols = "http,https";
constexpr long connectTimeoutSeconds = 15;
constexpr long maxRedirects = 8;

bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

/// A query may carry a signature, which does not belong in the log.
std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

} // namespace

Transfer::Transfer(Request request)
    : request_(std::move(request)), headers_(nullptr, curl_slist_free_all),
      handle_(curl_easy_init(), curl_easy_cleanup) {
    curl_easy_setopt(handle(), CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise shutting down would wait for a slow name lookup.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    if (isLoopback(request_.url))
        curl_easy_setopt(handle(), CURLOPT_PROXY, "");
    setLimits();
    setContent();
}

void Transfer::setLimits() {
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(handle(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
}

void Transfer::setContent() {
    // An empty "Expect" spares large uploads the wait for a go-ahead that many servers never send.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    for (const auto& header : request_.headers)
        lines = curl_slist_append(lines, header.c_str());
    headers_.reset(lines);
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, lines);

    if (request_.method == Method::Post) {
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, request_.body.data());
    }
}

size_t Transfer::receive(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.received_.size() + count > self.request_.maxResponseBytes)
        return CURL_WRITEFUNC_ERROR;
    self.received_.append(bytes, count);
    return count;
}

void deliver(Request& request, Response response, std::string_view verdict) {
    log::debug("{}: status {} ({})", withoutQuery(request.url), response.status, verdict);
    if (request.onResponse) {
        postToMainThread([answer = std::move(request.onResponse), response = std::move(response)]() mutable {
            answer(std::move(response));
        });
    }
}

void Transfer::setUpLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void Transfer::finish(int result) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    Response response{.status = static_cast<int>(status)};
    if (result == CURLE_OK) {
        response.ok = status / 100 == 2;
        response.body = std::move(received_);
    }
    deliver(request_, std::move(response), curl_easy_strerror(static_cast<CURLcode>(result)));
}

} // namespace engine::http
