"""The banners of the practice server's web pages (events, free coins, VIP, privacy and card recharge) and the pictures
of its prizes."""

from shared import emblems, props
from shared.money import coin
from shared.palette import EGGSHELL, GOLD_LINE, INDIGO, JADE, NIGHT, PLUM, RED
from shared.shapes import at, circle, path, rect, text

WIDTH, HEIGHT = 400, 120


def banner(ground, *figures):
    body = rect(0, 0, WIDTH, HEIGHT, 18, ground) + rect(6, 6, WIDTH - 12, HEIGHT - 12, 14, "none", GOLD_LINE, 2, opacity=0.7)
    return body + "".join(at(x, HEIGHT / 2, figure, scale=scale) for x, figure, scale in figures)


CARD_WIDTH, CARD_HEIGHT = 200, 126


def prepaid_card(ground, provider):
    """A scratch card: the provider's name, a chip, and the silver strip over its code."""
    body = rect(0, 0, CARD_WIDTH, CARD_HEIGHT, 14, ground) + rect(5, 5, CARD_WIDTH - 10, CARD_HEIGHT - 10, 10, "none", GOLD_LINE, 2)
    chip = rect(20, 24, 34, 26, 5, "gold") + path("M20 37 H54 M37 24 V50", "none", "#a9761f", 1.5)
    strip = rect(20, 84, 160, 22, 11, "silver")
    return body + chip + text(provider, 122, 46, 22, EGGSHELL) + strip


def headphones():
    band = path("M52 84 V66 A48 46 0 0 1 148 66 V84", "none", "#f8f1e3", 10)
    cups = rect(40, 74, 26, 40, 10, "gold") + rect(134, 74, 26, 40, 10, "gold")
    return rect(0, 0, CARD_WIDTH, CARD_HEIGHT, 14, PLUM) + band + cups + circle(100, 96, 6, GOLD_LINE)


def draw(art):
    pages = {
        "event": banner(RED, (110, props.treasure_jar(), 0.9), (290, props.chip_stack(3, INDIGO), 0.6)),
        "free_coins": banner(JADE, *((80 + 80 * i, coin(), 0.5) for i in range(4))),
        "vip": banner(PLUM, (120, emblems.crown(), 1.0), (280, emblems.cup(), 1.0)),
        "privacy": banner(NIGHT, (200, emblems.scales(), 1.0)),
        "recharge": banner(INDIGO, (90, props.chip_stack(3, JADE), 0.6), (200, coin(), 0.6), (310, coin(), 0.45)),
    }
    for name, body in pages.items():
        art.picture(f"/practice/pages/{name}.png", WIDTH, HEIGHT, body)
    gifts = {
        "viettel": prepaid_card(JADE, "Viettel"),
        "vinaphone": prepaid_card(INDIGO, "Vinaphone"),
        "headphones": headphones(),
    }
    for name, body in gifts.items():
        art.picture(f"/practice/gifts/{name}.png", CARD_WIDTH, CARD_HEIGHT, body)
