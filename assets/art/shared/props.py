"""The things that games are played with, each about 100 across around the origin unless it says otherwise."""

from shared.money import chip, coin
from shared.palette import BROWN, EGGSHELL, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, INDIGO, INK, JADE, RED
from shared.shapes import SERIF, around, at, circle, ellipse, mirrored, path, rect, star, tag, text, use

CORNERS = ((-1, -1), (1, 1), (1, -1), (-1, 1))
PIPS = {1: ((0, 0),), 2: CORNERS[:2], 3: CORNERS[:2] + ((0, 0),), 4: CORNERS, 5: CORNERS + ((0, 0),), 6: CORNERS + ((-1, 0), (1, 0))}
POCKETS = 20


def shadow(y, across, down):
    return ellipse(0, y, across, down, "#000", opacity=0.45, filter="url(#blur4)")


def die(value):
    """One and four are red, as on Vietnamese dice."""
    pips = "".join(circle(25 * x, 25 * y - 3, 16 if value == 1 else 9, RED if value in (1, 4) else INK) for x, y in PIPS[value])
    return (rect(-50, -42, 100, 100, 22, "#000", opacity=0.4, filter="url(#blur4)") + rect(-50, -50, 100, 102, 22, "#cbbb99")
            + rect(-50, -50, 100, 94, 22, "face") + pips)


def chip_stack(count, colour):
    """Seen from the side, standing on the origin."""
    edge = (path("M-48-11V0A48 20 0 0 0 48 0V-11Z", colour, "#000", 1.5, stroke_opacity=0.45)
            + path("M-39 1V11M-14 8.5V18.5M14 8.5V18.5M39 1V11", stroke=EGGSHELL, line=9, stroke_linecap="butt"))
    top = tag("g", chip(colour), transform=f"translate(0 {-11 * count}) scale(1 0.42)")
    return shadow(8, 52, 20) + "".join(at(0, -11 * i, edge) for i in range(count)) + top


def bowl_and_plate():
    """Xóc đĩa: the bowl is being lifted off four counters. 170 across."""
    plate = shadow(34, 80, 30) + ellipse(0, 29, 80, 36, "#c9bd9f") + ellipse(0, 25, 80, 36, "face") + ellipse(0, 25, 70, 29, stroke=INDIGO, line=2.5)
    counters = "".join(ellipse(x, y + 2.5, 13, 8, "#5d4a3a") + ellipse(x, y, 13, 8, colour, "#5d4a3a")
                       for x, y, colour in ((-40, 24, RED), (-12, 16, "#fff"), (-14, 38, "#fff"), (20, 33, RED)))
    bowl = (rect(-17, -50, 34, 12, 3, "#dfe6f0", INDIGO, 1.5) + path("M-52 0Q-50-43 0-43T52 0Q0 16-52 0Z", "face", "#b5a483")
            + path("M-50-7Q0 8 50-7M-36-32Q0-23 36-32", stroke=INDIGO, line=2.5)
            + "".join(at(x, y, around(5, circle(0, -4, 2.6, INDIGO))) for x, y in ((-29, -17), (0, -13), (29, -17))))
    return plate + counters + at(28, -10, bowl, turn=22)


def roulette_wheel():
    pockets = "".join(tag("g", path("M-6.3-39.5L0-40L6.3-39.5L3.9-24.7H-3.9Z", (INK, RED)[i % 2] if i else JADE, GOLD_LINE, 0.6),
                          transform=f"rotate({360 * i / POCKETS})") for i in range(POCKETS))
    turret = at(0, 0, around(4, path("M0 0V-16", stroke=GOLD_LIGHT, line=2.6) + circle(0, -17, 2.8, GOLD_LIGHT)), turn=25)
    return (shadow(5, 50, 50) + circle(0, 0, 49, "amber", "gold", 2) + around(8, circle(0, -44.5, 1.3, GOLD_LIGHT)) + pockets
            + circle(0, 0, 24.5, "amber", "gold", 1.5) + turret + circle(0, 0, 6, "gold", GOLD_DARK) + circle(19, -26, 3.8, "#fff"))


def seven():
    return text("7", 0, 34, 100, "ruby", "#6d1014", 3, SERIF)


def cherries():
    stalks = path("M-20 6Q-12-24 12-42Q24-16 22 10", stroke="#4b7a2a", line=5) + path("M12-42Q34-52 46-32Q24-24 12-42Z", "#4f9f3a")
    return stalks + "".join(circle(x, y, 22, "ruby", "#6d1014", 2) + ellipse(x - 7, y - 8, 5, 4, "#fff", opacity=0.7) for x, y in ((-22, 20), (21, 26)))


def melon():
    seeds = "".join(ellipse(x, y, 2.4, 3.8, INK) for x, y in ((-22, -6), (0, -8), (22, -6), (-11, 7), (11, 7)))
    return path("M-50-18A50 50 0 0 0 50-18Z", "#2f8f3f", "#14532a", 2) + path("M-41-18A41 41 0 0 0 41-18Z", "#ee4b52", "#eaf6cf", 4) + seeds


def bell():
    return (circle(0, 34, 10, GOLD_DARK, BROWN, 2) + circle(0, -42, 7, "gold", BROWN, 2)
            + path("M-42 30Q-28 18-28-6Q-28-40 0-40T28-6Q28 18 42 30Z", "bright-gold", BROWN, 2) + path("M-17-4Q-18-24-6-29", stroke="#fff", line=4))


def reels(symbols):
    """A gold cabinet with a window for each of three symbols. 160 across."""
    windows = "".join(rect(x - 21, -29, 42, 58, 6, "face", BROWN, 1.5) + at(x, 0, symbol, scale=0.44) for x, symbol in zip((-46, 0, 46), symbols))
    lamps = "".join(circle(x, y, 2, "#fff") for x in range(-60, 61, 15) for y in (-35, 35))
    return shadow(30, 76, 18) + rect(-77, -41, 154, 82, 14, "gold", BROWN, 1.5) + windows + lamps


def treasure_jar():
    """The jackpot: a lacquer jar that brims with coins."""
    heap = ((-22, -29), (22, -29), (-12, -39), (12, -40), (0, -29), (1, -48))
    jar = path("M-25-20Q-48-8-45 16Q-42 38-24 47H24Q42 38 45 16Q48-8 25-20Z", "ruby", "gold", 2)
    return (shadow(46, 40, 7) + "".join(at(x, y, coin(), scale=0.23, turn=3 * x) for x, y in heap) + jar + use("drum-small", 0, 15, 0.25)
            + rect(-34, -27, 68, 10, 5, "gold", GOLD_DARK) + path("M-36 12Q-37-2-27-9", stroke="#fff", line=3, opacity=0.4)
            + at(40, -42, path(star(4, 8, 2), "#fff")) + at(-39, -40, path(star(4, 5, 1.4), "#fff")))


def crab():
    shell, dark = "#ee6238", "#7c1d0e"
    legs = "M24 8L42 6L50 18M24 16L40 20L44 34M18 22L30 31L30 43M22-2L36-10L35-20"
    claw = path("M33-15Q17-24 24-44Q28-34 34-31Q38-37 37-48Q56-30 40-16Z", shell, dark, 2)
    eye = path("M9-10L10-19", stroke=dark, line=3.5) + circle(10, -21, 5, "#fff", dark, 1.5) + circle(9.5, -21, 2.4, INK)
    return (mirrored(path(legs, stroke=dark, line=8) + path(legs, stroke=shell, line=4.5) + claw + eye)
            + path("M-33 4Q-28-14 0-14T33 4Q26 29 0 29T-33 4Z", shell, dark, 2) + ellipse(0, -3, 20, 7, "sheen")
            + path("M-8 11Q0 18 8 11", stroke=dark, line=2.2))


def gourd():
    return (path("M0-38Q0-48 8-50", stroke="#4b7a2a", line=4)
            + path("M-9-8Q-19-14-17-26Q-14-40 0-40T17-26Q19-14 9-8Q30 0 29 22Q27 47 0 47T-29 22Q-30 0-9-8Z", "bright-gold", "#7a4a0c", 2)
            + path("M-10-7H10M2-6L-8 14M2-6L15 11", stroke=RED, line=4))


def fish():
    dark = "#123a66"
    fins = path("M24 0L49-22Q42 0 49 22ZM-14-20Q2-40 18-12ZM-8 20Q4 34 12 14Z", "#3fa0d8", dark, 2)
    return (fins + path("M-48 0Q-12-46 32 0Q-12 44-48 0Z", "#8fd3f2", dark, 2) + circle(-32, -4, 3.2, INK)
            + path("M-22-15Q-14 0-22 15M-6-13Q2-7-6 0Q2 7-6 13M8-7Q15 0 8 7", stroke=dark, line=1.8))
