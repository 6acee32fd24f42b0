"""Mậu binh's own moments: the start of the sorting, the branches turned over, and the hands that win or lose by
themselves. They keep to the five-note scale of the card tables."""

from synth import bell, knock, mix, noise, pluck, series


def start():
    """The cards are dealt: sorting begins."""
    return mix((0, knock(330, 0.06, 0.2)), (0.06, series(0.09, [pluck("G4", 0.3, 0.16), pluck("C5", 0.5, 0.16)])))


def so_bai():
    """One branch of every hand is turned over and compared."""
    return mix((0, noise(2600, 0.08, 0.2, attack=0.02, seed=3)), (0.06, noise(2000, 0.08, 0.16, seed=4)),
               (0.1, knock(200, 0.06, 0.18)))


def mau_binh():
    """The own hand wins by itself."""
    return series(0.1, [bell("C5", 0.4, 0.16), bell("E5", 0.4, 0.16), bell("G5", 0.4, 0.16), bell("C6", 1.0)])


def binh_lung():
    """The own arrangement is foul."""
    return series(0.16, [pluck("A4", 0.3, 0.18, glide=0.94), pluck("E4", 0.6, 0.18, glide=0.9)])
