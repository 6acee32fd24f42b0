"""The rankings of the richest players: the popup's striped rows and medals, and the strip's four medals."""

from shared.emblems import medal
from shared.palette import GOLD_LINE
from shared.shapes import at, circle, path, rect, star

METALS = (("bright-gold", "#7a4a0c"), ("silver", "#3f4857"), ("bronze", "#5a2c0e"))
ROW_WIDTH, ROW_HEIGHT = 96, 64


def row(fill, edge):
    return rect(1, 1, ROW_WIDTH - 2, ROW_HEIGHT - 2, 14, fill, edge, 1.5)


def draw(art):
    art.frame("top_dai_gia", "rankline_user1.png", ROW_WIDTH, ROW_HEIGHT, row("#3a1c1f", "#6b4a2c"))
    art.frame("top_dai_gia", "rankline_user2.png", ROW_WIDTH, ROW_HEIGHT, row("#2a1416", "#4e3322"))
    for rank, (metal, ink) in enumerate(METALS, start=1):
        art.frame("top_dai_gia", f"rank_{rank}.png", 48, 48, at(24, 24, medal(metal, ink, rank), scale=0.46))
        art.frame("ui", f"top{rank}.png", 34, 34, at(17, 17, medal(metal, ink, rank), scale=0.33))
    # From the fourth on, a plain ring that the rows below share.
    art.frame("ui", "top4.png", 34, 34, circle(17, 17, 13, "#3a1c1f", GOLD_LINE, 1.5) + at(17, 17, path(star(5, 8, 3.5), GOLD_LINE)))
