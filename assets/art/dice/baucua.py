"""Bầu cua: the six symbols, their cells and marks, the plate and its lid, the dice, the chips and the strip."""

from shared import props
from shared.money import chip
from shared.palette import BROWN, EGGSHELL, GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, INK, NIGHT, RED
from shared.shapes import around, at, circle, ellipse, mirrored, path, rect, text

SYMBOL = 100
DIE = 52
ICON = 34
CHIP = 72
CELL = 48
# The chips of the six buttons, from the cheapest up, each its own colour.
CHIP_COLOURS = ("#8a8f98", "#5b8f3a", "#2f6fc4", "#c62f2f", "#7b3f8f", "#d07a1e")


def shrimp():
    """Curled up, its head to the right, tail fan to the left."""
    shell, dark = "#f07a4a", "#8a2a12"
    segments = "".join(at(x, y, ellipse(0, 0, rx, ry, shell, dark, 2), turn=turn)
                       for x, y, rx, ry, turn in ((-24, 18, 11, 9, 60), (-30, 2, 12, 10, 80), (-24, -14, 13, 11, 110),
                                                   (-10, -24, 14, 12, 150)))
    tail = path("M-18 30L-36 42L-26 26L-40 30L-20 20Z", "#f59a6a", dark, 2)
    head = path("M2-30Q30-34 38-14Q40 2 24 8Q6 10 -2-8Q-6-22 2-30Z", shell, dark, 2)
    legs = path("M0 4L-4 16M8 8L6 20M16 8L16 20M-12-4L-18 6", stroke=dark, line=3)
    feelers = path("M34-20Q52-40 46-54M30-24Q40-46 30-56", stroke=dark, line=2.5)
    eye = circle(26, -18, 4, INK) + circle(25, -19.5, 1.3, "#fff")
    return tail + segments + legs + head + feelers + eye + path("M6-26Q18-22 20-6", stroke="#fff", line=3, opacity=0.35)


def rooster():
    """Standing to the right, its tail raised behind."""
    feathers = "".join(path(outline, colour, "#10261c", 1.6)
                       for outline, colour in (("M-14-2Q-50-22-40-52Q-30-24-10-14Z", "#1f6b3a"),
                                               ("M-16 4Q-54-6-52-38Q-36-12-12-4Z", "#2b5b9b"),
                                               ("M-14 10Q-50 14-56-14Q-34 6-12 2Z", "#1f6b3a")))
    body = path("M-18 0Q-20 30 8 32Q34 32 34 6Q34-10 22-16Q14-22 14-34Q14-46 24-48Q36-48 36-34Q36-22 30-14Q20 0-18 0Z",
                "#c9782a", BROWN, 2)
    wing = path("M-6 8Q6 24 22 14Q10 6-6 8Z", "#8a4a18", BROWN, 1.5)
    comb = path("M20-48Q20-58 26-54Q28-62 33-55Q38-60 38-50Z", RED, "#6d1014", 1.5)
    beak = path("M36-40L46-36L36-33Z", GOLD, BROWN, 1.2)
    wattle = ellipse(36, -28, 3.5, 6, RED, "#6d1014", 1)
    legs = path("M2 30V46M14 30V46M-4 46H8M8 46H20", stroke=GOLD_DARK, line=3.5)
    eye = circle(29, -40, 3, INK)
    return feathers + legs + body + wing + comb + beak + wattle + eye


def deer():
    """A stag's head seen from the front, with its antlers."""
    antler = path("M-14-30Q-30-44-28-60M-22-44L-36-46M-26-54L-18-62", stroke="#8a5a2a", line=5)
    ears = mirrored(path("M-16-26Q-40-30-44-18Q-30-12-16-18Z", "#b4742e", BROWN, 2))
    head = path("M-20-28Q0-40 20-28Q26 0 12 30Q0 40-12 30Q-26 0-20-28Z", "#c98a3e", BROWN, 2)
    blaze = path("M-6-24Q0-30 6-24Q8 6 0 20Q-8 6-6-24Z", "#e7c08a", opacity=0.8)
    eyes = mirrored(ellipse(-11, -6, 4, 5, INK) + circle(-12, -8, 1.4, "#fff"))
    nose = ellipse(0, 27, 8, 6, INK)
    return mirrored(antler) + ears + head + blaze + eyes + nose


SYMBOLS = (("o_bau.png", props.gourd, 0.9), ("o_tom.png", shrimp, 1), ("o_cua.png", props.crab, 0.95),
           ("o_ca.png", props.fish, 0.95), ("o_ga.png", rooster, 1), ("o_nai.png", deer, 1))


def cell(lit):
    """A symbol's box on the felt, a nine-patch whose corners are 20 across; gold-lit around a symbol that came up."""
    if lit:
        return (rect(4, 4, CELL - 8, CELL - 8, 16, "none", GOLD_LIGHT, 7, filter="url(#blur4)")
                + rect(1.5, 1.5, CELL - 3, CELL - 3, 16, "none", GOLD_LIGHT, 3.5))
    return (rect(1.5, 1.5, CELL - 3, CELL - 3, 16, "#000", opacity=0.3)
            + rect(1.5, 1.5, CELL - 3, CELL - 3, 16, "none", GOLD_LINE, 2, opacity=0.7))


def light():
    """Rays that turn behind a symbol that came up."""
    rays = around(12, path("M-9-96L0-20L9-96Z", GOLD_LIGHT, opacity=0.55))
    return circle(0, 0, 70, "glow", opacity=0.8) + rays


def times(count):
    return circle(26, 26, 24, RED, GOLD_LIGHT, 2.5) + text(f"x{count}", 26, 35, 25, EGGSHELL)


def plate():
    return (ellipse(0, 10, 112, 70, "#000", opacity=0.45, filter="url(#blur4)") + ellipse(0, 5, 110, 68, "#b9ab8b")
            + ellipse(0, 0, 110, 68, "face", "#8d7b5c", 1.5) + ellipse(0, 0, 96, 56, stroke=RED, line=3)
            + around(10, circle(0, -53, 2.4, RED)))


def lid():
    """The bowl upside down over the plate, lacquered red with gold."""
    body = path("M-100 34Q-104-56 0-62Q104-56 100 34Q0 58-100 34Z", "ruby", "#5d0f12", 2)
    foot = rect(-34, -78, 68, 20, 7, "gold", GOLD_DARK, 2)
    bands = (path("M-98 22Q0 48 98 22", stroke=GOLD_LINE, line=4) + path("M-70-38Q0-22 70-38", stroke=GOLD_LINE, line=3)
             + "".join(at(x, y, around(5, circle(0, -6, 3.4, GOLD_LIGHT)), circle(0, 0, 2.5, GOLD_LIGHT))
                       for x, y in ((-54, -6), (0, 0), (54, -6))))
    shine = path("M-70-22Q-66-46-24-54", stroke="#fff", line=6, opacity=0.3)
    return ellipse(0, 40, 98, 20, "#000", opacity=0.35, filter="url(#blur4)") + body + bands + foot + shine


def die_face():
    """Ivory with a bronze edge, so that it stands out on the white plate."""
    return (rect(2, 5, DIE - 4, DIE - 5, 11, "#000", opacity=0.5, filter="url(#blur2)") + rect(2, 2, DIE - 4, DIE - 3, 11, "#a88e5e")
            + rect(2, 2, DIE - 4, DIE - 6, 11, "#fff7e4", "#8d7b5c", 1.5))


def draw(art):
    for name, symbol, scale in SYMBOLS:
        art.frame("tomcuaca", name, SYMBOL, SYMBOL, at(SYMBOL / 2, SYMBOL / 2, symbol(), scale=scale * 0.92))
    art.frame("tomcuaca", "die.png", DIE, DIE, die_face())
    art.frame("tomcuaca", "cell.png", CELL, CELL, cell(False))
    art.frame("tomcuaca", "cell_lit.png", CELL, CELL, cell(True))
    art.frame("tomcuaca", "light.png", 200, 200, at(100, 100, light()))
    art.frame("tomcuaca", "x2.png", 52, 52, times(2))
    art.frame("tomcuaca", "x3.png", 52, 52, times(3))
    art.frame("tomcuaca", "plate.png", 240, 156, at(120, 76, plate()))
    art.frame("tomcuaca", "lid.png", 220, 170, at(110, 88, lid()))
    for index, colour in enumerate(CHIP_COLOURS):
        art.frame("tomcuaca", f"chip_{index}.png", CHIP, CHIP,
                  at(CHIP / 2, CHIP / 2, circle(0, 2, 48, "#000", opacity=0.4, filter="url(#blur2)"), chip(colour), scale=CHIP / 104)
                  + circle(CHIP / 2, CHIP / 2, 20, colour))
    # Jade for coins, indigo for free chips, so that the player sees which board is in play.
    for name, fill in (("felt.png", "felt"), ("felt_free.png", "indigo")):
        art.frame("tomcuaca", name, 64, 64, rect(2, 3, 60, 60, 26, "#000", opacity=0.45, filter="url(#blur2)")
                  + rect(1.5, 1.5, 61, 59, 26, fill, GOLD_DARK, 2))
    # Kept in this atlas, so that a cell and what lies on it take one texture.
    art.frame("tomcuaca", "pill.png", 44, 30, rect(0.5, 0.5, 43, 29, 14.5, NIGHT, GOLD_DARK, 1, opacity=0.85))
    art.frame("tomcuaca", "bar.png", 40, 40, rect(0.5, 0.5, 39, 39, 19.5, NIGHT, GOLD_DARK, 1, opacity=0.8))
    art.frame("tomcuaca", "slot.png", 40, 40, rect(1, 1, 38, 38, 10, NIGHT, GOLD_DARK, 1, opacity=0.8))
    art.frame("tomcuaca", "clock.png", 120, 120, circle(60, 60, 56, "#041f18", GOLD_LIGHT, 3, opacity=0.9)
              + circle(60, 60, 48, stroke=GOLD_DARK, line=1.5, opacity=0.7))
