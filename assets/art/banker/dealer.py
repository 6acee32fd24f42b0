"""The tables against the house's dealer: the arrow that shows where to bet."""

from shared.palette import GOLD_LIGHT
from shared.shapes import path


def draw(art):
    art.frame("dealer", "guide_arrow.png", 40, 32,
              path("M4 4 L20 26 L36 4 L26 4 L20 13 L14 4 Z", GOLD_LIGHT, "#7a5410", 1.5))
