#pragma once

#include "platform/engine/http/http.h"

#include <atomic>
#include <string>
#include <string_view>

/// Plain http, spoken without the web library, which brings TLS and many other libraries along: a
/// program that visits only its own web server never loads them.
namespace engine::http {

/// Whether the request can go without the library: plain http with nothing odd in it, no proxy in the way.
bool isPlain(std::string_view url);

struct PlainOutcome {
    Response response;
    /// What went wrong, or "complete", for the log.
    std::string verdict;
    /// Set when a redirect led to an address that only the library can take: the request is to go on
    /// there, as `request` now says.
    bool handedOver = false;
};

/// Runs the request on the calling thread, following redirects, until it is done, its time is up or
/// `cancelled` is set. May change `request` on the way, as redirects do.
PlainOutcome fetchPlain(Request& request, const std::atomic<bool>& cancelled);

} // namespace engine::http
