/*
 * Fakes the network state through Java stubs and counts the alarms that a watchdog with no pause
 * between its looks has posted for the main thread.
 */
#include "net/network_watchdog.h"

#include "platform/device/java_methods.h"
#include "platform/engine/core/scheduler.h"

#include <gtest/gtest.h>

#include <semaphore>

namespace {

/// The alarms of a watchdog that has looked at least twice.
int alarms(bool needed, bool online) {
    device::java::define(device::java::isWifi,
                         [online](const engine::ValueList&) { return engine::Value(online); });
    device::java::define(device::java::is3G, {});
    int count = 0;
    std::counting_semaphore<> looks(0);
    {
        // The release comes while a look is still under way, so the inner scope destroys the
        // watchdog before the count is read.
        const auto isNeeded = [&] {
            looks.release();
            return needed;
        };
        const NetworkWatchdog watchdog(std::chrono::milliseconds(0), isNeeded, [&] { ++count; });
        looks.acquire();
        looks.acquire();
    }
    EXPECT_EQ(count, 0) << "An alarm ran off the main thread";
    engine::scheduler().runPosted();
    return count;
}

TEST(NetworkWatchdog, RaisesTheAlarmOnlyWhenNeededAndOffline) {
    EXPECT_GE(alarms(true, false), 2);
    EXPECT_EQ(alarms(true, true), 0);
    EXPECT_EQ(alarms(false, false), 0);
}

} // namespace
