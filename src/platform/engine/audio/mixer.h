#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::audio {

/// Signed 16-bit samples in the machine's byte order, of as many channels as the output has, whole.
struct Sound {
    std::vector<std::uint8_t> bytes;
};

/// Mixes sounds into the output's buffers: effects on a few voices, and one piece of music.
/// It takes no lock: whoever fills from one thread and starts from another holds one meanwhile. A sound must
/// stay until it is stopped or has ended.
class Mixer {
public:
    static constexpr int loudest = 128;

    explicit Mixer(int voices);

    /// On an idle voice, or else on the one that has played longest. `volume` runs to `loudest`.
    void playEffect(const Sound& sound, bool loop, int volume);
    /// In place of the music that is playing.
    void playMusic(const Sound& sound, bool loop);
    void stopEffects();
    void stopMusic();
    /// Overwrites the buffer with what plays next.
    void fill(std::uint8_t* buffer, size_t length);

private:
    struct Voice {
        const Sound* sound = nullptr;
        size_t position = 0;
        int volume = loudest;
        bool loop = false;
        std::uint64_t start = 0;
    };

    static void mixInto(Voice& voice, std::uint8_t* buffer, size_t length);

    std::vector<Voice> effects_;
    Voice music_;
    std::uint64_t starts_ = 0;
};

} // namespace engine::audio
