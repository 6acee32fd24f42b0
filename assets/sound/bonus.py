"""The login bonuses: the wheel's pawl clicking as it slows, and the chime of a prize."""

from synth import bell, knock, mix, pluck, series


def lucky_wheel_spin():
    """The pawl clicks over the pegs, quickly and then slower, softer as it goes."""
    clicks, when, gap = [], 0.0, 0.05
    for i in range(26):
        clicks.append((when, knock(2100 - 10 * i, 0.025, 0.16 - 0.004 * i)))
        when += gap
        gap *= 1.07
    return mix(*clicks)


def bonus_win():
    """A gift: a bright rising run and a bell."""
    return mix((0, series(0.06, [pluck(note, 0.35, 0.16) for note in ("C5", "E5", "G5", "C6")])), (0.26, bell("E6", 0.8, 0.16)))
