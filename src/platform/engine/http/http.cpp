#include "platform/engine/http/http.h"

#include "platform/engine/core/shutdown.h"
#include "platform/engine/http/curl.h"
#include "platform/engine/http/plain.h"
#include "platform/engine/http/transfer.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine::http {
namespace {

constexpr int idleWaitMilliseconds = 60'000;

std::atomic<int> pending{0};

/// A request of plain http, on a thread of its own.
struct PlainJob {
    Request request;
    std::atomic<bool> cancelled{false};
    PlainOutcome outcome;
    std::thread thread;
};

/// Runs all transfers from one thread of its own: those of plain http each on a thread beside it, the others
/// through the web library, which is loaded for the first of them.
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
    using Token = const void*;

    /// Under the lock.
    void wake() {
        if (multi_)
            curl_multi_wakeup(multi_);
        woken_.notify_all();
    }

    void run() {
        while (!stopping_) {
            startWaiting();
            bool finished = finishPlain();
            if (multi_) {
                int active = 0;
                curl_multi_perform(multi_, &active);
                finished = finishCompleted() || finished;
                if (!finished)
                    curl_multi_poll(multi_, nullptr, 0, idleWaitMilliseconds, nullptr);
            } else if (!finished) {
                std::unique_lock lock(mutex_);
                woken_.wait_for(lock, std::chrono::milliseconds(idleWaitMilliseconds), [this] {
                    return stopping_ || !immediate_.empty() || !plainDone_.empty() ||
                           (!headOfQueue_ && !queue_.empty());
                });
            }
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        while (!immediate_.empty())
            startFirst(immediate_);
        if (!headOfQueue_ && !queue_.empty())
            headOfQueue_ = startFirst(queue_);
    }

    /// Under the lock.
    Token startFirst(std::deque<Request>& requests) {
        Request request = std::move(requests.front());
        requests.pop_front();
        return isPlain(request.url) ? startPlain(std::move(request)) : startInLibrary(std::move(request));
    }

    Token startPlain(Request request) {
        auto job = std::make_shared<PlainJob>();
        job->request = std::move(request);
        job->thread = std::thread([this, job] {
            job->outcome = fetchPlain(job->request, job->cancelled);
            const std::lock_guard lock(mutex_);
            plainDone_.push_back(job.get());
            wake();
        });
        return plainRunning_.emplace(job.get(), job).first->first;
    }

    /// Under the lock.
    Token startInLibrary(Request request) {
        if (!multi_) {
            Transfer::setUpLibrary();
            multi_ = curl_multi_init();
        }
        auto transfer = std::make_unique<Transfer>(std::move(request));
        CURL* handle = transfer->handle();
        running_[handle] = std::move(transfer);
        curl_multi_add_handle(multi_, handle);
        return handle;
    }

    bool finishPlain() {
        std::deque<PlainJob*> done;
        {
            const std::lock_guard lock(mutex_);
            done.swap(plainDone_);
        }
        for (PlainJob* finished : done) {
            const auto job = plainRunning_.extract(finished).mapped();
            job->thread.join();
            if (job->outcome.handedOver) {
                const std::lock_guard lock(mutex_);
                const Token continued = startInLibrary(std::move(job->request));
                if (headOfQueue_ == job.get())
                    headOfQueue_ = continued;
                continue;
            }
            deliver(job->request, std::move(job->outcome.response), job->outcome.verdict);
            if (headOfQueue_ == job.get())
                headOfQueue_ = nullptr;
            --pending;
        }
        return !done.empty();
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
        // A plain request may be waiting for a name to be looked up, which cannot be called off.
        for (const auto& [token, job] : plainRunning_) {
            job->cancelled = true;
            job->thread.detach();
        }
        plainRunning_.clear();
        if (multi_) {
            for (const auto& [handle, transfer] : running_)
                curl_multi_remove_handle(multi_, handle);
            running_.clear();
            curl_multi_cleanup(multi_);
        }
        immediate_.clear();
        queue_.clear();
        pending = 0;
    }

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_{false};

    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<Request> immediate_;
    std::deque<Request> queue_;
    std::deque<PlainJob*> plainDone_;

    // Only the client's own thread touches these while it runs.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::map<const PlainJob*, std::shared_ptr<PlainJob>> plainRunning_;
    Token headOfQueue_ = nullptr;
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
