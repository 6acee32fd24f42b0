#pragma once

#include <functional>
#include <string>

/// The device's own services.
class DeviceInfo {
public:
    enum Network { Wifi = 0, MobileData = 1, NoNetwork = 2 };
    enum ScreenMode { KeepScreenOn = 0, AllowSleep = 1 };

    /// One of `Network`. For any thread.
    static int getNetwork();
    static std::string getDeviceID();
    static std::string getDeviceName();
    static std::string getPackageName();
    static std::string getPlatform() { return "Android"; }
    static std::string getVersionCode() { return "1"; }

    static void sendSMS(const std::string& number, const std::string& text);
    static void setDeviceScreenMode(ScreenMode mode);
    /// Lets the player pick a picture, and tells `callback` later whether it has been stored at `path`.
    static void chooseImage(const std::string& path, std::function<void(bool stored)> callback);
};
