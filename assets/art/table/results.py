"""What is shown when a match ends: an emblem above a lettered ribbon. Tables show these at one and a half times their size."""

from shared import emblems
from shared.cards import fan
from shared.money import coin
from shared.palette import BROWN, NIGHT
from shared.shapes import SERIF, around, at, circle, ellipse, outlined_text, path, star, tag, text_width

WIDTH, HEIGHT = 200, 116
BIG, MEDIUM, SMALL = 1, 0.72, 0.52
# Empty room under a picture that is laid on a seat: it lifts the ribbon off the player's name.
FOOT = 33
LETTERING_SIZE, LETTERING_WIDTH = 26, 154

# The ribbon's fill and edge, and the lettering's fill.
WON = ("red", "gold", "#ffeeb5")
PLACED = ("indigo", "silver", "#ffffff")
EVEN = ("jade", "gold", "#fff3cf")
LOST = ("slate", "silver", "#ffffff")


def honoured(emblem, metal="gold"):
    return at(0, 4, emblems.laurel(metal), scale=0.95) + emblem


def hand(names, spread, step):
    return at(0, 0, fan(names, spread, step), scale=0.66)


# Words, colours, emblem, and the frames that show them. "cung_mau_small" is the larger of its pair at some tables and
# the smaller at others, as are the frames without a pair, so these take a size between the two.
RESULTS = (
    ("THẮNG", WON, honoured(emblems.cup()), {"thang": BIG, "thang_small": SMALL}),
    ("THUA", LOST, emblems.broken(coin()), {"thua": BIG, "thua_small": SMALL}),
    ("HÒA", EVEN, emblems.scales(), {"hoa": MEDIUM, "hoa_small": SMALL}),
    ("CÓNG", PLACED, emblems.snowflake(), {"thuacong_big": BIG, "thuacong_small": SMALL}),
    ("THUA TRẮNG", LOST, emblems.white_flag(), {"thuatrang_big": BIG, "thuatrang_small": SMALL}),
    ("ĐỀN LÀNG", LOST, emblems.spilled_purse(), {"den_lang_big": BIG, "den_lang_small": SMALL}),
    ("NHẤT", WON, honoured(emblems.medal("bright-gold", "#7a4a0c", 1)), {"first": BIG, "first_small": SMALL}),
    ("NHÌ", PLACED, honoured(emblems.medal("silver", "#3f4857", 2), "silver"), {"second": BIG, "second_small": SMALL}),
    ("BA", EVEN, emblems.medal("bronze", "#5a2c0e", 3), {"third": BIG, "third_small": SMALL}),
    ("BÉT", LOST, emblems.falling_arrow(), {"lowest": BIG, "lowest_small": SMALL}),
    ("CHIA LẠI BÀI", EVEN, at(0, 0, fan("back back back"), scale=0.36) + emblems.turning_arrows(), {"chialaibai": BIG}),
    ("THẮNG SÂM", WON, honoured(emblems.crown()), {"thang_sam": BIG, "thang_sam_small": SMALL}),
    ("THUA SÂM", LOST, at(0, 0, emblems.broken(emblems.crown())), {"thuasam": BIG, "thuasam_smallandroid": SMALL}),
    ("PHẠT SÂM", LOST, emblems.gavel(), {"phat_sam": BIG, "phat_sam_small": SMALL}),
    ("SẢNH RỒNG", WON, hand("3h 4s 5d 6c 7h 8s 9d 10c", 4, 34), {"sanhrong_big": BIG, "sanh_rong_small": SMALL}),
    ("TỨ QUÝ", WON, hand("2s 2c 2d 2h", 10, 42), {"tuquy_big": BIG, "tuquy_small": SMALL}),
    ("3 ĐÔI THÔNG", WON, hand("3s 3h 4c 4d 5s 5h", 6, 37), {"3doithong_big": BIG, "3doithong_small": SMALL}),
    ("5 ĐÔI THÔNG", WON, hand("5s 5h 6c 6d 7s 7h 8c 8d", 4, 34), {"5doithong_big": BIG, "5doithong_small": SMALL}),
    ("6 ĐÔI", WON, hand("4s 4h 7c 7d 9s 9h Kc Kd", 4, 34), {"6_doi": BIG, "6_doi_small": SMALL}),
    ("5 ĐÔI", WON, hand("5s 5h 8c 8d Qs Qh", 6, 37), {"5doi": MEDIUM}),
    ("3 SÁM CÔ", WON, hand("6s 6d 6h 9s 9c 9h", 6, 37), {"3sam": MEDIUM}),
    ("CÙNG MÀU", WON, hand("4h 6d 9h Jd Ah", 8, 40), {"cung_mau": MEDIUM, "cung_mau_small": MEDIUM}),
    ("ĐỒNG HOA", WON, hand("3h 5h 8h Qh Ah", 8, 40), {"donghoa": BIG, "donghoa_smallandroid": SMALL}),
    ("MÓM", LOST, at(0, 0, fan("back back back"), scale=0.36) + emblems.falling_arrow(), {"mom": BIG}),
    ("Ù", WON, honoured(emblems.crown()), {"u_small": SMALL}),
    ("Ù KHAN", WON, honoured(hand("3s 7h 10d Kc", 10, 42)), {"u_khan_small": SMALL}),
    ("Ù TRÒN", WON, honoured(hand("7h 7s 7d 8c 9c 10c", 6, 37)), {"u_tron_small": SMALL}),
)


def banner(words, colours):
    fill, edge, letters = colours
    size = min(LETTERING_SIZE, LETTERING_SIZE * LETTERING_WIDTH / text_width(words, LETTERING_SIZE, SERIF))
    return emblems.ribbon(fill, edge) + outlined_text(words, 0, size * 0.36 - 1, size, letters, NIGHT, 3, SERIF)


def result(words, colours, emblem):
    return at(WIDTH / 2, 42, emblem, scale=0.76) + at(WIDTH / 2, 92, banner(words, colours))


def rays():
    fading = tag("radialGradient", tag("stop", offset=0.2, stop_color="#ffe9a8", stop_opacity=0.85)
                 + tag("stop", offset=1, stop_color="#f6cd62", stop_opacity=0), id="ray", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=100)
    sparks = around(7, at(24, -72, path(star(4, 5, 1.2), "#fff8dc")))
    return fading + at(100, 100, circle(0, 0, 100, "shade", opacity=0.6), around(18, path("M0 0L-9-100H9Z", "ray")), circle(0, 0, 78, "glow"), sparks)


def level_up():
    """The level's number is laid over the middle of the star."""
    badge = path(star(12, 38, 30), "gold", BROWN) + circle(0, 0, 26, "red", "bright-gold", 2)
    return at(60, 50, circle(0, 0, 50, "glow"), badge, at(0, 36, banner("LÊN CẤP", WON), scale=0.56))


def draw(art):
    art.keep_loose("effects")
    for words, colours, emblem, frames in RESULTS:
        for name, scale in frames.items():
            body = at(0, 0, result(words, colours, emblem), scale=scale)
            art.frame("effects", f"{name}.png", round(WIDTH * scale), round(HEIGHT * scale) + (0 if scale == BIG else FOOT), body)
    art.frame("effects", "light_back.png", 200, 200, rays())
    art.frame("effects", "dark_back.png", 260, 150, ellipse(130, 75, 130, 75, "shade"))
    art.frame("ui", "level_up.png", 120, 100, level_up())
