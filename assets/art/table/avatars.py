"""Round portraits: the one for a player without a picture, and those of the practice server's players."""

from shared import people as p
from shared.palette import EGGSHELL, GOLD_DARK, GOLD_LINE, RED
from shared.shapes import around, at, circle, path, tag, use

SIZE, BIG_SIZE = 80, 160

BLOSSOM = at(16, -20, around(5, circle(0, -4, 3.2, "#ffd84d")), circle(0, 0, 2, RED))
CAP = path("M-21-12Q-22-34 0-34T21-12Z", "#e9523f") + path("M-22-13Q0-19 31-11Q10-7-22-10Z", "#a82a22") + circle(0, -24, 3.4, GOLD_LINE)
GREY_TEMPLES = path("M-20 0V-12H-15ZM20 0V-12H15Z", p.GREY_HAIR)

BOTS = (
    ("#3d7cc9", p.portrait(p.WARM, EGGSHELL, "", p.SHORT_HAIR, p.crossed_collar("#c9b998"))),
    ("#d0483f", p.portrait(p.FAIR, EGGSHELL, p.LONG_HAIR, p.PARTED_HAIR + p.LEAF_HAT, p.high_collar("#f2b6c0"), RED)),
    ("#d9952f", p.portrait(p.TAN, "#27477d", "", GREY_TEMPLES + p.turban("#1d2f55", "#5677b5") + p.beard(p.GREY_HAIR), p.high_collar())),
    ("#22a07c", p.portrait(p.FAIR, "#f3c84b", p.BOB, p.FRINGE + BLOSSOM, path("M-11 25Q0 40 11 25", stroke=EGGSHELL, line=3), RED)),
    ("#9659ad", p.portrait(p.WARM, "#2aa0b0", "", p.SHORT_HAIR + p.GLASSES, p.SHIRT_COLLAR)),
    ("#2298ab", p.portrait(p.FAIR, "#d63b3b", p.halo_turban("#d63b3b", GOLD_LINE), p.PARTED_HAIR + p.EARRINGS, p.high_collar(), RED)),
    ("#6fa544", p.portrait(p.TAN, "#30384a", "", p.PARTED_HAIR + CAP, p.SHIRT_COLLAR)),
    ("#dd7a94", p.portrait(p.WARM, "#62378a", p.bun(), p.PARTED_HAIR + p.EARRINGS + path("M-15-38L15-30", stroke=GOLD_DARK, line=2),
                           p.NECKLACE, RED)),
)
PEOPLE = (
    ("#e0a93a", p.portrait(p.FAIR, "#b32a2c", "", p.SHORT_HAIR + p.turban("#8f1d20", GOLD_LINE), p.high_collar())),
    ("#4f63c4", p.portrait(p.FAIR, "#f08fa8", p.LONG_HAIR, p.FRINGE + BLOSSOM, p.high_collar(EGGSHELL), RED)),
    ("#c9622f", p.portrait(p.TAN, "#17876a", "", p.SHORT_HAIR + p.beard(p.HAIR), p.crossed_collar(EGGSHELL))),
    ("#5aa9dd", p.portrait(p.WARM, "#f8f1e3", p.BOB, p.PARTED_HAIR + p.GLASSES + p.EARRINGS, p.NECKLACE, RED)),
)


def medallion(size, colour, figure):
    ground = circle(0, 0, 50, colour) + use("drum-small", scale=0.52, opacity=0.16) + circle(0, 0, 50, "sheen", opacity=0.3)
    clipped = tag("clipPath", circle(0, 0, 50), id="disc") + tag("g", ground + at(0, 2, figure, scale=1.05), clip_path="url(#disc)")
    return at(size / 2, size / 2, clipped, scale=size / 100)


def draw(art):
    guest = p.portrait(p.WARM, "#8f1d20", "", p.PARTED_HAIR + p.LEAF_HAT, p.high_collar())
    art.picture("images/scene/avatar_default.png", SIZE, SIZE, medallion(SIZE, "#17876a", guest))
    art.picture("images/scene/avatar_default_big.png", BIG_SIZE, BIG_SIZE, medallion(BIG_SIZE, "#17876a", guest))
    for number, (colour, figure) in enumerate(BOTS + PEOPLE, 1):
        art.picture(f"/practice/avatars/{number}.png", SIZE, SIZE, medallion(SIZE, colour, figure))
