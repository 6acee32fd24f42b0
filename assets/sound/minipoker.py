"""Mini poker: the coin that pays for a spin, the reels running, a win and its money."""

from synth import bell, knock, mix, noise, pluck, series


def minipoker_bet():
    """A coin dropped into the slot."""
    return mix((0, knock(3100, 0.03, 0.2)), (0.03, bell("E7", 0.18, 0.08)))


def minipoker_spin():
    """The reels whirring off, one after another."""
    return series(0.07, [noise(2400 + 300 * reel, 0.08, 0.08, attack=0.01, seed=reel) for reel in range(5)])


def minipoker_win():
    """A rising chime for a hand that pays."""
    return series(0.08, [bell(note, 0.4, 0.13) for note in ("C6", "E6", "G6", "C7")])


def minipoker_money_win():
    """Coins poured out."""
    return series(0.04, [mix((0, knock(2800 + 170 * coin, 0.03, 0.12)), (0.01, pluck("A6", 0.12, 0.04))) for coin in range(7)])

