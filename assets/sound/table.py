"""What every card table sounds like. The tunes keep to the five-note scale of the zither."""

from synth import bell, knock, mix, noise, pluck, series, tone


def _flick(seed):
    return noise(3200 + 250 * (seed % 3), 0.07, 0.2, attack=0.012, seed=seed)


def bat_dau_game():
    """The player has joined a table that is about to play."""
    return series(0.12, [bell("G4"), bell("D5", 0.8)])


def deal_card():
    """The whole deal."""
    return series(0.075, [_flick(seed) for seed in range(10)])


def danh_bai():
    """Cards snap onto the felt."""
    return mix((0, noise(2400, 0.06, 0.22, attack=0.03)), (0.035, noise(1500, 0.06, 0.4, seed=1)), (0.035, knock(170)))


def dem_gio():
    """One second of a countdown."""
    return knock(1050, 0.06, 0.2)


def an_bai_rac():
    """Money changes hands in the middle of a match."""
    return mix((0, knock(120, 0.2)), (0.05, series(0.055, [bell(note, 0.22, 0.12) for note in ("E6", "A6", "G6", "C7")])))


def nhat():
    """First place."""
    run = series(0.085, [pluck(note) for note in ("C5", "D5", "E5", "G5", "A5")])
    return mix((0, run), (0.45, bell("C6", 1.1)), (0.45, bell("G5", 1.1, 0.12)), (0.45, pluck("C4", 1.1, 0.12)))


def u():
    """A win out of the ordinary."""
    run = series(0.05, [pluck(note, 0.5, 0.15) for note in ("G4", "A4", "C5", "D5", "E5", "G5", "A5", "C6")])
    return mix((0, knock(95, 0.4)), (0, run), (0.45, series(0.13, [bell("E6"), bell("D6"), bell("G6", 1.1, 0.15)])))


def bet():
    """A loss."""
    return series(0.19, [pluck("E4"), pluck("D4"), pluck("A3", 0.9)])


def mom():
    """A loss without a card played: a sagging string over a gong."""
    gong = tone(110, 1.3, 0.2, overtones=((2.4, 0.6), (3.9, 0.3)))
    return mix((0, pluck("G4", 0.5, glide=0.92)), (0.26, pluck("D4", 1.0, glide=0.8)), (0.26, gong))
