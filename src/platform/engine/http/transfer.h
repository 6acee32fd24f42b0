#pragma once

#include "platform/engine/http/http.h"

#include <memory>
#include <string_view>

struct curl_slist;

namespace engine::http {

/// Logs how the request went and posts the answer to the main thread.
void deliver(Request& request, Response response, std::string_view verdict);

/// One request on its way: owns the library's handle for it and gathers the answer.
class Transfer {
public:
    explicit Transfer(Request request);

    /// The library, loaded at the first call.
    static void setUpLibrary();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void* handle() const { return handle_.get(); }
    /// Posts the answer to the main thread; `result` is the library's verdict on the transfer.
    void finish(int result);

private:
    void setLimits();
    void setContent();
    static size_t receive(char* bytes, size_t, size_t count, void* transfer);

    Request request_;
    std::string received_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_;
    std::unique_ptr<void, void (*)(void*)> handle_;
};

} // namespace engine::http
