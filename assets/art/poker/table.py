"""The betting tables' chips, dealer button, slider and win light."""

from shared.money import chip
from shared.palette import BROWN, EGGSHELL, GOLD_DARK, GOLD_LIGHT, INK, NIGHT
from shared.shapes import around, at, circle, path, rect, text

CHIP = 40
# From the smallest denomination up: clay colours that tell a stack's worth at a glance.
CHIP_COLOURS = {
    1: "#d9d2c3", 2: "#e08fb0", 5: "#c62f2f", 10: "#2f6fc4", 20: "#2e9c62", 50: "#e07b24", 100: "#2b2b2b",
    200: "#1d8a8a", 500: "#7b3f8f", 1000: "#d8b02a", 2000: "#8a5a2b", 5000: "#3d3fa8", 10000: "#0f6b50",
    50000: "#9b1c3a", 100000: "#b8860b",
}


def dealer_button():
    return at(18, 18, circle(0, 0, 16.5, EGGSHELL, GOLD_DARK, 2) + circle(0, 0, 12.5, "none", "#bfae9c", 1)
              + text("D", 0, 6.5, 17, INK))


def light():
    """Rays that turn behind a winner."""
    rays = around(12, path("M-9-92L9-92L2-30L-2-30Z", "glow", opacity=0.55))
    return at(100, 100, circle(0, 0, 60, "glow", opacity=0.35, filter="url(#blur8)") + rays)


def knob():
    return at(22, 22, circle(0, 0, 19, "gold", GOLD_LIGHT, 2.5) + circle(0, 0, 7, BROWN, opacity=0.5))


def draw(art):
    for value, colour in CHIP_COLOURS.items():
        art.frame("poker", f"chip_{value}.png", CHIP, CHIP, at(CHIP / 2, CHIP / 2, chip(colour), scale=CHIP / 100))
    art.frame("poker", "dealer.png", 36, 36, dealer_button())
    art.frame("poker", "lightwin.png", 200, 200, light())
    art.frame("poker", "slider_knob.png", 44, 44, knob())
    art.frame("poker", "slider_track.png", 24, 16, rect(0.5, 0.5, 23, 15, 7.5, NIGHT, "#6b4a2a", 1))
    art.frame("poker", "slider_fill.png", 24, 16, rect(0.5, 0.5, 23, 15, 7.5, "gold", GOLD_DARK, 1))
