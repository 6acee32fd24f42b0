#include "platform/engine/audio/audio.h"

#include "platform/engine/audio/mixer.h"
#include "platform/engine/core/log.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/files/files.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <utility>

// The sounds are short WAV files, which SDL reads, and which are mixed here: a mixing library would bring a
// decoder for every format, and the libraries that those need, into every process that plays a sound.
namespace engine::audio {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int voices = 32;

struct Player {
    bool tried = false;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec format{};
    /// Filled on the device's thread, and so touched elsewhere only with the device locked.
    std::optional<Mixer> mixer;
    /// By full path. A file that failed stays as a null entry, so that it warns only once.
    std::map<std::string, std::unique_ptr<Sound>> sounds;
    std::function<void(const Playback&)> listener;
};

Player& player() {
    static auto* instance = new Player;
    return *instance;
}

void fill(void*, Uint8* stream, int length) {
    player().mixer->fill(stream, static_cast<size_t>(length));
}

/// Runs `change` on the mixer with the device's thread held off.
template <class Change>
void withMixer(Change change) {
    if (player().device == 0)
        return;
    SDL_LockAudioDevice(player().device);
    change(*player().mixer);
    SDL_UnlockAudioDevice(player().device);
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = stereo,
                               .samples = bufferSamples,
                               .callback = fill};
    SDL_AudioSpec& format = player().format;
    // The device's thread starts paused, so the mixer is there before it first fills. Allowing no change of
    // format, SDL converts the mixer's samples for the device.
    player().device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &format, 0);
    if (player().device != 0) {
        player().mixer.emplace(voices);
        SDL_PauseAudioDevice(player().device, 0);
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Sounds still start, and are heard of, without a device: one that discards its output stands in.
bool openSilentDevice() {
    log::info("No sound device: playing in silence");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

void closeDevice() {
    SDL_CloseAudioDevice(std::exchange(player().device, 0));
    player().mixer.reset();
    player().sounds.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool ensureDevice() {
    if (!std::exchange(player().tried, true) && (openDevice() || openSilentDevice()))
        atShutdown(closeDevice);
    return player().device != 0;
}

/// The file's samples in the device's format, or null with SDL's error.
std::unique_ptr<Sound> decode(const std::string& path) {
    SDL_AudioSpec loaded{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &loaded, &samples, &length))
        return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> held(samples, SDL_FreeWAV);
    const SDL_AudioSpec& device = player().format;
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, loaded.format, loaded.channels, loaded.freq, device.format,
                          device.channels, device.freq) < 0)
        return nullptr;
    auto sound = std::make_unique<Sound>();
    sound->bytes.resize(static_cast<size_t>(length) * std::max(conversion.len_mult, 1));
    std::memcpy(sound->bytes.data(), samples, length);
    conversion.buf = sound->bytes.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0)
        return nullptr;
    const size_t frame = SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
    const size_t converted = conversion.needed ? static_cast<size_t>(conversion.len_cvt) : length;
    sound->bytes.resize(converted / frame * frame);
    sound->bytes.shrink_to_fit();
    return sound;
}

const Sound* load(const std::string& file) {
    if (!ensureDevice())
        return nullptr;
    const auto path = files::resolve(file);
    const auto [entry, isNew] = player().sounds.try_emplace(path.empty() ? file : path);
    if (isNew && !path.empty())
        entry->second = decode(path);
    if (isNew && !entry->second)
        log::warning("Sound {}: {}", file, path.empty() ? "the file is missing" : SDL_GetError());
    return entry->second.get();
}

void announce(const Playback& playback) {
    if (player().listener)
        player().listener(playback);
}

} // namespace

void preloadEffect(const std::string& file) {
    load(file);
}

void preloadMusic(const std::string& file) {
    load(file);
}

void playEffect(const std::string& file, bool loop, float gain) {
    const Sound* effect = load(file);
    if (!effect)
        return;
    const int volume = static_cast<int>(std::clamp(gain, 0.f, 1.f) * Mixer::loudest);
    withMixer([&](Mixer& mixer) { mixer.playEffect(*effect, loop, volume); });
    announce({.file = file, .loop = loop, .gain = gain});
}

void playMusic(const std::string& file, bool loop) {
    const Sound* music = load(file);
    if (!music)
        return;
    withMixer([&](Mixer& mixer) { mixer.playMusic(*music, loop); });
    announce({.file = file, .music = true, .loop = loop});
}

void stopAllEffects() {
    withMixer([](Mixer& mixer) { mixer.stopEffects(); });
}

void stopMusic() {
    withMixer([](Mixer& mixer) { mixer.stopMusic(); });
}

void setListener(std::function<void(const Playback&)> listener) {
    player().listener = std::move(listener);
}

} // namespace engine::audio
