"""Digits and signs as pictures: big for countdowns, yellow for gains, dark for losses."""

import math

from shared.palette import BROWN
from shared.shapes import outlined_text, text_width

DIGITS = "0123456789"
SIGNS = {"dot": ".", "minus": "−", "plus": "+", "k": "K", "m": "M", "b": "B"}


def add_glyph(art, name, character, size, fill, outline):
    line = size / 9
    width = math.ceil(text_width(character, size) + line * 0.6)
    art.frame("numbers", f"{name}.png", width, round(size * 1.05), outlined_text(character, width / 2, size * 0.87, size, fill, outline, line))


def draw(art):
    for digit in DIGITS:
        add_glyph(art, f"big_numbers_{digit}", digit, 84, "bright-gold", BROWN)
    for style, fill, outline in (("yellow", "bright-gold", BROWN), ("dark", "silver", "#1b1d24")):
        for digit in DIGITS:
            add_glyph(art, f"{style}_number_{digit}", digit, 24, fill, outline)
        for name, sign in SIGNS.items():
            add_glyph(art, f"{style}_{name}", sign, 24, fill, outline)
