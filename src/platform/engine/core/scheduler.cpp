/*
 * Keeps jobs in two structures: a list that owns them in the order added, and an index by owner
 * that holds just those not cancelled. Cancelling marks a job and drops it from the index at once,
 * but its memory stays until the job loop in `update` is over, so a job may cancel itself or
 * others while it runs. Posted functions wait in a separate queue under a mutex, which lets other
 * threads add to it.
 */
#include "platform/engine/core/scheduler.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

void Scheduler::everyFrame(const void* owner, std::string_view key, Callback callback) {
    every(owner, key, 0, std::move(callback));
}

void Scheduler::every(const void* owner, std::string_view key, float interval, Callback callback) {
    add({owner, std::string(key), interval, true, std::move(callback)});
}

void Scheduler::after(const void* owner, std::string_view key, float delay, std::function<void()> callback) {
    add({owner, std::string(key), delay, false, [callback = std::move(callback)](float) { callback(); }});
}

bool Scheduler::has(const void* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::cancel(const void* owner, std::string_view key) {
    const auto [first, last] = liveJobs_.equal_range(owner);
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second->key == key; });
    if (found == last)
        return;
    // Marked first, because erasing invalidates `found`.
    found->second->cancelled = true;
    liveJobs_.erase(found);
}

void Scheduler::cancelAll(const void* owner) {
    const auto [first, last] = liveJobs_.equal_range(owner);
    std::for_each(first, last, [](const auto& entry) { entry.second->cancelled = true; });
    liveJobs_.erase(first, last);
}

void Scheduler::setPaused(const void* owner, bool paused) {
    const auto [first, last] = liveJobs_.equal_range(owner);
    std::for_each(first, last, [&](const auto& entry) { entry.second->paused = paused; });
}

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(function));
    // The waker runs with the mutex held, so it must not call `post`, `hasPosted` or `setWaker`,
    // which lock the same mutex.
    if (wake_)
        wake_();
}

void Scheduler::setWaker(std::function<void()> wake) {
    const std::lock_guard lock(postedMutex_);
    wake_ = std::move(wake);
}

bool Scheduler::hasPosted() {
    const std::lock_guard lock(postedMutex_);
    return !posted_.empty();
}

double Scheduler::secondsToNextJob() {
    double soonest = hasPosted() ? 0 : std::numeric_limits<double>::infinity();
    for (const auto& job : jobs_) {
        const bool timed = job->interval > 0 || !job->repeats;
        if (timed && !job->cancelled && !job->paused)
            soonest = std::min(soonest, double(job->interval - job->waited - job->lateBy));
    }
    return std::max(soonest, 0.0);
}

// A callback may grow `jobs_` and so move its pointers, yet the running `Job` stays put, as each
// has its own allocation.
void Scheduler::update(float dt) {
    // By index: a job may append others, which wait for the next frame.
    for (size_t i = 0, count = jobs_.size(); i < count; ++i)
        run(*jobs_[i], dt);

    // Cancelled jobs die outside the list, since what a callback holds may come back here as it goes.
    std::vector<std::unique_ptr<Job>> cancelled;
    for (auto& job : jobs_) {
        if (job->cancelled)
            cancelled.push_back(std::move(job));
    }
    // The moved-out entries are null by now and leave before `clear` runs destructors, which may
    // therefore call `add` or `cancel`.
    std::erase(jobs_, nullptr);
    cancelled.clear();

    runPosted();
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(postedMutex_);
        // Emptying the queue under the lock and calling outside it lets a function post again
        // without deadlock; what it posts waits for the next call.
        due.swap(posted_);
    }
    for (const auto& function : due)
        function();
}

void Scheduler::add(Job job) {
    cancel(job.owner, job.key);
    Job* added = jobs_.emplace_back(std::make_unique<Job>(std::move(job))).get();
    liveJobs_.emplace(added->owner, added);
}

void Scheduler::run(Job& job, float dt) {
    if (job.cancelled || job.paused)
        return;
    job.waited += dt;
    const float sinceDue = job.waited + job.lateBy - job.interval;
    if (sinceDue < 0)
        return;
    // With an interval of 1 and frames of 0.75, the second frame runs the job 0.5 late, so the
    // next run needs 0.5 more and comes one frame later. A job late by a whole interval or more
    // drops the debt instead of running in a burst.
    job.lateBy = sinceDue < job.interval ? sinceDue : 0;
    // Cancelled before its callback, so that the callback can schedule the same key anew without
    // losing the new job.
    if (!job.repeats)
        cancel(job.owner, job.key);
    // The callback gets the time really gathered, 1.5 in the example above, not the interval.
    job.callback(std::exchange(job.waited, 0.0f));
}

Scheduler::Job* Scheduler::find(const void* owner, std::string_view key) const {
    const auto [first, last] = liveJobs_.equal_range(owner);
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second->key == key; });
    return found == last ? nullptr : found->second;
}

Scheduler& scheduler() {
    static auto* instance = new Scheduler;
    return *instance;
}

} // namespace engine
