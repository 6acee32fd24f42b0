"""The login bonuses: the lucky wheel's segments, rim, lights, hub, pointer and the flashes of the won segment; the
weekly bonus's day boards, gifts and the sparkle of today's day."""

import math

from shared.money import chip, coin
from shared.palette import EGGSHELL, GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, INK, NIGHT, RED
from shared.shapes import at, circle, path, rect, star, text

# The wheel: twelve segments of 30 degrees, each drawn from straight up to 30 degrees clockwise.
RADIUS = 196
WHEEL = 440
SEGMENT_WIDTH = RADIUS * math.sin(math.radians(30))
SEGMENT_COLOURS = ("#a3242a", "#176b55", "#2b5b9b", "#6b3580")
LIGHTS = 24
FLASHES = range(2, 13)
FLASH_WIDTH = 2 * RADIUS * math.sin(math.radians(15)) + 8
ICON = 44


def _sector(radius, start, end, fill="none", stroke=None, line=1, **attributes):
    """A slice of a disc around the origin, from `start` to `end` degrees clockwise of straight up."""
    def point(degrees):
        return f"{radius * math.sin(math.radians(degrees)):.2f} {-radius * math.cos(math.radians(degrees)):.2f}"
    large = 1 if end - start > 180 else 0
    return path(f"M0 0L{point(start)}A{radius} {radius} 0 {large} 1 {point(end)}Z", fill, stroke, line, **attributes)


def segment(colour):
    """Its point is the picture's bottom left corner, where the wheel's centre is."""
    body = at(0, RADIUS, _sector(RADIUS, 0, 30, colour, GOLD_DARK, 1.5) + _sector(RADIUS, 0, 30, "sheen", opacity=0.25)
              + path(f"M0 0L0 {-RADIUS}", stroke=GOLD_LINE, line=2.5))
    return SEGMENT_WIDTH + 1, RADIUS, body


def rim():
    c = WHEEL / 2
    studs = "".join(circle(c + 207 * math.sin(math.radians(15 + 30 * i)), c - 207 * math.cos(math.radians(15 + 30 * i)),
                           3.5, GOLD_LIGHT, GOLD_DARK, 1) for i in range(12))
    return (circle(c, c, 214, "none", "#000", 12, opacity=0.35, filter="url(#blur4)")
            + circle(c, c, 206, "none", "gold", 18) + circle(c, c, 215, "none", GOLD_DARK, 2)
            + circle(c, c, 197, "none", GOLD_DARK, 2.5) + studs)


def lights():
    """Every other bulb lit: turned by one bulb, the lights seem to run."""
    c = WHEEL / 2
    bulbs = ""
    for i in range(LIGHTS):
        angle = math.radians(360 * i / LIGHTS + 7.5)
        x, y = c + 207 * math.sin(angle), c - 207 * math.cos(angle)
        if i % 2 == 0:
            bulbs += circle(x, y, 9, "glow") + circle(x, y, 4, "#fff8dc")
        else:
            bulbs += circle(x, y, 3.5, "#7a5a1c", opacity=0.9)
    return bulbs


def hub():
    return (circle(48, 48, 46, "#000", opacity=0.35, filter="url(#blur2)") + circle(48, 48, 42, "gold", GOLD_DARK, 2)
            + circle(48, 48, 32, "#5a1517", GOLD_LIGHT, 2) + at(48, 48, path(star(8, 24, 10), "bright-gold")))


def pointer():
    return (path("M30 78L6 22A26 26 0 1 1 54 22Z", "#000", opacity=0.35, filter="url(#blur2)", transform="translate(0 3)")
            + path("M30 76L7 22A25 25 0 1 1 53 22Z", "gold", GOLD_DARK, 2)
            + circle(30, 24, 10, RED, GOLD_LIGHT, 2))


def flash(step):
    """The won segment lit up, brighter at each step, its edge running along with it. Its point is the picture's
    bottom centre, where the wheel's centre is."""
    width, height = FLASH_WIDTH, RADIUS + 4
    share = step / FLASHES[-1]
    return width, height, at(width / 2, height, _sector(RADIUS, -15, 15, "glow", opacity=0.25 + 0.55 * share)
                             + _sector(RADIUS - 2, -15, -15 + 30 * share, "none", GOLD_LIGHT, 4))


def plus_badge(x, y):
    return circle(x, y, 11, "#1b8a50", EGGSHELL, 2) + path(f"M{x - 6} {y}H{x + 6}M{x} {y - 6}V{y + 6}", stroke=EGGSHELL, line=3)


def coin_plus():
    return at(ICON / 2 - 3, ICON / 2 + 2, coin(), scale=0.4) + plus_badge(ICON - 11, 11)


def chip_plus():
    return at(ICON / 2 - 3, ICON / 2 + 2, chip(), scale=0.4) + plus_badge(ICON - 11, 11)


# The weekly bonus: a board for each day, in three states, and the gifts.
BOARD_WIDTH, BOARD_HEIGHT = 132, 190
GLOW_ROOM = 12
GIFT = 84
SPARKLE = 150
SPARKLES = 13


def board(fill, edge, edge_line, glow=False):
    body = ""
    if glow:
        body += rect(2, 2, BOARD_WIDTH - 4, BOARD_HEIGHT - 4, 18, "none", GOLD_LIGHT, 6, opacity=0.5, filter="url(#blur4)")
    body += rect(6, 6, BOARD_WIDTH - 12, BOARD_HEIGHT - 12, 16, fill, edge, edge_line)
    body += rect(14, 14, BOARD_WIDTH - 28, 30, 10, "#000", opacity=0.25)
    return body


def gift(box, ribbon):
    return (rect(14, 36, 56, 40, 6, box, GOLD_DARK, 2) + rect(10, 24, 64, 16, 5, box, GOLD_DARK, 2)
            + rect(38, 24, 8, 52, 0, ribbon) + path("M42 24C30 6 16 14 30 24ZM42 24C54 6 68 14 54 24Z", ribbon, GOLD_DARK, 1.5))


def coins_pile():
    return (at(30, 58, coin(), scale=0.34) + at(50, 50, coin(), scale=0.34) + at(40, 34, coin(), scale=0.34))


def chest():
    """Coins and chips together: the bigger prize."""
    return (rect(10, 38, 64, 38, 6, "#7a3b12", GOLD, 2.5) + path("M10 40Q42 8 74 40Z", "#93481a", GOLD, 2.5)
            + rect(36, 36, 12, 14, 3, "gold", GOLD_DARK, 1.5) + at(24, 34, coin(), scale=0.22)
            + at(60, 32, chip(), scale=0.22))


def received():
    return (circle(42, 46, 30, "#0f3b2f", "#7fe3ab", 3) + path("M28 47L38 57L57 36", stroke="#7fe3ab", line=6,
                                                              stroke_linecap="round", stroke_linejoin="round"))


def sparkle(step):
    """Rays turning around today's gift, swelling and fading in a loop."""
    c = SPARKLE / 2
    turn = step * 360 / SPARKLES / 4
    swell = 0.5 + 0.5 * math.sin(2 * math.pi * step / SPARKLES)
    rays = "".join(path(f"M{c} {c}L{c - 7} {c - 66}L{c + 7} {c - 66}Z", "glow", transform=f"rotate({turn + 30 * i} {c} {c})",
                        opacity=0.35 + 0.4 * swell) for i in range(12))
    stars = "".join(at(c + 52 * math.sin(math.radians(turn * 3 + 120 * i)), c - 52 * math.cos(math.radians(turn * 3 + 120 * i)),
                       path(star(4, 9, 2.5), GOLD_LIGHT), opacity=swell) for i in range(3))
    return circle(c, c, 40 + 8 * swell, "glow", opacity=0.6) + rays + stars


def draw(art):
    for index, colour in enumerate(SEGMENT_COLOURS, start=1):
        art.frame("lucky_wheel", f"manh{index}.png", *segment(colour))
    art.frame("lucky_wheel", "wheel_rim.png", WHEEL, WHEEL, rim())
    art.frame("lucky_wheel", "wheel_lights.png", WHEEL, WHEEL, lights())
    art.frame("lucky_wheel", "wheel_hub.png", 96, 96, hub())
    art.frame("lucky_wheel", "wheel_pointer.png", 60, 82, pointer())
    for step in FLASHES:
        art.frame("lucky_wheel", f"load{step}.png", *flash(step))
    art.frame("lucky_wheel", "icon_xu_plus.png", ICON, ICON, coin_plus())
    art.frame("lucky_wheel", "icon_chip_plus.png", ICON, ICON, chip_plus())
    art.keep_loose("lucky_wheel")

    art.frame("dailybonus", "fr_da_nhan_thuong.png", BOARD_WIDTH, BOARD_HEIGHT, board("#24140f", "#6b5a3a", 2))
    # Today's board is drawn with room around it, so that its glow fades out rather than ending at the picture's edge.
    art.frame("dailybonus", "fr_duoc_nhan_thuong.png", BOARD_WIDTH + 2 * GLOW_ROOM, BOARD_HEIGHT + 2 * GLOW_ROOM,
              at(GLOW_ROOM, GLOW_ROOM, board("#5a1517", GOLD_LIGHT, 3, glow=True)))
    art.frame("dailybonus", "fr_khong_nhan_thuong.png", BOARD_WIDTH, BOARD_HEIGHT, board(NIGHT, GOLD_DARK, 2))
    art.frame("dailybonus", "img_day0.png", GIFT, GIFT, received())
    art.frame("dailybonus", "img_day6.png", GIFT, GIFT, gift("#b32a2c", GOLD_LIGHT) + coins_pile())
    art.frame("dailybonus", "img_day7.png", GIFT, GIFT, chest())
    for step in range(1, SPARKLES + 1):
        art.frame("dailybonus", f"hieuung ({step}).png", SPARKLE, SPARKLE, sparkle(step))
