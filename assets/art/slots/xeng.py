"""Xèng: the eight symbols in their two sizes, the lamps, the bet buttons, the dot, the coins of a big win."""

from shared import props
from shared.palette import BROWN, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, INK, NIGHT
from shared.shapes import SERIF, at, circle, ellipse, outlined_text, path, rect, star, sunburst, text

SYMBOL = 56
LAMP_W, LAMP_H = 66, 62
BUTTON = 76


def orange():
    return (circle(0, 4, 40, "amber", "#7a3a0a", 2) + circle(0, 4, 34, "#f39a2b", opacity=0.8)
            + path("M0-36Q6-52 22-50Q14-38 0-36Z", "#4f9f3a") + ellipse(-14, -10, 8, 6, "#fff", opacity=0.5))


def plum():
    return (circle(0, 6, 38, "plum", "#2c1239", 2) + path("M0-32Q-2-44 6-50", stroke="#4b7a2a", line=4)
            + ellipse(-13, -6, 7, 9, "#fff", opacity=0.4))


def star_symbol():
    return path(star(5, 46, 20), "bright-gold", BROWN, 2.5) + path(star(5, 24, 10), "#fff4c8", opacity=0.6)


def bar():
    return (rect(-46, -24, 92, 48, 10, INK, "gold", 3)
            + outlined_text("BAR", 0, 13, 34, "bright-gold", BROWN, 4, SERIF))


# From the cheapest symbol up; symbol k has the ids 2k (small) and 2k + 1 (large).
SYMBOLS = (props.cherries, orange, plum, props.bell, props.melon, star_symbol, props.seven, bar)


def symbol(kind, small):
    scale = (0.34 if small else 0.5) * SYMBOL / 56
    return at(SYMBOL / 2, SYMBOL / 2, SYMBOLS[kind](), scale=scale)


def lamp(lit):
    glow = circle(LAMP_W / 2, LAMP_H / 2, 32, "glow", opacity=0.9) if lit else ""
    edge = GOLD_LIGHT if lit else GOLD_DARK
    face = "#5a2a12" if lit else "#241012"
    return glow + rect(3, 3, LAMP_W - 6, LAMP_H - 6, 12, face, edge, 2.5 if lit else 1.5)


def bet_button(kind, pressed):
    fill = "red" if pressed else "plum"
    face = rect(3, 3, BUTTON - 6, BUTTON - 6, 18, fill, GOLD_LIGHT if pressed else GOLD_LINE, 2.5)
    shine = rect(10, 8, BUTTON - 20, 18, 9, "#fff", opacity=0.0 if pressed else 0.12)
    return face + shine + at(BUTTON / 2, BUTTON / 2 + (2 if pressed else 0), SYMBOLS[kind](), scale=0.52)


def dot(colour):
    fills = ("#ff6b5e", "#ffd36b", "#7fe3ab")
    return circle(14, 14, 13, "glow", opacity=0.6) + circle(14, 14, 8, fills[colour], "#fff", 1.5)


def rays(size):
    return sunburst(size, 15, 16, "#fff1b8", 0.45, 0.7)


def coin(step):
    """A coin turning about its upright axis: one of six phases."""
    widths = (40, 30, 14, 4, 14, 30)
    across = widths[step]
    return (ellipse(50, 50, across, 40, "gold", GOLD_DARK, 3)
            + (ellipse(50, 50, across * 0.72, 29, stroke=GOLD_LIGHT, line=2) if across > 10 else "")
            + (text("$", 50, 62, 34, BROWN, transform=f"translate(50 0) scale({across / 40} 1) translate(-50 0)") if across > 20 else ""))


def draw(art):
    for kind in range(len(SYMBOLS)):
        for small in (True, False):
            art.frame("xeng", f"sym_{2 * kind + (0 if small else 1)}.png", SYMBOL, SYMBOL, symbol(kind, small))
        art.frame("xeng", f"bet_{kind + 1}a.png", BUTTON, BUTTON, bet_button(kind, False))
        art.frame("xeng", f"bet_{kind + 1}b.png", BUTTON, BUTTON, bet_button(kind, True))
    art.frame("xeng", "lamp_off.png", LAMP_W, LAMP_H, lamp(False))
    art.frame("xeng", "lamp_on.png", LAMP_W, LAMP_H, lamp(True))
    art.frame("xeng", "window.png", 120, 110, rect(3, 3, 114, 104, 18, NIGHT, GOLD_LINE, 3)
              + rect(9, 9, 102, 92, 14, stroke=GOLD_DARK, line=1.5))
    for colour in range(3):
        art.frame("xeng", f"dot_{colour}.png", 28, 28, dot(colour))
    art.frame("xeng", "oso.png", 56, 34, rect(2, 2, 52, 30, 15, stroke=GOLD_LINE, line=2))
    art.frame("xeng", "room_on.png", 96, 48, rect(2, 2, 92, 44, 22, "gold", GOLD_LIGHT, 2))
    art.frame("xeng", "room_off.png", 96, 48, rect(2, 2, 92, 44, 22, "#341416", GOLD_DARK, 1.5))
    # Small enough that, shown at 1.75 times its size around the result window, it stays within the machine.
    art.frame("xeng", "light.png", 160, 160, rays(160))
    art.frame("xeng", "bigwin.png", 300, 90, rect(4, 4, 292, 82, 30, NIGHT, GOLD_LINE, 3)
              + outlined_text("THẮNG LỚN", 150, 60, 40, "bright-gold", BROWN, 5, SERIF))
    art.frame("xeng", "counter.png", 56, 34, rect(2, 2, 52, 30, 15, INK, opacity=0.9))
    for step in range(6):
        art.picture(f"images/coinanimations/coinspin{step + 1}.png", 100, 100, coin(step))
