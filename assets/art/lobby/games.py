"""A little scene for every game, and the tiles and icons that are made of it."""

from collections import namedtuple

from shared import emblems, props
from shared.cards import fan
from shared.money import coin
from shared.palette import BROWN, EGGSHELL, GOLD_LIGHT, INK, NIGHT, RED
from shared.shapes import SERIF, at, circle, outlined_text, path, rect, tag, text, text_width, use

TILE_WIDTH, TILE_HEIGHT = 196, 208
BANNER_WIDTH = 412
# The lowest screen shrinks the tiles to 0.82, which leaves this at 18.
SMALL_PRINT = 22
ICON_SIZE, SMALL_ICON_SIZE, MINI_GAME_SIZE = 112, 56, 88
BLUE = "#2f6fc4"


def hand(names, x=0, y=0, scale=0.64, spread=12, step=42):
    return at(x, y, fan(names, spread, step), scale=scale)


def token(x, y, words, size=20):
    return at(x, y, circle(0, 0, 20, NIGHT, "gold", 2.5), text(words, 0, size * 0.36, size, "bright-gold"))


def stack(x, y, count, colour):
    return at(x, y, props.chip_stack(count, colour), scale=0.42)


def junk():
    """The red-sailed boat of Hong Kong's harbour."""
    sail = path("M-14 0Q-22-30-10-52L16-62Q30-30 22 0Z", "ruby", BROWN, 1.5) + path("M-17-13H24M-18-26L25-29M-16-39L22-45", stroke=GOLD_LIGHT, line=1.3)
    hull = path("M-50 2Q-10 14 30 6L50 0L42 24H-32Z", "bronze", BROWN, 1.5)
    waves = path("M-52 27q9-8 18 0t18 0t18 0t18 0t18 0t16 0", stroke="#bfe6ff", line=3.5)
    return at(-30, 4, sail, scale=0.66) + at(35, 0, sail, scale=0.5) + at(0, 4, sail) + hull + waves


def dice():
    return "".join(at(x, y, props.die(value), scale=0.57, turn=turn) for x, y, value, turn in ((0, -26, 1, 6), (-36, 25, 5, -14), (36, 27, 4, 12)))


def fruit_machine():
    return at(0, 14, props.reels((props.cherries(), props.bell(), props.melon()))) + "".join(
        at(x, y, coin(), scale=size, turn=x) for x, y, size in ((-26, -38, 0.28), (26, -38, 0.28), (0, -43, 0.36)))


def three_hands():
    return hand("Qs Qh Qc", 0, -28, 0.42, 8, 50) + hand("5h 6h 7h 8h 9h", 0, 1, 0.42, 6, 50) + hand("10s Js Qs Ks As", 0, 31, 0.42, 6, 56)


def folk_animals():
    return at(-52, -16, props.gourd(), scale=0.76, turn=-14) + at(46, -36, props.fish(), scale=0.66, turn=14) + at(6, 22, props.crab(), scale=0.95)


# `scene` is about 170 by 125 around the origin. The second line of a title is smaller.
Game = namedtuple("Game", "title colour icon scene")
GAMES = {
    "tlmn": Game("Tiến lên|miền Nam", "jade", "icon-tlmn", hand("2s 2c 2d 2h", spread=11, step=39)),
    "tldl": Game("Tiến lên|đếm lá", "amber", "icon-tldl", hand("back back back back 3s", -4, -3, 0.6, 10, 27) + token(-52, 34, "13")),
    "tlhk": Game("Tiến lên|Hồng Kông", "indigo", "icon-tlhk", hand("Kd Ac 2s", -22, -6, 0.58) + at(40, 30, junk(), scale=0.86)),
    "sam": Game("Sâm", "plum", "icon-sam", hand("Ah 2c 3d 4s", 0, 15, 0.56, 11, 42) + at(0, -43, emblems.crown(), scale=0.56)),
    "tala": Game("Phỏm", "red", "icon-tala", hand("7d 8d 9d", scale=0.68)),
    "poker": Game("Poker", "indigo", "icon-poker", hand("As Kh", 0, -3, 0.68, 14, 48) + stack(-56, 44, 6, RED) + stack(58, 46, 3, INK)),
    "maubinh": Game("Mậu binh", "plum", "icon-maubinh", three_hands()),
    "lieng": Game("Liêng", "jade", "icon-lieng", hand("Jh Qs Kd", 0, -2, 0.64, 13, 54) + stack(-54, 48, 3, BLUE)),
    "bacay": Game("Ba cây", "teal", "icon-bacay", hand("4c 5h Ad", -3, -2) + token(-52, 36, "10")),
    "xito": Game("Xì tố", "amber", "icon-xito", hand("back 9s 9h Kc Kh", 0, -4, 0.56, 8, 38) + stack(-44, 48, 4, "#17876a")),
    "blackjack": Game("Xì dách", "teal", "icon-blackjack", hand("Js As", 2, -2, 0.68, 16, 56) + token(-52, 36, "21")),
    "poker_three_card": Game("Poker ba lá", "red", "icon-poker-three-card", hand("Qc Kc Ac", 0, -3) + stack(-52, 46, 5, BLUE)),
    "taixiu": Game("Tài xỉu", "red", "icon-tai-xiu", dice()),
    "xocdia": Game("Xóc đĩa", "plum", "icon-xoc-dia", props.bowl_and_plate()),
    "roulette": Game("Cò quay", "jade", "icon-roulette", at(0, 0, props.roulette_wheel(), scale=1.26) + stack(58, 50, 4, RED)),
    "xeng": Game("Xèng", "indigo", "icon-xeng", fruit_machine()),
    "slot_machine": Game("Nổ hũ", "amber", "icon-slot-machine", circle(0, -10, 72, "glow") + at(0, 5, props.treasure_jar(), scale=1.16)),
    "baucua": Game("Bầu cua", "teal", "icon-bau-cua-ca", folk_animals()),
    "minipoker": Game("Mini poker", "plum", "icon_minipoker", hand("10h Jh Qh Kh Ah", 0, 0, 0.54, 8, 40)),
}

# What a banner says under the title.
SLOGANS = {
    "tlmn": "Hết bài là thắng", "tldl": "Thua đếm từng lá", "tlhk": "Đánh bộ năm lá", "sam": "Báo Sâm, ăn trọn",
    "tala": "Ăn chốt, chờ ù", "poker": "Đấu trí, đấu gan", "maubinh": "So tài ba chi", "lieng": "Ba lá, tố hay úp?",
    "bacay": "Nặn từng điểm", "xito": "Giấu một lá tẩy", "blackjack": "Tiến sát 21 điểm", "poker_three_card": "Đấu với nhà cái",
    "taixiu": "Mở bát là biết", "xocdia": "Chẵn hay lẻ?", "roulette": "Bi lăn, số về", "xeng": "Đặt cửa hoa quả",
    "slot_machine": "Thử vận may",
}

SMALL_ICONS = {"taixiu": "taixiu", "poker": "poker", "tlmn": "tlmn", "tldl": "tldl", "sam": "sam", "3cay": "bacay", "tala": "tala",
               "lieng": "lieng", "xito": "xito", "maubinh": "maubinh", "xocdia": "xocdia"}

LAUNCHER = "hover"
# Simpler scenes, about 100 across, for the round buttons.
MINI_GAMES = {
    "icon-tai-xiu": ("red", at(0, -2, dice(), scale=0.68)),
    "icon-bau-cua-ca": ("teal", at(0, 2, props.crab(), scale=0.82)),
    "icon-minixeng": ("jade", at(14, -14, props.bell(), scale=0.6, turn=14) + at(-12, 8, props.cherries(), scale=0.7)),
    "icon-mini777": ("plum", at(0, 0, props.reels([props.seven()] * 3), scale=0.64)),
    "icon_minipoker": ("indigo", hand("Ks Ah", 0, 0, 0.52, 16, 44)),
    "hover": ("red", at(-15, -15, props.die(5), scale=0.42, turn=-16) + at(17, -12, props.die(1), scale=0.42, turn=14)
              + outlined_text("MINI", 0, 36, 30, "bright-gold", NIGHT, 6)),
}


def lettering(title):
    first, _, second = title.partition("|")
    size = min(28, 28 * 170 / text_width(first, 28, SERIF))
    if not second:
        return text(first, 98, 184, size, GOLD_LIGHT, font=SERIF)
    return text(first, 98, 167, 26, GOLD_LIGHT, font=SERIF) + text(second, 98, 194, SMALL_PRINT, "#ffffff", font_weight=700)


def tile(game):
    two_lines = "|" in game.title
    ground = rect(1, 1, TILE_WIDTH - 2, TILE_HEIGHT - 2, 20, game.colour, "gold", 2)
    light = circle(98, 82, 80, "glow", opacity=0.22) + use("drum", 98, 84, 0.78, opacity=0.2)
    return ground + light + at(98, 75 if two_lines else 82, game.scene, scale=0.97) + lettering(game.title)


def banner(game, slogan):
    """A tile of twice the width: the words on the left, the scene on the right."""
    first, _, second = game.title.partition("|")
    outline = (1, 1, BANNER_WIDTH - 2, TILE_HEIGHT - 2, 20)
    light = circle(306, 104, 130, "glow", opacity=0.26) + use("drum", 306, 104, 1.42, opacity=0.17)
    ground = rect(*outline, game.colour) + tag("clipPath", rect(*outline, "#000"), id="edge") + tag("g", light, clip_path="url(#edge)")

    size = min(40 if second else 46, 46 * 176 / text_width(first, 46, SERIF))
    words = text(first, 24, 56 if second else 82, size, GOLD_LIGHT, font=SERIF, text_anchor="start")
    if second:
        words += text(second, 25, 88, 25, "#ffffff", font_weight=700, text_anchor="start")
    words += text(slogan, 25, 121 if second else 116, SMALL_PRINT, EGGSHELL, font_weight=500, text_anchor="start", opacity=0.85, letter_spacing=-0.3)
    invitation = (rect(24, 144, 168, 44, 22, NIGHT, "gold", 1.5, fill_opacity=0.5) + text("Chơi ngay", 97, 173.5, SMALL_PRINT, GOLD_LIGHT, font_weight=700)
                  + path("M166 159l7 7l-7 7", stroke=GOLD_LIGHT, line=2.5))
    return ground + at(305, 102, game.scene, scale=1.07) + words + invitation + rect(*outline, stroke="gold", line=2)


def poster(game, slogan):
    """The scene on a medallion above the slogan, for beside the game's list of tables."""
    medallion = circle(0, 0, 104, game.colour, "gold", 4) + circle(0, 0, 96, "glow", opacity=0.3) + use("drum", scale=0.97, opacity=0.24)
    return at(124, 108, medallion, at(0, 0, game.scene, scale=1.12)) + text(slogan, 124, 246, SMALL_PRINT, GOLD_LIGHT, font=SERIF)


def icon(game, size):
    ground = rect(-97, -97, 194, 194, 40, game.colour, "gold", 5)
    return at(size / 2, size / 2, ground, game.scene, scale=size / 200)


def mini_game_button(colour, scene):
    ground = circle(0, 0, 62, colour, "gold", 5) + circle(0, 0, 57, stroke="sheen", line=3)
    return at(MINI_GAME_SIZE / 2, MINI_GAME_SIZE / 2, ground + scene, scale=MINI_GAME_SIZE / 130)


def jackpot_drum():
    shade = tag("radialGradient", tag("stop", offset=0, stop_color="#c23a30") + tag("stop", offset=1, stop_color="#4d0f13"), id="lacquer")
    return shade + at(110, 110, circle(0, 0, 107, "lacquer", "gold", 5), circle(0, 0, 52, "glow", opacity=0.6), use("drum"))


def launcher_ring():
    return at(190, 190, circle(0, 0, 187, "panel", "gold", 3, fill_opacity=0.96), use("drum", scale=1.76, opacity=0.16))


def draw(art):
    # The tiles share one sheet, drawn in one call under whatever floats over the lobby. The shelf reads it
    # for itself rather than through the shared atlases, so that it leaves memory with the lobby.
    for name, game in GAMES.items():
        art.frame("lobby_tiles", f"tile_{name}.png", TILE_WIDTH, TILE_HEIGHT, tile(game))
        art.frame("gameicons", f"{game.icon}.png", ICON_SIZE, ICON_SIZE, icon(game, ICON_SIZE))
    for name, slogan in SLOGANS.items():
        art.picture(f"images/lobby/banner_{name}.png", BANNER_WIDTH, TILE_HEIGHT, banner(GAMES[name], slogan))
        art.picture(f"images/lobby/poster_{name}.png", 248, 256, poster(GAMES[name], slogan))
    small_icons = {f"icon_{short}_small": name for short, name in SMALL_ICONS.items()} | {"icon-xeng": "xeng"}
    for frame, name in small_icons.items():
        art.frame("select_room", f"{frame}.png", SMALL_ICON_SIZE, SMALL_ICON_SIZE, icon(GAMES[name], SMALL_ICON_SIZE))
    for frame, (colour, scene) in MINI_GAMES.items():
        # The launcher floats over every table, where it joins a call of the shared sheet.
        sheet = "ui" if frame == LAUNCHER else "mini_games"
        art.frame(sheet, f"{frame}.png", MINI_GAME_SIZE, MINI_GAME_SIZE, mini_game_button(colour, scene))
    art.picture("images/lobby/jackpot_drum.png", 220, 220, jackpot_drum())
    art.picture("images/lobby/launcher_ring.png", 380, 380, launcher_ring())
