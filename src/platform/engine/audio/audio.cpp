#include "platform/engine/audio/audio.h"

#include "platform/engine/core/log.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/files/files.h"
#include "platform/engine/system/lazy_library.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace engine::audio {
namespace {

constexpr const char* mixer = "libSDL2_mixer-2.0.so.0";
KAVREL5_LAZY(mixer, Mix_AllocateChannels);
KAVREL5_LAZY(mixer, Mix_CloseAudio);
KAVREL5_LAZY(mixer, Mix_FreeChunk);
KAVREL5_LAZY(mixer, Mix_FreeMusic);
KAVREL5_LAZY(mixer, Mix_GroupAvailable);
KAVREL5_LAZY(mixer, Mix_GroupOldest);
KAVREL5_LAZY(mixer, Mix_HaltChannel);
KAVREL5_LAZY(mixer, Mix_HaltMusic);
KAVREL5_LAZY(mixer, Mix_LoadMUS);
KAVREL5_LAZY(mixer, Mix_LoadWAV);
KAVREL5_LAZY(mixer, Mix_OpenAudio);
KAVREL5_LAZY(mixer, Mix_PlayChannel);
KAVREL5_LAZY(mixer, Mix_PlayMusic);
KAVREL5_LAZY(mixer, Mix_Quit);
KAVREL5_LAZY(mixer, Mix_Volume);

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int voices = 32;
constexpr int forever = -1;
constexpr int everyVoice = -1;

struct Free {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// By full path. A file that failed stays as a null entry, so that it warns only once.
template <class Sound>
using Library = std::map<std::string, std::unique_ptr<Sound, Free>>;

struct Player {
    bool tried = false;
    bool open = false;
    Library<Mix_Chunk> effects;
    Library<Mix_Music> music;
    std::function<void(const Playback&)> listener;
};

Player& player() {
    static auto* instance = new Player;
    return *instance;
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// The mixer decodes nothing without a device, so one that discards its output stands in.
bool openSilentDevice() {
    log::info("No sound device: playing in silence");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

void closeDevice() {
    stopAllEffects();
    stopMusic();
    player().effects.clear();
    player().music.clear();
    player().open = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool ensureDevice() {
    if (!std::exchange(player().tried, true) && (openDevice() || openSilentDevice())) {
        player().open = true;
        Mix_AllocateChannels(voices);
        atShutdown(closeDevice);
    }
    return player().open;
}

template <class Sound>
Sound* load(Library<Sound>& library, const std::string& file,
            std::type_identity_t<Sound* (*)(const char*)> decode) {
    if (!ensureDevice())
        return nullptr;
    const auto path = files::resolve(file);
    const auto [entry, isNew] = library.try_emplace(path.empty() ? file : path);
    if (isNew && !path.empty())
        entry->second.reset(decode(path.c_str()));
    if (isNew && !entry->second)
        log::warning("Sound {}: {}", file, path.empty() ? "the file is missing" : Mix_GetError());
    return entry->second.get();
}

void announce(const Playback& playback) {
    if (player().listener)
        player().listener(playback);
}

} // namespace

void preloadEffect(const std::string& file) {
    load(player().effects, file, Mix_LoadWAV);
}

void preloadMusic(const std::string& file) {
    load(player().music, file, Mix_LoadMUS);
}

void playEffect(const std::string& file, bool loop, float gain) {
    Mix_Chunk* effect = load(player().effects, file, Mix_LoadWAV);
    if (!effect)
        return;
    const int idle = Mix_GroupAvailable(everyVoice);
    const int voice = idle >= 0 ? idle : std::max(Mix_GroupOldest(everyVoice), 0);
    Mix_Volume(voice, static_cast<int>(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, effect, loop ? forever : 0);
    announce({.file = file, .loop = loop, .gain = gain});
}

void playMusic(const std::string& file, bool loop) {
    Mix_Music* music = load(player().music, file, Mix_LoadMUS);
    if (!music)
        return;
    Mix_PlayMusic(music, loop ? forever : 1);
    announce({.file = file, .music = true, .loop = loop});
}

void stopAllEffects() {
    if (player().open)
        Mix_HaltChannel(everyVoice);
}

void stopMusic() {
    if (player().open)
        Mix_HaltMusic();
}

void setListener(std::function<void(const Playback&)> listener) {
    player().listener = std::move(listener);
}

} // namespace engine::audio
