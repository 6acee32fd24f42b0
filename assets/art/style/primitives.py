"""Plain shapes that the widgets ask for by name, and the bitmap fonts for money."""

import math

from shared.palette import BROWN, GOLD_LINE
from shared.shapes import outlined_text, rect, text_width

COIN_SIZE, COIN_HEIGHT, COIN_BASELINE = 32, 42, 32
COIN_CHARACTERS = "0123456789.,:+-/%$xKMBkmbđ "
# White, so that a label tints it; the bet slider's amounts are written in it.
SMALL_SIZE, SMALL_HEIGHT, SMALL_BASELINE = 20, 27, 20


def coin_glyph(character):
    # All digits advance alike, so that a running total does not jitter.
    advance = text_width("0" if character.isdigit() else character, COIN_SIZE)
    width = math.ceil(advance) + 6
    return advance, width, outlined_text(character, width / 2, COIN_BASELINE, COIN_SIZE, "bright-gold", BROWN, 3)


def small_glyph(character):
    advance = text_width("0" if character.isdigit() else character, SMALL_SIZE)
    width = math.ceil(advance) + 4
    return advance, width, outlined_text(character, width / 2, SMALL_BASELINE, SMALL_SIZE, "#fff", "#2a1a10", 2)


def draw(art):
    art.picture("/data/primitive/border_stroke_100x100.png", 100, 100, rect(1, 1, 98, 98, 16, stroke="#fff", line=2))
    art.picture("images/border_white_32x32.png", 32, 32, rect(0.75, 0.75, 30.5, 30.5, 5.25, "#fff", GOLD_LINE, 1.5))
    art.font("coin_font", COIN_SIZE, COIN_HEIGHT, COIN_BASELINE, {c: coin_glyph(c) for c in COIN_CHARACTERS})
    art.font("font20", SMALL_SIZE, SMALL_HEIGHT, SMALL_BASELINE, {c: small_glyph(c) for c in COIN_CHARACTERS})
