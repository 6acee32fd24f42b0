#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Runs callbacks as frames pass. A job belongs to an owner (any address) and has a key; scheduling a key
/// again replaces its job. Jobs may be added and cancelled from inside a job: a new one first runs in the
/// next frame, a cancelled one never again. An owner cancels its jobs before it is destroyed.
///
/// Only `post` may be called off the main thread.
class Scheduler {
public:
    /// Takes the seconds since it last ran.
    using Callback = std::function<void(float dt)>;

    void everyFrame(const void* owner, std::string_view key, Callback callback);
    void every(const void* owner, std::string_view key, float interval, Callback callback);
    void after(const void* owner, std::string_view key, float delay, std::function<void()> callback);

    bool has(const void* owner, std::string_view key) const;
    void cancel(const void* owner, std::string_view key);
    void cancelAll(const void* owner);
    /// Holds or lets go the jobs that the owner has now.
    void setPaused(const void* owner, bool paused);

    /// Queues a function for the main thread. Functions run in the order posted, at the end of an `update`.
    void post(std::function<void()> function);
    /// Called by `post`, on the posting thread, to end the main loop's wait. Empty by default.
    void setWaker(std::function<void()> wake);
    bool hasPosted();

    /// Seconds until a timed job is due, 0 for a function posted, infinite when neither waits. Jobs that run
    /// every frame do not count.
    double secondsToNextJob();

    /// One frame: the jobs in the order scheduled, then the functions that were posted until then.
    void update(float dt);
    void runPosted();

private:
    struct Job {
        const void* owner;
        std::string key;
        float interval;
        bool repeats;
        Callback callback;
        float waited = 0;
        /// How long after its time it last ran. The next wait is that much shorter, so the pace holds.
        float lateBy = 0;
        bool paused = false;
        bool cancelled = false;
    };

    void add(Job job);
    void run(Job& job, float dt);
    Job* find(const void* owner, std::string_view key) const;

    std::vector<std::unique_ptr<Job>> jobs_;
    std::unordered_multimap<const void*, Job*> liveJobs_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::function<void()> wake_;
};

/// The main loop's scheduler.
Scheduler& scheduler();

/// Queues a function for the main thread, from any thread.
inline void postToMainThread(std::function<void()> function) {
    scheduler().post(std::move(function));
}

} // namespace engine
