"""Head-and-shoulders portraits around the origin, about 100 across, for avatars and court cards."""

from shared.palette import EGGSHELL, GOLD_DARK, GOLD_LINE, INK, RED
from shared.shapes import circle, ellipse, mirrored, path

FAIR, WARM, TAN = ("#f8d9b8", "#e3b68e"), ("#f0c49a", "#d8a273"), ("#dba775", "#bf8654")  # Lit, and in shade.
HAIR, GREY_HAIR = "#241613", "#e4e0da"

SHOULDERS = "M-42 64Q-42 31-11 25H11Q42 31 42 64Z"


def portrait(skin, robe, behind="", above="", collar="", lips="#8a3b2a"):
    """`behind` is drawn behind the head and `above` over the face."""
    lit, shaded = skin
    body = path(SHOULDERS, robe) + path("M-7.5 10H7.5V26Q0 34-7.5 26Z", shaded) + collar
    head = mirrored(circle(19, 0, 4, shaded)) + path("M-19-8Q-19-26 0-26T19-8Q19 20 0 20T-19-8Z", lit)
    eye = ellipse(7.6, -1, 2.1, 2.6, INK) + circle(11.5, 6.5, 3.4, "#e8735a", opacity=0.3)
    brow = path("M4.5-6.6Q8-8.6 11.5-6.6", stroke=HAIR, line=1.3)
    mouth = path("M-1.6 5.2Q0 6.4 1.6 5.2", stroke=shaded, line=1.3) + path("M-5 10.4Q0 15 5 10.4", stroke=lips, line=1.9)
    return behind + body + head + mirrored(eye + brow) + mouth + above


# Hair

SHORT_HAIR = path("M-20-2Q-26-24-10-30Q4-37 16-28Q25-22 20-2Q18-10 14-16Q0-10-14-15Q-18-9-20-2Z", HAIR)
PARTED_HAIR = mirrored(path("M-.5-30Q24-30 20.5 1Q17-13-.5-20Z", HAIR))
FRINGE = path("M-21 2Q-25-31 0-31T21 2L17-11Q0-13-17-11Z", HAIR)
LONG_HAIR = path("M-22-12Q-22-31 0-31T22-12Q23 14 29 34H-29Q-23 14-22-12Z", HAIR)
BOB = path("M-24-10Q-24-32 0-32T24-10Q29 20 16 20H-16Q-29 20-24-10Z", HAIR)


def bun(colour=HAIR):
    return circle(0, -33, 10, colour)


def beard(colour):
    return (path("M-7 16Q0 19 7 16Q7 30 0 38Q-7 30-7 16Z", colour)
            + mirrored(path("M0 7Q9 5.5 14 15Q6 12.5 0 9.6Z", colour)))


# Things to wear

GLASSES = mirrored(circle(8, -1, 6.2, stroke=INK, line=1.4) + path("M0-2H1.8M14.2-2L19-3", stroke=INK, line=1.4))
EARRINGS = mirrored(circle(19.5, 6.5, 2.2, GOLD_LINE))
LEAF_HAT = (path("M-40-12L0-43L40-12Q0-17-40-12Z", "#f0dca4", GOLD_DARK, 1.2)
            + path("M-28-21Q0-25 28-21M-15-31Q0-33.5 15-31", stroke=GOLD_DARK, line=0.8, opacity=0.6))
CROWN = (path("M-20-14L-26-39L-12-29L0-46L12-29L26-39L20-14Q0-19-20-14Z", "gold", GOLD_DARK, 1.2)
         + mirrored(circle(26, -40, 2.8, GOLD_LINE) + circle(12, -21, 1.8, RED)) + circle(0, -47, 3, GOLD_LINE)
         + path("M0-31L4-25L0-19.5L-4-25Z", RED))


def turban(colour, fold):
    """The wound cloth that men wear with the long gown."""
    return (path("M-21-8Q-26-22-20-31Q0-37 20-31Q26-22 21-8Q10-11 0-18Q-10-11-21-8Z", colour)
            + path("M-22-15Q-8-18 6-29M-22-22Q-12-24-3-32M22-15Q12-17 3-23M22-22Q15-23 9-27", stroke=fold, line=1))


def halo_turban(colour, fold):
    """The tall round headdress of a queen or a bride; it goes behind the head."""
    return circle(0, -15, 31, colour) + "".join(circle(0, -15, r, stroke=fold, line=1) for r in (22, 26, 30.5))


def high_collar(colour=GOLD_LINE):
    return path("M-9 21Q0 26 9 21V28Q0 33-9 28Z", colour) + path("M0 31Q-4 41-22 42", stroke=colour, line=1.6)


def crossed_collar(colour=GOLD_LINE):
    return path("M-10 25L3 42M10 25L-16 60", stroke=colour, line=5)


SHIRT_COLLAR = mirrored(path("M0 32L8 22L14 27L8 38Z", EGGSHELL))
NECKLACE = path("M-11 27Q0 44 11 27", stroke=GOLD_LINE, line=2.4)
