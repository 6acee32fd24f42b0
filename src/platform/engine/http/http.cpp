#include "platform/engine/http/http.h"

#include "platform/engine/core/shutdown.h"
#include "platform/engine/http/curl.h"
#include "platform/engine/http/transfer.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine::http {
namespace {

constexpr int idleWaitMilliseconds = 60'000;

std::atomic<int> pending{0};

/// Runs all transfers on one thread of its own.
class Client {
public:
    Client() {
        thread_ = std::thread([this] { run(); });
        atShutdown([this] { stop(); });
    }

    void add(Request request, bool immediate) {
        const std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        ++pending;
        (immediate ? immediate_ : queue_).push_back(std::move(request));
        wake();
    }

private:
    /// Under the lock. A thread that is still setting up will look at the queues anyway.
    void wake() {
        if (multi_)
            curl_multi_wakeup(multi_);
    }

    void setUp() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        const std::lock_guard lock(mutex_);
        multi_ = curl_multi_init();
    }

    void run() {
        setUp();
        while (!stopping_) {
            startWaiting();
            int active = 0;
            curl_multi_perform(multi_, &active);
            if (!finishCompleted())
                curl_multi_poll(multi_, nullptr, 0, idleWaitMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        while (!immediate_.empty())
            startFirst(immediate_);
        if (!headOfQueue_ && !queue_.empty())
            headOfQueue_ = startFirst(queue_);
    }

    CURL* startFirst(std::deque<Request>& requests) {
        auto transfer = std::make_unique<Transfer>(std::move(requests.front()));
        requests.pop_front();
        CURL* handle = transfer->handle();
        running_[handle] = std::move(transfer);
        curl_multi_add_handle(multi_, handle);
        return handle;
    }

    bool finishCompleted() {
        const size_t before = running_.size();
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            CURL* handle = message->easy_handle;
            running_.at(handle)->finish(message->data.result);
            curl_multi_remove_handle(multi_, handle);
            running_.erase(handle);
            if (handle == headOfQueue_)
                headOfQueue_ = nullptr;
            --pending;
        }
        return running_.size() < before;
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            wake();
        }
        thread_.join();
        for (const auto& [handle, transfer] : running_)
            curl_multi_remove_handle(multi_, handle);
        running_.clear();
        immediate_.clear();
        queue_.clear();
        curl_multi_cleanup(multi_);
        pending = 0;
    }

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_{false};

    std::mutex mutex_;
    std::deque<Request> immediate_;
    std::deque<Request> queue_;

    // Only the client's own thread touches these while it runs.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    CURL* headOfQueue_ = nullptr;
};

Client& client() {
    static auto* instance = new Client;
    return *instance;
}

} // namespace

void send(Request request) {
    client().add(std::move(request), false);
}

void sendImmediate(Request request) {
    client().add(std::move(request), true);
}

int pendingCount() {
    return pending;
}

} // namespace engine::http
