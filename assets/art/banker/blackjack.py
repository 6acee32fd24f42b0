"""Blackjack: the results of a hand, the badge behind its total, the blackjack's burst and lettering, the turn
arrow over a split hand, and the bet slider."""

from shared.emblems import ribbon
from shared.palette import EGGSHELL, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, NIGHT
from shared.shapes import SERIF, around, at, circle, outlined_text, path, rect, star, tag, text_width

RIBBON_WIDTH, RIBBON_HEIGHT = 200, 48
# The ribbon's fill and edge, and the lettering's fill: the colours of the other tables' results.
RESULTS = (
    ("win.png", "THẮNG", ("red", "gold", "#ffeeb5")),
    ("lose.png", "THUA", ("slate", "silver", "#ffffff")),
    ("push.png", "HÒA", ("jade", "gold", "#fff3cf")),
    ("bust.png", "QUẮC", ("plum", "silver", "#ffffff")),
)
LETTERING = 24
TRACK_LENGTH, TRACK_THICKNESS = 280, 16
KNOB = 40
BOARD_LENGTH = TRACK_LENGTH + 16


def result(words, colours):
    fill, edge, letters = colours
    size = min(LETTERING, LETTERING * 150 / text_width(words, LETTERING, SERIF))
    return at(RIBBON_WIDTH / 2, RIBBON_HEIGHT / 2, ribbon(fill, edge),
              outlined_text(words, 0, size * 0.36 - 1, size, letters, NIGHT, 3, SERIF))


def badge():
    """A dark plate with a gold rim, behind a hand's total."""
    return rect(2, 2, 92, 36, 18, NIGHT, GOLD_LINE, 2, opacity=0.92)


def burst():
    """Gold rays that open behind the lettering."""
    fading = tag("radialGradient", tag("stop", offset=0.15, stop_color="#fff3c4", stop_opacity=0.95)
                 + tag("stop", offset=1, stop_color="#f6cd62", stop_opacity=0), id="bj_ray", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=90)
    sparks = around(8, at(0, -70, path(star(4, 6, 1.5), "#fff8dc")))
    return fading + at(90, 90, around(16, path("M0 0L-10-90H10Z", "bj_ray")), circle(0, 0, 46, "glow", opacity=0.8), sparks)


def lettering():
    return at(110, 30, outlined_text("XÌ DÁCH", 0, 11, 32, "bright-gold", NIGHT, 4, SERIF))


def arrow():
    """Points down at the hand that plays."""
    return path("M6 4H34L20 26Z", GOLD_LIGHT, GOLD_DARK, 2)


def track():
    return rect(1, 1, TRACK_LENGTH - 2, TRACK_THICKNESS - 2, 7, "#07241d", GOLD_DARK, 1.5)


def progress():
    return rect(1, 1, 14, TRACK_THICKNESS - 2, 7, "gold")


def knob():
    return (circle(KNOB / 2, KNOB / 2 + 2, 16, "#000", opacity=0.4, filter="url(#blur2)")
            + circle(KNOB / 2, KNOB / 2, 16, "bright-gold", GOLD_DARK, 2) + circle(KNOB / 2, KNOB / 2, 7, GOLD_DARK))


def board():
    """The panel behind the upright slider and its amounts, hardly longer than the track, so that it ends
    above the bet buttons."""
    return rect(2, 2, 146, BOARD_LENGTH - 4, 22, NIGHT, GOLD_LINE, 2, opacity=0.9)


def draw(art):
    for name, words, colours in RESULTS:
        art.frame("blackjack", name, RIBBON_WIDTH, RIBBON_HEIGHT, result(words, colours))
    art.frame("blackjack", "score2.png", 96, 40, badge())
    art.frame("blackjack", "effect_blackjack.png", 180, 180, burst())
    art.frame("blackjack", "text_blackjack.png", 220, 60, lettering())
    art.frame("blackjack", "arrow.png", 40, 30, arrow())
    art.picture("images/sliderblackjack/track.png", TRACK_LENGTH, TRACK_THICKNESS, track())
    art.picture("images/sliderblackjack/progress.png", 16, TRACK_THICKNESS, progress())
    art.picture("images/sliderblackjack/join_board_slider_knob.png", KNOB, KNOB, knob())
    art.picture("images/sliderblackjack/raise_board_background.png", 150, BOARD_LENGTH, board())
