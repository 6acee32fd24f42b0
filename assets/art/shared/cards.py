"""Playing cards, 108 by 144 around the origin. A card is named by rank and suit, such as "10h" or "Qs"."""

from shared import people
from shared.palette import EGGSHELL, GOLD_DARK, GOLD_LINE, INK, RED
from shared.shapes import around, at, circle, mirrored, path, rect, star, tag, text, use

RANKS = "A 2 3 4 5 6 7 8 9 10 J Q K".split()
SUITS = {"h": "heart", "d": "diamond", "c": "club", "s": "spade"}
WIDTH, HEIGHT, RADIUS = 108, 144, 9
BACK = "back"


def _blank(fill="face"):
    return rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, RADIUS, fill, "#b5a483", 1)


def _jack(robe):
    """A guard in a plumed hat, his spear behind him."""
    spear = path("M31 64V-26", stroke=GOLD_DARK, line=3) + path("M31-52Q39-34 31-24Q23-34 31-52Z", "silver")
    hat = (path("M0-36Q-4-52-19-49Q-9-46-4-34Z", EGGSHELL) + path("M-30-12Q-12-22 0-38Q12-22 30-12Q0-18-30-12Z", "gold", GOLD_DARK)
           + circle(0, -37, 3, RED))
    return people.portrait(people.WARM, robe, spear, people.PARTED_HAIR + hat, people.crossed_collar(EGGSHELL))


def _queen(robe):
    petal = path("M0 0Q-6-7 0-15Q6-7 0 0Z", "#f7a8b8", "#fff0f0", 0.8)
    lotus = at(0, 58, *(tag("g", petal, transform=f"rotate({turn})") for turn in (-70, 70, -35, 35, 0)), scale=1.2)
    return people.portrait(people.FAIR, robe, people.halo_turban("gold", GOLD_DARK), people.PARTED_HAIR + people.EARRINGS,
                           people.high_collar() + lotus, lips=RED)


def _king(robe):
    stole = mirrored(path("M10 25L24 29L14 64H4Z", "gold"))
    return people.portrait(people.WARM, robe, "", people.PARTED_HAIR + people.beard(people.GREY_HAIR) + people.CROWN, stole)


COURT = {"J": _jack, "Q": _queen, "K": _king}


def _court(rank, red):
    """The figure in its niche, in the lower right of the card."""
    niche = "M-13 65V-4Q-13-26 17-32Q47-26 47-4V61Q47 65 43 65Z"
    figure = at(17, 20, COURT[rank]("#e0523f" if red else "#3f7fd0"), scale=0.76)
    return (tag("clipPath", path(niche), id="niche") + path(niche, "red" if red else "indigo")
            + tag("g", figure, clip_path="url(#niche)") + path(niche, stroke="gold", line=2))


def face(name):
    rank, suit = name[:-1], SUITS[name[-1]]
    red = suit in ("heart", "diamond")
    colour = RED if red else INK
    if rank == "10":
        # Condensed, to fit the strip that the next card of a row leaves free.
        index = text(rank, 0, 0, 37, colour, font_weight=700, letter_spacing=-3, transform="translate(-31 -35) scale(0.84 1)")
    else:
        index = text(rank, -32, -35, 37, colour, font_weight=700)
    if rank in COURT:
        picture = _court(rank, red)
    elif rank == "A":
        wreath = circle(0, 0, 31, stroke=GOLD_DARK) + around(28, path("M-2.4-32L0-37L2.4-32Z", GOLD_DARK))
        picture = at(12, 29, wreath, use(suit, scale=0.47, fill=colour))
    else:
        picture = use(suit, 14, 32, 0.62, fill=colour)
    return _blank() + picture + index + use(suit, -32, -15, 0.27, fill=colour)


def back():
    corner = path("M28-59Q28-46 41-46", stroke=GOLD_LINE) + at(36, -54, path(star(4, 3.5, 1.2), GOLD_LINE))
    end = mirrored(corner) + path("M0-55L5-48.5L0-42L-5-48.5Z", GOLD_LINE) + mirrored(circle(12, -48.5, 1.6, GOLD_LINE))
    return (_blank(EGGSHELL) + rect(-49, -67, 98, 134, 6, "#8f1d20") + rect(-44, -62, 88, 124, 4, stroke=GOLD_LINE, line=1.2)
            + around(2, end) + use("drum-small", scale=0.37))


def card(name):
    return back() if name == BACK else face(name)


def fan(names, spread=14, step=34):
    """Cards held in a hand, each with its shadow: `spread` degrees and `step` units from one to the next."""
    shadow = rect(-WIDTH / 2 - 2, -HEIGHT / 2 + 3, WIDTH, HEIGHT, RADIUS, "#000", opacity=0.4, filter="url(#blur4)")
    names = names.split()
    offsets = (i - (len(names) - 1) / 2 for i in range(len(names)))
    return "".join(at(offset * step, offset * offset * step * spread / 115, shadow, card(name), turn=offset * spread)
                   for offset, name in zip(offsets, names))
