"""The five-reel machine: its buttons, so far."""

from shared.palette import GOLD_LIGHT, GOLD_LINE, NIGHT
from shared.shapes import rect

PILL = (68, 60)


def _pill(fill, edge, sheen, pressed=False):
    """A rounded plate; pressed, it sits lower and darker."""
    width, height = PILL
    drop = 3 if pressed else 0
    return (rect(1, 4, width - 2, height - 5, 27, "#000", opacity=0.45)
            + rect(1, 1 + drop, width - 2, height - 6, 27, fill, edge, 1.5)
            + rect(4, 4 + drop, width - 8, height - 12, 24, stroke="sheen", line=1.5, opacity=sheen)
            + (rect(1, 1 + drop, width - 2, height - 6, 27, "#000", opacity=0.3) if pressed else ""))


def draw(art):
    width, height = PILL
    for name, fill, edge, sheen in (("gold", "gold", GOLD_LIGHT, 1), ("red", "red", GOLD_LINE, 0.6),
                                    ("dark", "panel", GOLD_LINE, 0.3)):
        art.frame("slot", f"button_{name}.png", width, height, _pill(fill, edge, sheen))
        art.frame("slot", f"button_{name}_down.png", width, height, _pill(fill, edge, sheen, pressed=True))
    art.frame("slot", "shade.png", 8, 8, rect(0, 0, 8, 8, 0, NIGHT, opacity=0.8))
