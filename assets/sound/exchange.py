"""The prize exchange: a drop-down list opening, and coins paid out for a prize."""

from synth import bell, knock, mix, series


def mo_danh_sach():
    """A list drops open: a light double tick."""
    return mix((0, knock(1500, 0.03, 0.12)), (0.05, knock(1100, 0.04, 0.1)))


def doi_thuong():
    """Coins counted out, then a soft bell for the prize."""
    return mix((0, series(0.05, [knock(2400 - 120 * i, 0.04, 0.13) for i in range(5)])), (0.3, bell("G5", 0.7, 0.15)))
