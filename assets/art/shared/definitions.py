"""What any picture may refer to by id without defining it: fill="url(#gold)", <use href="#drum"/>."""

from shared import drum
from shared.palette import GOLD, GOLD_DARK, GOLD_LIGHT, NIGHT
from shared.shapes import tag

# From top to bottom.
GRADIENTS = {
    "gold": (GOLD_LIGHT, GOLD, GOLD_DARK),
    "bright-gold": ("#fffbe6", "#f8d978", "#dc9f2e"),
    "silver": ("#ffffff", "#cfd6df", "#8792a2"),
    "bronze": ("#f8cfa4", "#cf8a4e", "#8a4d22"),
    "panel": ("#341416", NIGHT),
    "rail": ("#55241b", "#1f0c0a"),
    "face": ("#fffdf7", "#f1e7d2"),
    "jade": ("#17876a", "#07372d"),
    "red": ("#b32a2c", "#4d0f13"),
    "ruby": ("#dc4440", "#93191d"),
    "indigo": ("#2b5b9b", "#101f42"),
    "plum": ("#7b3f8f", "#2c1239"),
    "amber": ("#c4701f", "#54230a"),
    "teal": ("#17808f", "#08303c"),
    "slate": ("#59616f", "#23272f"),
}

# Around the origin, about 100 across, in the fill of whoever uses them.
SUITS = {
    "heart": "M0 46C-8 30-48 6-48-20C-48-48-10-54 0-24C10-54 48-48 48-20C48 6 8 30 0 46Z",
    "diamond": "M0-50Q16-22 38 0Q16 22 0 50Q-16 22-38 0Q-16-22 0-50Z",
    "club": "M-13-8A22 22 0 1 1 13-8A22 22 0 1 1 4 17Q6 38 18 48H-18Q-6 38-4 17A22 22 0 1 1-13-8Z",
    "spade": "M0-50C10-30 46-12 46 12C46 36 14 40 4 20Q6 40 17 48H-17Q-6 40-4 20C-14 40-46 36-46 12C-46-12-10-30 0-50Z",
}

BLURS = (1, 2, 4, 8, 16)


def _stops(*stops):
    return "".join(tag("stop", offset=offset, stop_color=colour, stop_opacity=alpha) for offset, colour, alpha in stops)


def _gradient(name, colours):
    stops = ((i / (len(colours) - 1), colour, 1) for i, colour in enumerate(colours))
    return tag("linearGradient", _stops(*stops), id=name, x2=0, y2=1)


def _blur(radius):
    effect = tag("feGaussianBlur", stdDeviation=radius)
    return tag("filter", effect, id=f"blur{radius}", x="-50%", y="-50%", width="200%", height="200%")


DEFINITIONS = {
    **{name: _gradient(name, colours) for name, colours in GRADIENTS.items()},
    **{name: tag("path", id=name, d=outline) for name, outline in SUITS.items()},
    **{f"blur{radius}": _blur(radius) for radius in BLURS},
    "room": tag("radialGradient", _stops((0, "#5a1517", 1), (0.55, "#2c0b0e", 1), (1, "#100507", 1)),
                id="room", cx=0.5, cy=0.4, r=0.85),
    "felt": tag("radialGradient", _stops((0, "#178064", 1), (0.7, "#0c5543", 1), (1, "#07372d", 1)),
                id="felt", cx=0.5, cy=0.42, r=0.7),
    "glow": tag("radialGradient", _stops((0, "#fff3c4", 0.9), (0.45, "#f6cd62", 0.4), (1, GOLD, 0)), id="glow"),
    "shade": tag("radialGradient", _stops((0, "#000", 0.75), (0.55, "#000", 0.5), (1, "#000", 0)), id="shade"),
    "sheen": tag("linearGradient", _stops((0, "#fff", 0.45), (1, "#fff", 0)), id="sheen", x2=0, y2=1),
    "drum": tag("g", drum.full(), id="drum"),
    "drum-small": tag("g", drum.small(), id="drum-small"),
}
