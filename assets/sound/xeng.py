"""Xèng: a bet placed, the light stepping round the ring, a win and a loss, and the double-up's three sounds."""

from synth import bell, knock, mix, noise, pluck, series, tone


def xeng_click():
    """A coin pressed onto a symbol."""
    return mix((0, knock(2400, 0.03, 0.2)), (0.01, pluck("E6", 0.1, 0.05)))


def xeng_spin():
    """One step of the light."""
    return tone(1320, 0.04, 0.07)


def xeng_win():
    return series(0.07, [bell(note, 0.35, 0.12) for note in ("G5", "C6", "E6", "G6")])


def xeng_lose():
    """A soft falling pair of notes."""
    return series(0.12, [pluck("E5", 0.25, 0.1, glide=0.97), pluck("C5", 0.35, 0.1, glide=0.96)])


def xeng_ts_play():
    """The double-up's drum roll."""
    return series(0.05, [noise(900 + 40 * beat, 0.05, 0.08, seed=beat) for beat in range(8)])


def xeng_ts_win():
    return series(0.06, [bell(note, 0.4, 0.13) for note in ("C6", "G6", "C7")])


def xeng_ts_lose():
    return mix((0, knock(180, 0.12, 0.2)), (0.05, pluck("A4", 0.3, 0.08, glide=0.95)))
