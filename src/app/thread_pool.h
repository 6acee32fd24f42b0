#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ctpl {

/// Worker threads over one queue. Jobs start in the order pushed, so a pool of one runs them in that order.
class thread_pool {
public:
    /// Takes the index of the worker that runs it.
    using Job = std::function<void(int worker)>;

    explicit thread_pool(int workers);
    /// Runs the queued jobs first.
    ~thread_pool();

    /// For any thread. A job pushed after `stop` is dropped.
    void push(Job job);
    /// Ends the workers and waits for them. Queued jobs run first if `finishQueued`, and are dropped if not.
    void stop(bool finishQueued);
    /// Blocks until no job is queued or running.
    void waitUntilIdle();

private:
    void work(int worker);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace ctpl
