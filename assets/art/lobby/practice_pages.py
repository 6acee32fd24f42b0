"""The banners of the practice server's web pages: events, free coins, VIP and privacy."""

from shared import emblems, props
from shared.money import coin
from shared.palette import GOLD_LINE, INDIGO, JADE, NIGHT, PLUM, RED
from shared.shapes import at, rect

WIDTH, HEIGHT = 400, 120


def banner(ground, *figures):
    body = rect(0, 0, WIDTH, HEIGHT, 18, ground) + rect(6, 6, WIDTH - 12, HEIGHT - 12, 14, "none", GOLD_LINE, 2, opacity=0.7)
    return body + "".join(at(x, HEIGHT / 2, figure, scale=scale) for x, figure, scale in figures)


def draw(art):
    pages = {
        "event": banner(RED, (110, props.treasure_jar(), 0.9), (290, props.chip_stack(3, INDIGO), 0.6)),
        "free_coins": banner(JADE, *((80 + 80 * i, coin(), 0.5) for i in range(4))),
        "vip": banner(PLUM, (120, emblems.crown(), 1.0), (280, emblems.cup(), 1.0)),
        "privacy": banner(NIGHT, (200, emblems.scales(), 1.0)),
    }
    for name, body in pages.items():
        art.picture(f"/practice/pages/{name}.png", WIDTH, HEIGHT, body)
