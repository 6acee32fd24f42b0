"""The table and its seats."""

from shared.emblems import crown
from shared.palette import GOLD_LINE, NIGHT
from shared.shapes import around, at, circle, path, rect, star, tag, use

FELT_WIDTH, FELT_HEIGHT, FELT_MARGIN = 564, 548, 24


def felt():
    """Both ends of the table; the few units between them are stretched to its length."""
    def oval(inset, *look, **attributes):
        edge = FELT_MARGIN + inset
        return rect(edge, edge, FELT_WIDTH - 2 * edge, FELT_HEIGHT - 2 * edge, FELT_HEIGHT / 2 - edge, *look, **attributes)

    shadow = at(0, 7, oval(0, "#000", opacity=0.65, filter="url(#blur8)"))
    rail = oval(0, "rail", "#74392a", 2) + oval(9, "none", "#ffd9c4", 5, opacity=0.1, filter="url(#blur2)")
    soft = tag("filter", tag("feGaussianBlur", stdDeviation=44), id="soft", x="-30%", y="-30%", width="160%", height="160%")
    cloth = (oval(26, "#083d32") + oval(74, "#157a5f", filter="url(#soft)")
             + oval(26, "none", "#000", 12, opacity=0.4, filter="url(#blur4)"))
    return (soft + tag("clipPath", oval(26), id="cloth") + shadow + rail + tag("g", cloth, clip_path="url(#cloth)")
            + oval(26, "none", "gold", 3) + oval(56, "none", GOLD_LINE, 2, opacity=0.18))


def empty_seat():
    dashes = around(16, path("M-4.5-38.2Q0-38.8 4.5-38.2", stroke=GOLD_LINE, line=2))
    figure = circle(-3, -9, 8.5) + path("M-19 19Q-19 5-3 5T13 19M19-12V0M13-6H25")
    lines = tag("g", figure, stroke=GOLD_LINE, stroke_width=2.6, stroke_linecap="round")
    return at(42, 42, circle(0, 0, 39, NIGHT, opacity=0.7), tag("g", dashes + lines, opacity=0.8))


def turn_ring():
    """It is tinted pure green, so it is drawn slim and in greys, which come out as deeper greens."""
    glow = circle(50, 50, 45, stroke="#808080", line=5, opacity=0.6, filter="url(#blur2)")
    return glow + circle(50, 50, 45.5, stroke="#6e6e6e", line=5.5) + circle(50, 50, 45.5, stroke="#d4d4d4", line=2.4)


def draw(art):
    # As the frame of an atlas it stays in memory between tables, which then open without decoding it.
    art.keep_loose("table")
    art.frame("table", "felt.png", FELT_WIDTH, FELT_HEIGHT, felt())
    art.picture("images/scene/border.png", 100, 100, turn_ring())
    art.picture("images/effects/sparkle.png", 32, 32, at(16, 16, circle(0, 0, 12, "glow"), path(star(4, 15, 3), "#fff")))
    art.frame("ui", "drum.png", 310, 310, use("drum", 155, 155, 1.55))
    art.frame("ui", "seat_plate.png", 40, 52, rect(0.5, 0.5, 39, 51, 12, "panel", GOLD_LINE, stroke_opacity=0.6))
    art.frame("ui", "avatar_rim.png", 88, 88, circle(44, 44, 42, stroke="#000", line=3, opacity=0.35)
              + circle(44, 44, 40, stroke="gold", line=3.4))
    art.frame("ui", "host.png", 32, 32, at(16, 16, circle(0, 0, 14.5, NIGHT, "gold", 2), at(0, 0, crown(), scale=0.22)))
    art.frame("ui", "seat_empty.png", 84, 84, empty_seat())
