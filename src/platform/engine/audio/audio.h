#pragma once

#include <functional>
#include <string>

/// Sound effects and one piece of background music, by file name. The device is opened at the first use;
/// without one everything works the same, in silence. A missing or damaged file warns once. Main thread only.
namespace engine::audio {

struct Playback {
    std::string file;
    bool music = false;
    bool loop = false;
    float gain = 1;
};

void preloadEffect(const std::string& file);
void preloadMusic(const std::string& file);

/// `gain` runs from 0 to 1.
void playEffect(const std::string& file, bool loop = false, float gain = 1);
/// Takes the place of the music that is playing.
void playMusic(const std::string& file, bool loop = false);
void stopAllEffects();
void stopMusic();

/// `listener` hears of everything that starts to play.
void setListener(std::function<void(const Playback&)> listener);

} // namespace engine::audio
