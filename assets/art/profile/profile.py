"""The profile: the small game icons of its statistics, the VIP cards, and the bar of a level's progress."""

from lobby.games import GAMES, icon
from shared.palette import BROWN, EGGSHELL, GOLD_LINE, NIGHT
from shared.shapes import SERIF, at, circle, path, rect, star, text

SMALL_ICON_SIZE = 56
CARD_WIDTH, CARD_HEIGHT = 150, 56
# The frame's short name, as the profile asks for it, and the game whose icon it is.
SMALL_ICONS = {"tala": "tala", "tldl": "tldl", "3cay": "bacay", "poker": "poker", "xito": "xito", "lieng": "lieng",
               "sam": "sam", "maubinh": "maubinh", "tlmn": "tlmn", "xocdia": "xocdia", "taixiu": "taixiu",
               "minipoker": "minipoker", "baucua": "baucua"}
# From the lowest level up: the card's ground, its edge, and the colour of its lettering.
TIERS = (("#5b4636", "#8c7158", EGGSHELL), ("#6b3b1f", "bronze", "#ffd9b0"), ("#3f4857", "silver", "#ffffff"),
         ("#5a3b0a", "bright-gold", "#fbe9ad"), ("#6d1f2a", "ruby", "#ffd6d6"), ("#1f3d6d", "#8fb8ff", "#e3efff"),
         ("#2c1f4d", "#c7a6ff", "#f1e6ff"))
VIP_LEVELS = 11


def vip_card(level):
    ground, edge, ink = TIERS[min(level * len(TIERS) // VIP_LEVELS, len(TIERS) - 1)]
    stars = "".join(at(112 + 12 * (i - (min(level, 3) - 1) / 2), 41, path(star(5, 5, 2.2), GOLD_LINE)) for i in range(min(level, 3)))
    return (rect(1, 1, CARD_WIDTH - 2, CARD_HEIGHT - 2, 10, ground, edge, 2)
            + rect(5, 5, CARD_WIDTH - 10, CARD_HEIGHT - 10, 7, stroke=edge, line=0.8, opacity=0.6)
            + at(28, 28, circle(0, 0, 17, NIGHT, edge, 1.5), path(star(5, 10, 4.2), edge))
            + text("VIP", 82, 25, 16, ink, font_weight=700, letter_spacing=2)
            + text(str(level), 112, 34 if level == 0 else 30, 26, ink, font=SERIF)
            + stars)


def draw(art):
    for short, name in SMALL_ICONS.items():
        art.frame("user_info", f"icon_{short}_small.png", SMALL_ICON_SIZE, SMALL_ICON_SIZE, icon(GAMES[name], SMALL_ICON_SIZE))
    for level in range(VIP_LEVELS):
        art.picture(f"images/vip/card_vip{level}.png", CARD_WIDTH, CARD_HEIGHT, vip_card(level))
    art.frame("user_info", "level_track.png", 40, 14, rect(1, 1, 38, 12, 6, NIGHT, "#6b4a2c", 1))
    art.frame("user_info", "level_fill.png", 40, 14, rect(1, 1, 38, 12, 6, "gold"))
    art.frame("user_info", "avatar_ring.png", 176, 176, circle(88, 88, 85, stroke="gold", line=4) + circle(88, 88, 80, stroke=BROWN, line=2))
