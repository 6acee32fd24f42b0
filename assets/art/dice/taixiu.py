"""Tài xỉu: the dice, the marks of the strip, the chips of the stake input, the clock's ring and the total."""

from shared.money import chip
from shared.palette import EGGSHELL, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, INK, RED
from shared.props import die
from shared.shapes import at, circle, text

DIE = 52
ICON = 36
CHIP = 68
# From the cheapest up, each its own colour.
CHIPS = (("5", "#8a8f98"), ("1K", "#5b8f3a"), ("5K", "#2f6fc4"), ("10K", "#c62f2f"), ("50K", "#7b3f8f"),
         ("100K", "#1b8a7a"), ("500K", "#d07a1e"), ("1M", "#b8860b"))


def mark(tai):
    """Tài is gold with a dark letter, Xỉu dark with a light one."""
    fill, ink, rim = ("bright-gold", INK, GOLD_DARK) if tai else (INK, EGGSHELL, "#9c8878")
    return (circle(ICON / 2, ICON / 2, ICON / 2 - 1.5, fill, rim, 1.5)
            + text("T" if tai else "X", ICON / 2, ICON / 2 + 7.5, 21, ink))


def draw(art):
    for value in range(1, 7):
        art.frame("taixiu", f"dice_{value}.png", DIE, DIE, at(DIE / 2, DIE / 2, die(value), scale=DIE / 110))
    art.frame("taixiu", "icon_tai.png", ICON, ICON, mark(True))
    art.frame("taixiu", "icon_xiu.png", ICON, ICON, mark(False))
    for caption, colour in CHIPS:
        size = {1: 24, 2: 21, 3: 17}.get(len(caption), 14)
        art.frame("taixiu", f"chip_{caption}.png", CHIP, CHIP,
                  at(CHIP / 2, CHIP / 2, circle(0, 2, 48, "#000", opacity=0.4, filter="url(#blur2)"), chip(colour), scale=CHIP / 104)
                  + circle(CHIP / 2, CHIP / 2, 17, colour)
                  + text(caption, CHIP / 2, CHIP / 2 + size * 0.36, size, EGGSHELL))
    # The ring that the plate and the dice lie in, and the clock's disc at its centre.
    art.frame("taixiu", "ring.png", 260, 260, circle(130, 130, 122, "#062b22", GOLD_LINE, 3, opacity=0.85)
              + circle(130, 130, 112, stroke=GOLD_DARK, line=1.5, opacity=0.7))
    art.frame("taixiu", "clock.png", 96, 96, circle(48, 48, 44, "#041f18", GOLD_LIGHT, 2.5, opacity=0.9))
    art.frame("taixiu", "total.png", 76, 76, circle(38, 38, 35, "bright-gold", GOLD_DARK, 2.5) + circle(38, 38, 29, stroke=RED, line=1.5))
