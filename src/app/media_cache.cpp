#include "app/media_cache.h"

#include "app/app_string.h"
#include "app/preferences.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/core/clock.h"
#include "platform/engine/files/files.h"

#include <cmath>
#include <map>
#include <utility>

namespace media_cache {
namespace {

constexpr double repeatGuardSeconds = 0.075;

Preferences* _pref = nullptr;
bool _sound = true;
bool _music = true;
std::map<std::string, double> _last_time;

/// Whether a file has been preloaded, by its full path.
using Holder = std::map<std::string, bool>;
Holder __soundHolder;
Holder __musicHolder;

void setSwitch(bool& current, const char* key, bool enabled) {
    requirePreference();
    current = enabled;
    _pref->putBool(key, enabled);
    _pref->flush();
}

bool passesRepeatGuard(const std::string& id) {
    const double now = engine::clock::seconds();
    double& lastStart = _last_time[id];
    // The distance counts both ways, or a clock that was set back would mute the sound until it caught up.
    if (std::abs(now - lastStart) < repeatGuardSeconds)
        return false;
    lastStart = now;
    return true;
}

/// Preloads the key's file unless that has been done. Returns its name; the empty text when the list has
/// none.
std::string reserve(const std::string& plist, const std::string& key, Holder& holder,
                    void (*preload)(const std::string&)) {
    requirePreference();
    auto file = app_string::text(plist, key);
    // A missing file has no full path. It is the player that warns of it.
    const auto path = engine::files::resolve(file);
    if (!file.empty() && (path.empty() || !std::exchange(holder[path], true)))
        preload(file);
    return file;
}

std::string soundFile(const std::string& plist, const std::string& key) {
    return reserve(plist, key, __soundHolder, engine::audio::preloadEffect);
}

std::string musicFile(const std::string& plist, const std::string& key) {
    return reserve(plist, key, __musicHolder, engine::audio::preloadMusic);
}

} // namespace

void requirePreference() {
    if (_pref)
        return;
    _pref = Preferences::create("media", false, false);
    _sound = _pref->getBool("sound", true);
    _music = _pref->getBool("music", true);
}

void enableSound(bool enabled) {
    setSwitch(_sound, "sound", enabled);
}

void enableMusic(bool enabled) {
    setSwitch(_music, "music", enabled);
}

bool getSound() {
    requirePreference();
    return _sound;
}

bool getMusic() {
    requirePreference();
    return _music;
}

void reserveSound(const std::string& plist, const std::string& key) {
    soundFile(plist, key);
}

void reserveMusic(const std::string& plist, const std::string& key) {
    musicFile(plist, key);
}

void playSound(const std::string& plist, const std::string& key, bool loop, float gain) {
    if (!getSound() || !passesRepeatGuard(plist + key))
        return;
    if (const auto file = soundFile(plist, key); !file.empty())
        engine::audio::playEffect(file, loop, gain);
}

void playMusic(const std::string& plist, const std::string& key, bool loop) {
    if (!getMusic())
        return;
    if (const auto file = musicFile(plist, key); !file.empty())
        engine::audio::playMusic(file, loop);
}

} // namespace media_cache
