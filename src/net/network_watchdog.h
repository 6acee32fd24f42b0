#pragma once

#include "app/thread_pool.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

/// Notices that the device has lost its network, which a silent socket may not tell for minutes.
class NetworkWatchdog {
public:
    /// `isNeeded` is asked on the watchdog's own thread; `onNoNetwork` is posted to the main thread.
    NetworkWatchdog(std::chrono::milliseconds interval, std::function<bool()> isNeeded,
                    std::function<void()> onNoNetwork);
    ~NetworkWatchdog();

private:
    /// False once the watchdog is stopping.
    bool rest(std::chrono::milliseconds interval);

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    ctpl::thread_pool pool_{1};
};
