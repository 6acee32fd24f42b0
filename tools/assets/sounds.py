"""Sounds, from the generators under assets/sound, and the list that names them."""

import inspect
import io
import plistlib
import struct
import wave
from functools import partial
from pathlib import Path

import synth
from products import AssetError, cached, digest, files_under, load_module, stored

PEAK = 0.6  # Of full scale; leaves room for sounds that play together.
FADE_SAMPLES = 128


def encode(samples):
    """A mono 16-bit WAV file, never louder than PEAK and ending in silence so that it does not click."""
    gain = 32767 * min(1, PEAK / max(map(abs, samples)))
    values = [round(s * gain * min(1, (len(samples) - 1 - i) / FADE_SAMPLES)) for i, s in enumerate(samples)]
    encoded = io.BytesIO()
    with wave.open(encoded, "wb") as file:
        file.setparams((1, 2, synth.RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(values)}h", *values))
    return encoded.getvalue()


def make_sound(path, recipe, generator):
    return {f"data/{path}": cached(digest(recipe, path) + ".wav", lambda: encode(generator()))}


def generators_in(source):
    module = load_module(source)
    return [(name, function) for name, function in inspect.getmembers(module, inspect.isfunction)
            if function.__module__ == module.__name__ and not name.startswith("_")]


def products(root):
    tools = Path(__file__).read_bytes() + Path(synth.__file__).read_bytes()
    sound_list, made = {}, []
    for source in files_under(root, ".py"):
        recipe = digest(tools, source.read_bytes())
        for name, generator in generators_in(source):
            if name.upper() in sound_list:
                raise AssetError(f"two sounds are named {name.upper()} ({source})")
            sound_list[name.upper()] = path = f"sound/{name}.wav"
            made.append(partial(make_sound, path, recipe, generator))
    return made + [lambda: {"data/config/sound.plist": stored(plistlib.dumps(sound_list))}]
