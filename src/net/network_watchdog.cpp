/*
 * Checks the network on a thread of its own, at once and then after each interval, and reports
 * again on each check that finds none.
 */
#include "net/network_watchdog.h"

#include "app/device_info.h"
#include "platform/engine/core/scheduler.h"

NetworkWatchdog::NetworkWatchdog(std::chrono::milliseconds interval, std::function<bool()> isNeeded,
                                 std::function<void()> onNoNetwork) {
    pool_.push([this, interval, isNeeded = std::move(isNeeded), onNoNetwork = std::move(onNoNetwork)](int) {
        do {
            if (isNeeded() && DeviceInfo::getNetwork() == DeviceInfo::NoNetwork)
                engine::postToMainThread(onNoNetwork);
        } while (rest(interval));
    });
}

NetworkWatchdog::~NetworkWatchdog() {
    {
        // Setting the flag under the mutex keeps the wake-up from falling between the test in
        // `rest` and its wait.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    pool_.stop(false);
}

bool NetworkWatchdog::rest(std::chrono::milliseconds interval) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, interval, [this] { return stopping_; });
}
