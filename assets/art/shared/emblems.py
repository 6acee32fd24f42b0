"""Emblems of winning and losing, each about 100 across around the origin."""

from shared.money import coin
from shared.palette import BROWN, EGGSHELL, GOLD_DARK, GOLD_LIGHT, GOLD_LINE
from shared.shapes import SERIF, around, at, circle, mirrored, path, rect, star, tag, text


def crown():
    points = "".join(circle(x, y, 6, "bright-gold", GOLD_DARK, 1.5) for x, y in ((-44, -22), (0, -38), (44, -22)))
    return (path("M-35 24L-44-20L-19 0L0-36L19 0L44-20L35 24Z", "bright-gold", GOLD_DARK, 2) + points
            + rect(-38, 22, 76, 13, 5, "gold", GOLD_DARK, 2) + path("M0-4L8 7L0 18L-8 7Z", "ruby"))


def cup():
    handles = mirrored(path("M26-34H44Q46-4 18 0", stroke=GOLD_DARK, line=8) + path("M26-34H44Q46-4 18 0", stroke=GOLD_LINE, line=4.5))
    return (handles + path("M-6 8H6Q6 28 18 32H-18Q-6 28-6 8Z", "gold", GOLD_DARK, 1.5) + rect(-25, 31, 50, 13, 3, "gold", GOLD_DARK, 1.5)
            + path("M-30-42H30Q31 14 0 14T-30-42Z", "bright-gold", GOLD_DARK, 1.5) + rect(-34, -47, 68, 8, 4, "gold", GOLD_DARK, 1.5)
            + at(0, -17, path(star(5, 15, 6.5), "ruby")) + path("M-22-33Q-22-10-14-1", stroke="#fff", line=3, opacity=0.6))


def laurel(metal="gold"):
    """Two branches that rise from below, to stand behind another emblem."""
    leaves = path("M0 0Q-13-6-12-21Q0-14 0 0ZM0 0Q12-7 10-22Q-1-14 0 0Z", metal, BROWN, 0.8)
    branch = "".join(tag("g", at(62, 0, leaves), transform=f"rotate({turn})") for turn in range(-24, 50, 14))
    return mirrored(at(6, 4, branch))


def medal(metal, ink, number):
    return (path(star(20, 49, 43), metal, ink, 1.5) + circle(0, 0, 36, metal, ink, 2) + circle(0, 0, 32, stroke="#fff", opacity=0.6)
            + text(str(number), 0, 19, 54, ink, font=SERIF))


def broken(emblem):
    crack = "L-14-60L-10-26L8-10L-6 8L7 26L-3 60"

    def half(side):
        clip = tag("clipPath", path(f"M{70 * side}-60{crack}H{70 * side}Z"), id=f"half{side + 1}")
        return clip + at(8 * side, 2, tag("g", emblem, clip_path=f"url(#half{side + 1})"), turn=11 * side, scale=0.92)

    return half(-1) + half(1)


def snowflake():
    arm = "M0 0V-46M-11-40L0-30L11-40M-9-24L0-16L9-24"
    return around(6, path(arm, stroke="#1b3f73", line=10)) + around(6, path(arm, stroke="#d9efff", line=5)) + path(star(6, 11, 7), "#fff")


def white_flag():
    cloth = path("M-27-40Q-10-50 8-40T46-40L40 6Q22 16 4 6T-29 6Z", "silver", "#3b414d", 2)
    return path("M-27-44L-31 48", stroke="#8a5a2b", line=6) + cloth + circle(-27, -45, 5, "gold")


def scales():
    pan = path("M36-26L22 10M36-26L50 10", stroke=GOLD_LINE, line=2) + path("M18 10H54Q50 24 36 24T18 10Z", "gold", GOLD_DARK, 1.5)
    return (mirrored(pan + path("M0-32Q20-22 38-28", stroke=GOLD_LINE, line=5)) + rect(-3.5, -38, 7, 76, 2, "gold")
            + path("M-22 44Q0 24 22 44Z", "gold") + circle(0, -39, 7, "bright-gold", GOLD_DARK, 1.5))


def spilled_purse():
    purse = (path("M-12-22Q-44 2-36 28Q-30 42 0 42T36 28Q44 2 12-22L22-40Q0-32-22-40Z", "ruby", "#4d0f13", 2)
             + path("M-14-22H14M8-22L18-6", stroke=GOLD_LINE, line=4) + at(0, 14, path(star(12, 15, 6), GOLD_LINE)))
    coins = "".join(at(x, y, coin(), scale=size, turn=x) for x, y, size in ((30, -30, 0.26), (54, -10, 0.3), (44, 22, 0.34)))
    return at(-24, 2, purse, turn=38) + coins


def gavel():
    head = rect(-26, -38, 52, 30, 5, "amber", BROWN, 2) + mirrored(rect(18, -41, 11, 36, 4, "gold", BROWN, 1.5))
    return at(-4, 2, rect(-5, -12, 10, 66, 5, "bronze", BROWN, 2), head, turn=-48) + path("M-54 22L-46 18M-42 34L-38 25", stroke=GOLD_LIGHT, line=3)


def falling_arrow():
    return circle(0, 0, 44, "slate", "silver", 5) + path("M-10-26H10V-2H24L0 26L-24-2H-10Z", "ruby", EGGSHELL, 2.5)


def turning_arrows():
    def arrow(colour, line):
        return path("M-44-12A46 46 0 0 1 36-28", stroke=colour, line=line + 6) + path("M46-14L26-21L44-36Z", colour, colour, line)

    return around(2, arrow(BROWN, 5)) + around(2, arrow(GOLD_LINE, 1))


def ribbon(fill, edge):
    """A banner 196 across and 40 high, with folded tails."""
    tail = path("M74-9H97L89 7L97 22H70Z", fill, edge, 1.2) + path("M74-9H97L89 7L97 22H70Z", "#000", opacity=0.3)
    return mirrored(tail) + path("M-84-17Q0-24 84-17V18Q0 12-84 18Z", fill, edge, 2)
