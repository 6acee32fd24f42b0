#include "app/media_cache.h"

#include "app/app_string.h"
#include "app/preferences.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/core/clock.h"

#include <cmath>
#include <map>

namespace media_cache {
namespace {

constexpr double repeatGuardSeconds = 0.075;

Preferences* _pref = nullptr;
bool _sound = true;
bool _music = true;
std::map<std::string, double> _last_time;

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

/// Calls `use` with the file that the list names under the key, when it names one.
template <class Use>
void withFile(const std::string& plist, const std::string& key, Use use) {
    requirePreference();
    if (const auto file = app_string::text(plist, key); !file.empty())
        use(file);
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
    withFile(plist, key, engine::audio::preloadEffect);
}

void reserveMusic(const std::string& plist, const std::string& key) {
    withFile(plist, key, engine::audio::preloadMusic);
}

void playSound(const std::string& plist, const std::string& key, bool loop, float gain) {
    if (getSound() && passesRepeatGuard(plist + key))
        withFile(plist, key, [=](const std::string& file) { engine::audio::playEffect(file, loop, gain); });
}

void playMusic(const std::string& plist, const std::string& key, bool loop) {
    if (getMusic())
        withFile(plist, key, [=](const std::string& file) { engine::audio::playMusic(file, loop); });
}

} // namespace media_cache
