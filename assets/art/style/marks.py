"""The room, the logo and the small marks."""

from shared.money import chip, coin
from shared.palette import GOLD_LINE, NIGHT
from shared.shapes import SERIF, around, at, circle, mirrored, outlined_text, path, rect, star, tag, text, use

NAME = "Kavrel5"


def room():
    """Half the size at which it is shown: it has no edge that needs to be sharp, and it is always in memory."""
    return rect(0, 0, 600, 450, 0, "room") + use("drum", 300, 225, 2.9, opacity=0.05)


def logo():
    drum = circle(0, 0, 110, "glow", opacity=0.35) + circle(0, 0, 84, "red", "gold", 4) + use("drum", scale=0.78)
    wing = path("M24-1.2L170 0L24 1.2Z", GOLD_LINE)
    suits = "".join(use(suit, x, 0, 0.17, fill="url(#gold)") for suit, x in (("spade", -33), ("heart", -11), ("club", 11), ("diamond", 33)))
    return (at(200, 110, drum) + outlined_text(NAME, 200, 226, 88, "gold", NIGHT, 10, SERIF)
            + at(200, 254, mirrored(at(26, 0, wing)), suits))


def loading():
    """A sun inside a ring of beads that fade behind the leading one."""
    beads = "".join(tag("g", circle(0, -31, 2 + i / 5, GOLD_LINE, opacity=(i + 1) / 12), transform=f"rotate({30 * i})")
                    for i in range(12))
    return at(36, 36, beads, path(star(12, 19, 7.5), "gold"))


def empty():
    """Two blank cards, for a list with nothing in it."""
    card = rect(-24, -34, 48, 68, 7, NIGHT, GOLD_LINE, 2)
    sun = path(star(12, 12, 5), GOLD_LINE) + around(16, circle(0, -16.5, 0.9, GOLD_LINE))
    return tag("g", at(42, 46, card, turn=-14) + at(66, 46, card, sun, turn=9), opacity=0.55)


def draw(art):
    art.picture("images/room.png", 600, 450, room())
    art.picture("images/logo.png", 400, 270, logo())
    art.frame("ui", "logo.png", 176, 52, text(NAME, 88, 42, 44, "gold", font=SERIF))
    art.frame("ui", "coin.png", 32, 32, at(16, 16, coin(), scale=0.31))
    art.frame("ui", "chip.png", 32, 32, at(16, 16, chip(), scale=0.31))
    art.frame("ui", "loading.png", 72, 72, loading())
    art.frame("ui", "empty.png", 108, 92, empty())
