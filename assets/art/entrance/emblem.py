"""The first thing that a player sees. The drum is a picture of its own, so that it can turn."""

from shared.cards import fan
from shared.money import coin
from shared.palette import GOLD_LIGHT, GOLD_LINE, INDIGO, JADE, NIGHT, RED
from shared.props import chip_stack, die
from shared.shapes import SERIF, at, circle, ellipse, mirrored, outlined_text, path, star, text, use

DRUM = 420
WIDTH, HEIGHT = 660, 480


def drum():
    return at(DRUM / 2, DRUM / 2, circle(0, 0, 205, "#5d1216", "gold", 6), circle(0, 0, 200, "glow", opacity=0.5),
              use("drum", scale=1.96, opacity=0.85))


def plaque():
    """A lacquer board with the hall's name."""
    outline = "M-222-60H222Q226-36 250-32V32Q226 36 222 60H-222Q-226 36-250 32V-32Q-226-36-222-60Z"
    inlay = "M-215-52H215Q221-30 242-25V25Q221 30 215 52H-215Q-221 30-242 25V-25Q-221-30-215-52Z"
    return (at(0, 10, path(outline, "#000", opacity=0.6, filter="url(#blur8)")) + path(outline, "panel", "gold", 4)
            + path(inlay, stroke=GOLD_LINE, line=1, opacity=0.5) + mirrored(at(212, 0, path(star(4, 14, 4), "gold")))
            + outlined_text("Kavrel5", 0, 33, 96, "gold", NIGHT, 6, SERIF))


def stakes():
    stacks = ((-226, 4, 8, JADE), (-268, 34, 4, RED), (-176, 12, 5, INDIGO), (236, 6, 7, RED))
    dice = ((178, -22, 5, -14), (270, 22, 1, 12))
    return ("".join(at(x, y, chip_stack(count, colour), scale=0.86) for x, y, count, colour in stacks)
            + "".join(at(x, y, die(value), scale=0.62, turn=turn) for x, y, value, turn in dice))


def glints():
    coins = ((78, 168, 0.36, -20), (584, 150, 0.42, 24), (116, 84, 0.24, 10), (548, 70, 0.22, -30))
    sparks = ((48, 226, 10), (68, 104, 8), (618, 212, 12), (506, 30, 9))
    return ("".join(at(x, y, coin(), scale=size, turn=turn) for x, y, size, turn in coins)
            + "".join(at(x, y, path(star(4, size, size / 5), GOLD_LIGHT)) for x, y, size in sparks))


def emblem():
    middle = WIDTH / 2
    return (glints() + ellipse(middle, 420, 320, 56, "shade")
            + at(middle, 212, fan("Js Qd Kc As 2h", 13, 44), scale=1.3)
            + at(middle, 296, stakes()) + at(middle, 368, plaque())
            + text("SẢNH BÀI CỦA NGƯỜI VIỆT", middle, 466, 21, GOLD_LINE, letter_spacing=4))


def draw(art):
    art.picture("images/entrance/drum.png", DRUM, DRUM, drum())
    art.picture("images/entrance/emblem.png", WIDTH, HEIGHT, emblem())
