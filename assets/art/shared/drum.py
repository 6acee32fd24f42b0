"""The face of a bronze drum, 100 in radius around the origin: a sun, bands of ornament and a flight of cranes."""

from shared.palette import GOLD_LINE
from shared.shapes import around, circle, path, star, tag

# A crane flying to the left along the top of its band: beak, crest and neck; body and tail; the two wings.
CRANE = ("M-25-55.5L-14-61.6Q-12.5-64-10-63.4L-3.5-66.4L-8.4-62Q-5-60.8-1-62.4Q6-64.4 11-61.4"
         "L24.5-59L17-58.4L23-54.5L10-58.4Q4-56.6-2-59.4Q-7-59-12-59.8Z"
         "M0-62Q1-69 7-72L17-70.4L11.5-68.8L14.5-67L9.5-66.2L11.5-64.2L7-62Z"
         "M0-59.5Q1-53.5 5-50.6L13-49.6L9-52L12-53L8.4-54.6L10-56L7-59Z")


def _rings(radii, line):
    return "".join(circle(0, 0, radius, stroke=GOLD_LINE, line=line) for radius in radii)


def _cranes(count):
    return around(count, "".join(path(part + "Z", GOLD_LINE) for part in CRANE.split("Z")[:-1]))


def full():
    sun = path(star(14, 29, 10), GOLD_LINE)
    beads = around(26, circle(0, -39.5, 2.8, stroke=GOLD_LINE, line=0.7) + circle(0, -39.5, 0.9, GOLD_LINE))
    teeth = around(56, path("M-4.4-78.5L0-87L4.4-78.5", stroke=GOLD_LINE, line=0.7))
    comb = around(140, path("M0-92.5V-97", stroke=GOLD_LINE, line=0.8))
    return tag("g", sun + beads + _cranes(6) + teeth + comb + _rings((31, 34, 45, 47.5, 75, 77.5, 88, 90.5, 99), 0.7))


def small():
    """With fewer and bolder lines, for sizes at which the full face would blur."""
    teeth = around(28, path("M-7-81L0-94L7-81Z", GOLD_LINE))
    return tag("g", path(star(12, 38, 14), GOLD_LINE) + _cranes(6) + teeth + _rings((44, 78, 98), 2.6))
