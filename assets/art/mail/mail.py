"""The mail: the striped title bars of the letters, the panel that a letter unfolds into, the arrow that turns
as it does, and the red dot of a letter not yet read."""

from shared.palette import GOLD_LINE, RED
from shared.shapes import at, circle, path, rect

BAR_WIDTH, BAR_HEIGHT = 96, 64


def bar(fill, edge):
    return rect(1, 1, BAR_WIDTH - 2, BAR_HEIGHT - 2, 14, fill, edge, 1.5)


def draw(art):
    art.frame("mail", "lineA.png", BAR_WIDTH, BAR_HEIGHT, bar("#2a1416", "#4e3322"))
    art.frame("mail", "lineB.png", BAR_WIDTH, BAR_HEIGHT, bar("#3a1c1f", "#6b4a2c"))
    # The letter's panel: darker than the bars, with a gold rule along its top.
    art.frame("mail", "letter.png", 96, 64,
              rect(1, 0, 94, 63, 12, "#1d0c0e", "#4e3322", 1.5) + rect(14, 2, 68, 1.5, 0, GOLD_LINE, opacity="0.35"))
    art.frame("mail", "arrow.png", 28, 28,
              circle(14, 14, 13, "#2a1416", GOLD_LINE, 1.2)
              + at(14, 15, path("M-6-3L0 3L6-3", "none", GOLD_LINE, 2.4)))
    art.frame("mail", "red_dot.png", 16, 16,
              circle(8, 8, 7, RED, "#ffb3a8", 1) + circle(6, 6, 2.2, "#ffffff", opacity="0.45"))
