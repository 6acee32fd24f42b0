"""The two kinds of money, each 50 in radius around the origin."""

from shared.palette import EGGSHELL, GOLD_DARK, GOLD_LIGHT
from shared.shapes import around, circle, path, rect, star


def coin():
    """An old cash coin, with its square hole."""
    marks = around(4, path("M-7-27H7M0-32V-22", stroke=GOLD_DARK, line=4))
    return (circle(0, 0, 48, "gold", GOLD_LIGHT, 3) + circle(0, 0, 39, "bright-gold", GOLD_DARK, 2.5) + marks
            + rect(-12, -12, 24, 24, 3, "#5b3410", GOLD_DARK, 4))


def chip(colour="#2f6fc4"):
    notches = around(6, path("M-10-48Q0-50 10-48L7.5-34Q0-35.5-7.5-34Z", EGGSHELL))
    return (circle(0, 0, 48.5, colour, EGGSHELL, 2) + notches + circle(0, 0, 27, colour, EGGSHELL, 3)
            + path(star(8, 18, 8), EGGSHELL) + circle(0, 0, 48, "sheen", opacity=0.35))
