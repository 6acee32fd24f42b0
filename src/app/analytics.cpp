#include "app/analytics.h"

#include "platform/device/java_methods.h"

void AppsFlyerManager::trackingEventJNI(const std::string& name, const std::string& value) {
    device::java::call(device::java::trackingEvent, {name, value});
}

void __log_game_screen(const std::string& name) {
    device::java::call(device::java::sendScreenName, {name});
}
