"""The instruments of the sound generators. A sound is a list of samples from -1 to 1; times are in seconds."""

import math
import random

RATE = 44100
ATTACK = 0.003
NOTE_NAMES = "C C# D D# E F F# G G# A A# B".split()


def pitch(note):
    """The frequency of a note such as "A4" or "F#5"."""
    return 440 * 2 ** ((NOTE_NAMES.index(note[:-1]) - 9) / 12 + int(note[-1]) - 4)


def envelope(length, attack):
    """Rises for `attack`, then dies away until `length`."""
    times = (i / RATE for i in range(int(length * RATE)))
    return [t / attack if t < attack else math.exp(-6 * (t - attack) / (length - attack)) for t in times]


def tone(frequency, length, gain=0.3, overtones=(), glide=1.0, attack=ATTACK):
    """A struck tone. `overtones` are (frequency ratio, strength); the pitch ends at `glide` times its start."""
    levels = envelope(length, attack)
    samples, phase = [], 0.0
    for i, level in enumerate(levels):
        phase += math.tau * frequency * glide ** (i / len(levels)) / RATE
        colour = sum(strength * math.sin(phase * ratio) for ratio, strength in overtones)
        samples.append(gain * level * (math.sin(phase) + level * colour))
    return samples


def noise(frequency, length, gain=0.3, attack=ATTACK, seed=0):
    """A burst of noise around a frequency (below 7000): a snap when short, a swish with a slow attack."""
    dice = random.Random(seed)
    tuning = 2 * math.sin(math.pi * frequency / RATE)
    samples, low, band = [], 0.0, 0.0
    for level in envelope(length, attack):
        low += tuning * band
        band += tuning * (dice.uniform(-1, 1) - low - 0.8 * band)
        samples.append(level * band)
    scale = gain / max(map(abs, samples))
    return [sample * scale for sample in samples]


def bell(note, length=0.6, gain=0.2):
    return tone(pitch(note), length, gain, overtones=((2, 0.35), (3.01, 0.15), (4.2, 0.08)))


def pluck(note, length=0.5, gain=0.2, glide=1.0):
    """A zither's string."""
    return tone(pitch(note), length, gain, overtones=((2, 0.6), (3, 0.4), (4, 0.2), (5, 0.1)), glide=glide)


def knock(frequency, length=0.08, gain=0.3):
    """Wood, or a drum when low and long."""
    return tone(frequency, length, gain, overtones=((2.7, 0.4),), glide=0.8, attack=0.001)


def mix(*entries):
    """Lays (start time, sound) pairs over one another."""
    samples = [0.0] * max(int(start * RATE) + len(sound) for start, sound in entries)
    for start, sound in entries:
        for i, sample in enumerate(sound, int(start * RATE)):
            samples[i] += sample
    return samples


def series(step, sounds):
    """Starts the sounds one after another, `step` apart."""
    return mix(*((i * step, sound) for i, sound in enumerate(sounds)))
