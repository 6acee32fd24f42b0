#include "app/device_info.h"

#include "platform/device/java_cpp_bridge.h"
#include "platform/device/java_methods.h"

namespace java = device::java;

int DeviceInfo::getNetwork() {
    if (java::call(java::isWifi).asBool())
        return Wifi;
    return java::call(java::is3G).asBool() ? MobileData : NoNetwork;
}

std::string DeviceInfo::getDeviceID() {
    return java::call(java::getDeviceId).asString();
}

std::string DeviceInfo::getDeviceName() {
    return java::call(java::getDeviceName).asString();
}

std::string DeviceInfo::getPackageName() {
    return java::call(java::getPackageName).asString();
}

void DeviceInfo::sendSMS(const std::string& number, const std::string& text) {
    java::call(java::sendSms, {number, text});
}

void DeviceInfo::setDeviceScreenMode(ScreenMode mode) {
    java::call(java::keepScreenOn, {mode == KeepScreenOn});
}

void DeviceInfo::chooseImage(const std::string& path, std::function<void(bool)> callback) {
    const auto id = JavaCppBridge::put(
        [callback = std::move(callback)](const std::string& answer) { callback(answer == "success"); });
    java::call(java::pickImage, {path, id});
}
