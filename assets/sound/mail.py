"""The mail: a letter slides open and folds shut."""

from synth import knock, mix, noise


def mo_thu():
    """A letter unfolds: paper slides, soft and rising."""
    return mix((0, noise(1800, 0.12, 0.14, attack=0.05, seed=4)), (0.09, noise(2600, 0.08, 0.1, attack=0.03, seed=5)))


def gap_thu():
    """It folds back: a shorter slide and a light tap."""
    return mix((0, noise(2200, 0.08, 0.12, attack=0.03, seed=6)), (0.07, knock(620, 0.05, 0.12)))
