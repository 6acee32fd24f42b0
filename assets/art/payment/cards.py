"""The prepaid cards of the older payment dialog: one scratch card for each issuer, and a gift card for a gift code."""

from shared.palette import BROWN, EGGSHELL, GOLD_DARK, GOLD_LIGHT, GOLD_LINE
from shared.shapes import SERIF, at, circle, path, rect, text, text_width

WIDTH, HEIGHT = 200, 126
RADIUS = 14

# Frame name, lettering and ground of each card.
CARDS = (
    ("card_viettel.png", "Viettel", "teal"),
    ("card_vinaphone.png", "Vinaphone", "indigo"),
    ("card_mobifone.png", "Mobifone", "ruby"),
    ("card_hopepay.png", "Hope Pay", "amber"),
)


def ground(fill):
    body = rect(1, 1, WIDTH - 2, HEIGHT - 2, RADIUS, fill, GOLD_LINE, 2)
    # The faint drum of the hall in a corner, and a sheen over the top half.
    watermark = at(WIDTH - 30, 34, circle(0, 0, 46, "none", EGGSHELL, 1.5) + circle(0, 0, 34, "none", EGGSHELL, 1),
                   opacity=0.16)
    sheen = rect(3, 3, WIDTH - 6, HEIGHT / 2, RADIUS - 2, "sheen", opacity=0.35)
    return body + watermark + sheen


def sim_chip(x, y):
    lines = path("M0 9H8M0 17H8M22 9H30M22 17H30M8 0V26M22 0V26", stroke=GOLD_DARK, line=1.4)
    return at(x, y, rect(0, 0, 30, 26, 5, "gold", GOLD_DARK, 1.2) + lines)


def scratch_strip():
    strip = rect(18, 84, WIDTH - 36, 24, 12, "silver", "#8792a2", 1)
    hidden = "".join(circle(38 + 14 * i, 96, 3, "#8792a2") for i in range(10))
    return strip + hidden


def lettering(words):
    size = min(30, 30 * (WIDTH - 70) / text_width(words, 30, SERIF))
    return text(words, 70 + (WIDTH - 70) / 2 - 16, 62, size, EGGSHELL, font=SERIF)


def issuer_card(words, fill):
    return ground(fill) + sim_chip(18, 20) + lettering(words) + scratch_strip()


def gift_card():
    ribbon = rect(64, 1, 22, HEIGHT - 2, 0, "gold", GOLD_DARK, 1) + rect(1, 52, WIDTH - 2, 22, 0, "gold", GOLD_DARK, 1)
    bow = (path("M75 63C52 34 36 50 52 62Q62 68 75 63Z", GOLD_LIGHT, GOLD_DARK, 1.5)
           + path("M75 63C98 34 114 50 98 62Q88 68 75 63Z", GOLD_LIGHT, GOLD_DARK, 1.5)
           + circle(75, 63, 7, "gold", BROWN, 1.5))
    words = text("QUÀ TẶNG", 143, 42, 18, EGGSHELL) + text("Giftcode", 143, 102, 18, GOLD_LIGHT)
    return ground("plum") + ribbon + bow + words


def draw(art):
    for frame, words, fill in CARDS:
        art.frame("lobby", frame, WIDTH, HEIGHT, issuer_card(words, fill))
    art.frame("lobby", "card_giftcode.png", WIDTH, HEIGHT, gift_card())
