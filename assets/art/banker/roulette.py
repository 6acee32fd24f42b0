"""Roulette: the betting board, the wheel with its ball, and the lights of the board and the countdown."""

import math

from shared.palette import EGGSHELL, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, INK, JADE, NIGHT, RED
from shared.shapes import SERIF, around, at, circle, path, rect, tag, text

# The board, in its own units: a number is 77 x 81, the numbers' lower left corner at (73, 166), and the
# whole board from (-4, 4) to (1074, 409), y up. The picture is drawn y down from the board's top left.
LEFT, BOTTOM, WIDTH, HEIGHT = 73, 85, 77, 81
BOARD_LEFT, BOARD_BOTTOM, BOARD_WIDTH, BOARD_HEIGHT = -4, 4, 1078, 405
REDS = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}

# The wheel: pockets clockwise from pocket 0 at the top, each with its width in degrees.
WHEEL_ORDER = (0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33, 1, 20, 14, 31, 9, 22,
               18, 29, 7, 28, 12, 35, 3, 26)
POCKET_WIDTHS = (9.408287, 9.668639, 10.145482, 9.770544, 9.47292, 10.089509, 9.309112, 9.829707, 9.954554, 9.477808,
                 10.079659, 10.103903, 9.635606, 9.570891, 9.857446, 9.773186, 9.725903, 9.756657, 9.958248, 10.09578,
                 8.956137, 10.648956, 9.543585, 9.795315, 9.201524, 9.752641, 9.63853, 9.54404, 9.642163, 10.155016,
                 9.337715, 9.569968, 10.08118, 9.248336, 10.287574, 9.073843, 9.83964)
WHEEL = 640
# What turns of the wheel, cut from its picture: all within the bed that the pockets lie in, out to its plain
# brown. The rim about it looks the same however it is turned, and stays still.
TURNING_REACH = 274
RED_POCKET, BLACK_POCKET, ZERO_POCKET = "#b3262a", "#1c1616", "#157a5f"


def box(x, y, width, height, fill, words="", size=30, colour=EGGSHELL, font="Inter"):
    """A rectangle of the board given in board units, lower left corner first."""
    top = BOARD_BOTTOM + BOARD_HEIGHT - (y + height)
    left = x - BOARD_LEFT
    body = rect(left + 2, top + 2, width - 4, height - 4, 8, fill, GOLD_LINE, 1.6, stroke_opacity=0.8)
    if words:
        body += text(words, left + width / 2, top + height / 2 + size * 0.36, size, colour, font=font, text_anchor="middle")
    return body


def diamond(x, y, width, height, fill):
    top = BOARD_BOTTOM + BOARD_HEIGHT - (y + height)
    cx, cy = x - BOARD_LEFT + width / 2, top + height / 2
    return box(x, y, width, height, "#0b4d3d") + path(f"M{cx} {cy - 26}L{cx + 40} {cy}L{cx} {cy + 26}L{cx - 40} {cy}Z", fill, EGGSHELL, 2)


def board():
    body = rect(0, 0, BOARD_WIDTH, BOARD_HEIGHT, 14, "#0a4a3b", GOLD_DARK, 3)
    for n in range(1, 37):
        street = (n - 1) // 3 + 1
        x = LEFT + WIDTH * (12 - street)
        y = 166 + HEIGHT * ((n - 1) % 3)
        body += box(x, y, WIDTH, HEIGHT, RED if n in REDS else INK, str(n), 32, font="Inter")
    body += box(LEFT + WIDTH * 12, 166, WIDTH, HEIGHT * 3, JADE, "0", 40)
    for row in range(3):
        body += box(LEFT - WIDTH, 166 + HEIGHT * row, WIDTH, HEIGHT, "#0b4d3d", "2:1", 26, GOLD_LIGHT)
    dozens = (("25-36", 1, 5), ("13-24", 5, 9), ("1-12", 9, 13))
    for words, start, end in dozens:
        body += box(LEFT + (start - 1) * WIDTH, BOTTOM, (end - start) * WIDTH, HEIGHT, "#0b4d3d", words, 30, GOLD_LIGHT)
    # The box of "ODD" says even and that of "EVEN" says odd, as the board prints them.
    outside = (("19-36", 1), ("Lẻ", 3), (None, 5), (None, 7), ("Chẵn", 9), ("1-18", 11))
    for words, start in outside:
        x = LEFT + (start - 1) * WIDTH
        if words:
            body += box(x, BOTTOM - HEIGHT, 2 * WIDTH, HEIGHT, "#0b4d3d", words, 30, GOLD_LIGHT)
        else:
            body += diamond(x, BOTTOM - HEIGHT, 2 * WIDTH, HEIGHT, INK if start == 5 else RED)
    return body


def wheel():
    c = WHEEL / 2
    rim = (circle(c, c, 318, "#5a2a14", GOLD_DARK, 3) + circle(c, c, 300, "#7a3e1c") + circle(c, c, 286, "#3b1c0e", GOLD_LINE, 2) + circle(c, c, 262, "#2a140b"))
    pockets = ""
    edge = 0.0
    for number, width in zip(WHEEL_ORDER, POCKET_WIDTHS):
        start, end = math.radians(edge), math.radians(edge + width)

        def point(radius, angle):
            return c + radius * math.sin(angle), c - radius * math.cos(angle)

        fill = ZERO_POCKET if number == 0 else RED_POCKET if number in REDS else BLACK_POCKET
        (ax, ay), (bx, by) = point(258, start), point(258, end)
        (cx, cy), (dx, dy) = point(160, end), point(160, start)
        pockets += path(f"M{ax:.2f} {ay:.2f}A258 258 0 0 1 {bx:.2f} {by:.2f}L{cx:.2f} {cy:.2f}A160 160 0 0 0 {dx:.2f} {dy:.2f}Z",
                        fill, GOLD_LINE, 1.2)
        middle = edge + width / 2
        lx, ly = point(236, math.radians(middle))
        pockets += tag("text", str(number), x=f"{lx:.2f}", y=f"{ly + 7:.2f}", font_family="Inter", font_weight="700",
                       font_size="20", fill=EGGSHELL, text_anchor="middle", transform=f"rotate({middle:.2f} {lx:.2f} {ly:.2f})")
        # The frets that part the pockets where the ball comes to rest.
        fx, fy = point(212, start)
        gx, gy = point(160, start)
        pockets += path(f"M{fx:.2f} {fy:.2f}L{gx:.2f} {gy:.2f}", stroke=GOLD_LIGHT, line=2.2)
        edge += width
    cone = (circle(c, c, 160, "#6b3519", GOLD_DARK, 2) + circle(c, c, 120, "#8c4a22") + circle(c, c, 70, "gold", GOLD_DARK, 2)
            + at(c, c, around(4, path("M0-14V-62", stroke=GOLD_LIGHT, line=7, stroke_linecap="round") + circle(0, -64, 8, GOLD_LIGHT)))
            + circle(c, c, 18, "bright-gold", GOLD_DARK, 2))
    return rim + pockets + circle(c, c, 212, stroke=GOLD_LIGHT, line=1.5, opacity=0.6) + cone


def draw(art):
    # Large and shown one at a time.
    art.keep_loose("roulette_large")
    art.frame("roulette_large", "board.png", BOARD_WIDTH, BOARD_HEIGHT, board())
    art.frame("roulette_large", "wheel.png", WHEEL, WHEEL, wheel())
    # The corners of the turning part, which its circle never shows, lie beyond the wheel: filled, they leave the
    # picture opaque, and so drawn without blending.
    corner = WHEEL / 2 - TURNING_REACH
    art.frame("roulette_large", "wheel_turning.png", WHEEL, WHEEL, rect(0, 0, WHEEL, WHEEL, 0, "#5a2a14") + wheel(),
              part=(corner, corner, 2 * TURNING_REACH, 2 * TURNING_REACH))
    art.frame("roulette", "ball.png", 22, 22, circle(11, 11, 9.5, "#f4f1ea", "#9c8878", 1.2) + circle(8, 8, 3.5, "#fff", opacity=0.9))
    art.frame("roulette", "buttonselect.png", 40, 40, rect(2, 2, 36, 36, 8, GOLD_LIGHT, GOLD_LIGHT, 3, fill_opacity=0.35))
    art.frame("roulette", "countdown_light.png", 60, 60, circle(30, 30, 26, "glow") + circle(30, 30, 9, "#fff"))
