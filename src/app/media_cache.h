#pragma once

#include <string>

/// Sounds and music by their key in a sound list, and the player's two switches. A key that the list lacks
/// gives a warning and silence. Main thread only.
namespace media_cache {

/// The list that the screens play from.
constexpr const char* soundList = "config/sound.plist";

/// Reads the switches from their preference file, the first time that any function here is used.
void requirePreference();
void enableSound(bool enabled);
void enableMusic(bool enabled);
bool getSound();
bool getMusic();

void reserveSound(const std::string& plist, const std::string& key);
void reserveMusic(const std::string& plist, const std::string& key);

/// A sound that many events ask for at once, such as a dealt card's, is not started again within 75 ms.
void playSound(const std::string& plist, const std::string& key, bool loop = false, float gain = 1);
void playMusic(const std::string& plist, const std::string& key, bool loop = false);

/// Plays a sound of the screens' list once.
inline void play(const std::string& key, float gain = 1) {
    playSound(soundList, key, false, gain);
}

} // namespace media_cache
