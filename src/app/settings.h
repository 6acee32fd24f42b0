#pragma once

#include "app/preferences.h"

/// The player's switches for notifications and vibration. Each change is stored at once.
class GameNotificationCenter {
public:
    static GameNotificationCenter* getInstance();

    bool isVirate() const;
    void enableVibrate(bool enabled);
    bool isEnable() const;
    void enable(bool enabled);

private:
    GameNotificationCenter() = default;

    Preferences* const store_ = Preferences::create("notificationcenter", false, false);
};

/// What the player has been shown already. Each change is stored at once.
class Settings {
public:
    static Settings* getInstance();

    bool isFirsTimeMinipoker() const;
    void setFirstTimeMinipoker(bool firstTime);

private:
    Settings() = default;

    Preferences* const store_ = Preferences::create("settings", false, false);
};
