"""The five-reel machine: its buttons, the reels, wins, the bonus boxes."""

from synth import bell, knock, mix, noise, pluck, series, tone


def slot_button():
    """A machine button clicks in."""
    return mix((0, knock(1800, 0.03, 0.2)), (0.01, knock(700, 0.04, 0.12)))


def slot_spin():
    """The reels whirr round."""
    return mix((0, noise(900, 0.9, 0.1, attack=0.15, seed=21)),
               (0, series(0.075, [knock(500 + 40 * (i % 3), 0.03, 0.06) for i in range(12)])))


def slot_stop_spin():
    """A reel drops onto its stop."""
    return mix((0, knock(260, 0.07, 0.22)), (0.015, knock(1200, 0.03, 0.08)))


def slot_result():
    """A line lights up."""
    return series(0.06, [pluck("E5", 0.25, 0.14), pluck("B5", 0.3, 0.12)])


def slot_super_win():
    """A fanfare of bells for a win."""
    return series(0.11, [bell(note, 0.5, 0.13) for note in ("C5", "E5", "G5", "C6", "E6")])


def slot_coin_fly():
    """Coins spill out of a box."""
    return series(0.04, [bell(note, 0.18, 0.08) for note in ("A6", "E6", "C7", "G6", "B6")])


def slot_bonus():
    """The bonus is paid out."""
    return mix((0, tone(392, 0.5, 0.12, overtones=((2, 0.4), (3, 0.2)), glide=1.5)),
               (0.15, series(0.05, [bell(note, 0.3, 0.09) for note in ("G5", "B5", "D6", "G6")])))
