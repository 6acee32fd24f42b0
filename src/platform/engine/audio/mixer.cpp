/*
 * Adds the sounds that play into the output's buffer. Starting a sound only points a voice at its
 * bytes; each fill then takes every voice on from where it stopped, and a voice whose sound is
 * null is idle.
 */
#include "platform/engine/audio/mixer.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cstring>

namespace engine::audio {

static_assert(Mixer::loudest == SDL_MIX_MAXVOLUME);

// At least one voice, since playEffect takes one over when none is idle.
Mixer::Mixer(int voices) : effects_(static_cast<size_t>(std::max(voices, 1))) {}

void Mixer::playEffect(const Sound& sound, bool loop, int volume) {
    const auto idle = std::ranges::find(effects_, nullptr, &Voice::sound);
    Voice& voice = idle != effects_.end() ? *idle : *std::ranges::min_element(effects_, {}, &Voice::start);
    voice = {.sound = &sound, .volume = std::clamp(volume, 0, loudest), .loop = loop, .start = ++starts_};
}

void Mixer::playMusic(const Sound& sound, bool loop) {
    music_ = {.sound = &sound, .loop = loop, .start = ++starts_};
}

void Mixer::stopEffects() {
    std::ranges::fill(effects_, Voice{});
}

void Mixer::stopMusic() {
    music_ = {};
}

void Mixer::fill(std::uint8_t* buffer, size_t length) {
    // SDL_MixAudioFormat adds to what the buffer holds, so it has to start as silence.
    std::memset(buffer, 0, length);
    for (Voice& voice : effects_)
        mixInto(voice, buffer, length);
    mixInto(music_, buffer, length);
}

void Mixer::mixInto(Voice& voice, std::uint8_t* buffer, size_t length) {
    // Goes round again when a loop ends within the buffer: 100 bytes before the end of a 400-byte
    // sound, a 1000-byte buffer takes 100, 400, 400 and 100.
    while (voice.sound && length > 0) {
        const std::vector<std::uint8_t>& bytes = voice.sound->bytes;
        const size_t part = std::min(length, bytes.size() - voice.position);
        SDL_MixAudioFormat(buffer, bytes.data() + voice.position, AUDIO_S16SYS, static_cast<Uint32>(part),
                           voice.volume);
        buffer += part;
        length -= part;
        voice.position += part;
        if (voice.position < bytes.size())
            continue;
        voice.position = 0;
        // An empty sound would loop for ever without a sample.
        if (!voice.loop || bytes.empty())
            voice.sound = nullptr;
    }
}

} // namespace engine::audio
