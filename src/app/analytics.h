#pragma once

#include <string>

/// Reports what the player does to the attribution service.
class AppsFlyerManager {
public:
    static void trackingEventJNI(const std::string& name, const std::string& value);
    /// Most events carry their own name as their value.
    static void trackingEventJNI(const std::string& name) { trackingEventJNI(name, name); }
};

/// Reports that a screen has opened.
void __log_game_screen(const std::string& name);
