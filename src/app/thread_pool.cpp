/*
 * Workers sleep on `wake_`, take jobs from the front of `queue_` and run them with the mutex
 * released. `running_` counts the jobs in progress, and `idle_` wakes those who wait for both to
 * reach zero.
 */
#include "app/thread_pool.h"

#include "platform/engine/core/log.h"

#include <exception>

namespace ctpl {
namespace {

void run(thread_pool::Job job, int worker) {
    try {
        job(worker);
    } catch (const std::exception& failure) {
        engine::log::error("A background job failed: {}", failure.what());
    }
}

} // namespace

thread_pool::thread_pool(int workers) {
    for (int worker = 0; worker < workers; ++worker)
        threads_.emplace_back([this, worker] { work(worker); });
}

thread_pool::~thread_pool() {
    stop(true);
}

void thread_pool::push(Job job) {
    const std::lock_guard lock(mutex_);
    if (stopping_)
        return;
    queue_.push_back(std::move(job));
    wake_.notify_one();
}

void thread_pool::stop(bool finishQueued) {
    // Destroyed after the lock is released, since the destructor of something a job captured may
    // call `push`, which takes the same mutex.
    std::deque<Job> dropped;
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        if (!finishQueued)
            dropped.swap(queue_);
        // A second `stop`, such as the destructor's, then finds no threads to join.
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    idle_.notify_all();
}

void thread_pool::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void thread_pool::work(int worker) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // When stopping, a worker leaves only once the queue is empty, which is how queued jobs
        // still get run.
        if (queue_.empty())
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Counted before unlocking; otherwise `waitUntilIdle` could see an empty queue and no
        // running job while this one is about to start.
        ++running_;
        lock.unlock();
        run(std::move(job), worker);
        lock.lock();
        --running_;
        idle_.notify_all();
    }
}

} // namespace ctpl
