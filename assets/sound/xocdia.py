"""Xóc đĩa: counters rattling under the bowl, porcelain lifted, and money."""

from synth import bell, knock, mix, noise, pluck, series


def xoc_dia_shuffle():
    """Four counters rattle in the bowl."""
    rattle = [mix((0, noise(3600 + 300 * (i % 4), 0.035, 0.18, attack=0.004, seed=i)), (0.01, knock(900 + 80 * (i % 3), 0.03, 0.12)))
              for i in range(12)]
    return series(0.045, rattle)


def xoc_dia_open_disk():
    """The bowl comes off the plate: a porcelain ring."""
    return mix((0, knock(260, 0.08, 0.3)), (0.03, bell("A5", 0.9, 0.25)), (0.03, bell("E6", 0.7, 0.1)))


def xoc_dia_money_bet():
    """A chip is laid on a door."""
    return mix((0, knock(1500, 0.04, 0.3)), (0.025, knock(1900, 0.03, 0.18)))


def xoc_dia_money_back():
    """Chips come back to a player."""
    return series(0.04, [knock(1300 + 200 * i, 0.03, 0.22) for i in range(4)])


def xoc_dia_win():
    """The local player has won."""
    return mix((0, series(0.07, [pluck(note, 0.4) for note in ("D5", "E5", "G5", "A5")])), (0.3, bell("D6", 0.9)))


def xoc_dia_lose():
    """The local player has lost."""
    return series(0.17, [pluck("A4", 0.5), pluck("E4", 0.8)])
