"""Phỏm's own moves; its deal sounds as the betting tables' does. They keep to the five-note scale of the card tables."""

from synth import bell, knock, mix, noise, pluck, series


def boc_bai():
    """A card is drawn: a slide, then a soft tap."""
    return mix((0, noise(1900, 0.1, 0.18, attack=0.04, seed=7)), (0.08, knock(240, 0.05, 0.18)))


def xep_bai():
    """The hand is sorted into its melds."""
    return series(0.045, [noise(2800 + 200 * (seed % 2), 0.05, 0.14, attack=0.01, seed=seed) for seed in range(5)])


def ha_phom():
    """Melds are laid down."""
    return mix((0, knock(150, 0.12)), (0.04, series(0.07, [pluck("A4", 0.3, 0.14), pluck("D5", 0.4, 0.14)])))


def gui_bai():
    """Cards are laid on another player's meld."""
    return mix((0, noise(2200, 0.07, 0.18, seed=9)), (0.05, bell("E6", 0.3, 0.1)))


def ba():
    """Second or third place."""
    return series(0.11, [pluck("D5", 0.4), pluck("E5", 0.4), bell("A5", 0.7, 0.14)])
