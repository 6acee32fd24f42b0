/*
 * Plays short hand-made sounds and compares what the mixer writes, sample by sample, with sums
 * worked out by hand. A call of next moves playback on, so an expectation starts where the one
 * before it stopped.
 */
#include "platform/engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::audio::Mixer;
using engine::audio::Sound;
using Samples = std::vector<std::int16_t>;

constexpr int loud = Mixer::loudest;

Sound soundOf(const Samples& samples) {
    Sound sound;
    sound.bytes.resize(samples.size() * sizeof(std::int16_t));
    std::memcpy(sound.bytes.data(), samples.data(), sound.bytes.size());
    return sound;
}

Samples next(Mixer& mixer, size_t count) {
    // Starts from -1, so that a sample the mixer leaves unwritten is not taken for silence.
    Samples samples(count, -1);
    mixer.fill(reinterpret_cast<std::uint8_t*>(samples.data()), count * sizeof(std::int16_t));
    return samples;
}

TEST(Mixer, VoicesEndLoopOrGiveWayToTheNextSound) {
    Mixer mixer(2);
    const Sound once = soundOf({100, 200, 300});
    const Sound looped = soundOf({10, 20});
    EXPECT_EQ(next(mixer, 2), Samples(2, 0)) << "silence";

    mixer.playEffect(once, false, loud);
    mixer.playEffect(looped, true, loud);
    // The loop gives 10, 20, 10, 20, 10 and is left with 20 to play, which the next call adds to
    // 50.
    EXPECT_EQ(next(mixer, 5), (Samples{110, 220, 310, 20, 10}));
    // The voice that has ended takes the next sound, at half the volume.
    mixer.playEffect(once, false, loud / 2);
    EXPECT_EQ(next(mixer, 4), (Samples{70, 110, 170, 10}));

    // With both voices busy, the one that has played longest gives way.
    mixer.playEffect(once, true, loud);
    mixer.playEffect(once, false, loud);
    // The short loop is gone: two copies of 100, 200, 300 add up, then the looping one starts
    // over.
    EXPECT_EQ(next(mixer, 4), (Samples{200, 400, 600, 100}));
    mixer.stopEffects();
    EXPECT_EQ(next(mixer, 2), Samples(2, 0));
}

TEST(Mixer, MusicPlaysBesideTheEffectsAndStopsApart) {
    Mixer mixer(1);
    const Sound tune = soundOf({1000, 2000});
    const Sound click = soundOf({5});
    const Sound empty;
    mixer.playMusic(tune, true);
    mixer.playEffect(click, false, loud);
    mixer.playEffect(empty, true, loud);
    EXPECT_EQ(next(mixer, 3), (Samples{1000, 2000, 1000})) << "the click gave way, and the empty loop ends";
    mixer.playEffect(click, true, loud);
    mixer.stopMusic();
    EXPECT_EQ(next(mixer, 2), (Samples{5, 5}));
    mixer.playMusic(tune, false);
    mixer.stopEffects();
    // The tune starts from 1000 again, though it was stopped with 2000 next.
    EXPECT_EQ(next(mixer, 3), (Samples{1000, 2000, 0}));
}

} // namespace
