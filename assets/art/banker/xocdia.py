"""Xóc đĩa: the plate, the bowl, the counters, the doors and the chips of every denomination."""

from shared.money import chip
from shared.palette import EGGSHELL, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, INDIGO, INK, NIGHT, RED
from shared.shapes import around, at, circle, ellipse, path, rect, tag, text

# The chips of the denominations 1 to 50000, from the cheapest up: each its own colour.
DENOMINATIONS = (1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000)
CHIP_COLOURS = ("#8a8f98", "#5b8f3a", "#2f6fc4", "#c62f2f", "#7b3f8f", "#1b8a7a", "#d07a1e", "#3a4a5e",
                "#b0306a", "#2b5b9b", "#6d4a2a", "#1f6b3a", "#a32020", "#4b2a7a", "#b8860b")
CHIP = 40
COUNTER = 46
DOT = 22


def counter(face):
    """A counter of the game, its red face or its white one, seen from above."""
    fill, rim = (RED, "#7d1616") if face == "red" else ("#fbf6ea", "#9c8878")
    return (circle(0, 2.5, 21, "#000", opacity=0.35, filter="url(#blur2)") + circle(0, 0, 21, fill, rim, 2.5)
            + circle(0, 0, 14, stroke=rim, line=1.2, opacity=0.6) + circle(-6, -7, 6, "#fff", opacity=0.25))


def plate():
    """Seen from above and a little in front."""
    return (ellipse(0, 12, 118, 74, "#000", opacity=0.45, filter="url(#blur4)") + ellipse(0, 6, 116, 72, "#b9ab8b")
            + ellipse(0, 0, 116, 72, "face", "#8d7b5c", 1.5) + ellipse(0, 0, 100, 60, stroke=INDIGO, line=3)
            + ellipse(0, 0, 92, 54, stroke=INDIGO, line=1.2, opacity=0.6)
            + around(12, circle(0, -57, 2.4, INDIGO)))


def bowl():
    """Upside down over the plate, its foot up; painted blue and white."""
    body = path("M-86 30Q-90-52 0-56Q90-52 86 30Q0 52-86 30Z", "face", "#8d7b5c", 2)
    foot = rect(-30, -70, 60, 18, 6, "#e4e9f1", INDIGO, 2)
    bands = (path("M-84 20Q0 42 84 20", stroke=INDIGO, line=4) + path("M-62-34Q0-20 62-34", stroke=INDIGO, line=3)
             + "".join(at(x, y, around(5, circle(0, -6, 3.6, INDIGO)), circle(0, 0, 2.5, INDIGO))
                       for x, y in ((-48, -6), (0, 0), (48, -6))))
    shine = path("M-60-20Q-58-42-20-48", stroke="#fff", line=6, opacity=0.45, stroke_linecap="round")
    return ellipse(0, 36, 86, 18, "#000", opacity=0.35, filter="url(#blur4)") + body + bands + foot + shine


def door(width, height, lit):
    """A door's box on the felt: a lacquered frame, gold lit when the door has won."""
    edge = GOLD_LIGHT if lit else GOLD_LINE
    glow = rect(3, 3, width - 6, height - 6, 16, "none", GOLD_LIGHT, 6, filter="url(#blur4)") if lit else ""
    return (rect(1.5, 1.5, width - 3, height - 3, 16, "#07372d" if not lit else "#6e4b12", opacity=0.55)
            + glow + rect(1.5, 1.5, width - 3, height - 3, 16, "none", edge, 3 if lit else 2, opacity=1 if lit else 0.7))


def glow(width, height):
    """Laid over a big door that has won: its edge lights up, and what it says stays readable."""
    return (rect(4, 4, width - 8, height - 8, 16, "none", GOLD_LIGHT, 8, filter="url(#blur4)")
            + rect(1.5, 1.5, width - 3, height - 3, 16, GOLD_LIGHT, opacity=0.12)
            + rect(1.5, 1.5, width - 3, height - 3, 16, "none", GOLD_LIGHT, 3.5))


def history_dot(red):
    return circle(DOT / 2, DOT / 2, DOT / 2 - 1.5, RED if red else INK, EGGSHELL if red else "#9c8878", 1.5)


def draw(art):
    # Roulette's chips are the same.
    for atlas in ("xocdia", "roulette"):
        for value, colour in zip(DENOMINATIONS, CHIP_COLOURS):
            art.frame(atlas, f"coin-{value}.png", CHIP, CHIP,
                      at(CHIP / 2, CHIP / 2, circle(0, 2, 48, "#000", opacity=0.4, filter="url(#blur2)"), chip(colour),
                         scale=CHIP / 104))
    art.frame("xocdia", "trang-to.png", COUNTER, COUNTER, at(COUNTER / 2, COUNTER / 2, counter("white")))
    art.frame("xocdia", "den-to.png", COUNTER, COUNTER, at(COUNTER / 2, COUNTER / 2, counter("red")))
    art.frame("xocdia", "red-elip-to.png", DOT, DOT, history_dot(True))
    art.frame("xocdia", "black-elip-to.png", DOT, DOT, history_dot(False))
    art.frame("xocdia", "dia.png", 240, 160, at(120, 76, plate()))
    art.frame("xocdia", "bat.png", 180, 136, at(90, 76, bowl()))
    # Nine-patches: the corners are 20 across.
    art.frame("xocdia", "door.png", 48, 48, door(48, 48, False))
    art.frame("xocdia", "door_lit.png", 48, 48, door(48, 48, True))
    art.frame("xocdia", "door_glow.png", 48, 48, glow(48, 48))
    art.frame("xocdia", "history.png", 40, 36, rect(0.5, 0.5, 39, 35, 17, NIGHT, GOLD_DARK, 1, opacity=0.8))
