"""The five-reel machine: twelve symbols, the reel frame, the line buttons and frames, the buttons, the win
titles, the bonus boxes and the jackpot's burst."""

from shared import props
from shared.money import chip, coin
from shared.palette import BROWN, EGGSHELL, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, INK, NIGHT, RED
from shared.shapes import SERIF, around, at, circle, outlined_text, path, rect, star, text

PILL = (68, 60)
SYMBOL = (120, 100)
LINE_BUTTON = (34, 26)
# The colour of each payline, as the machine draws it.
LINE_COLOURS = ["#ffff00", "#3dfeb9", "#ff3e82", "#4dffb6", "#fd2e2d", "#70d2ff", "#ac7fff", "#84ff00", "#d6fd82", "#ff8e8e",
                "#fffe8e", "#8e8eff", "#ffce8e", "#ffe6c6", "#fce733", "#fa4af4", "#00dc5d", "#fd7001", "#0060ff", "#b400fe"]


def _pill(fill, edge, sheen, pressed=False):
    """A rounded plate; pressed, it sits lower and darker."""
    width, height = PILL
    drop = 3 if pressed else 0
    return (rect(1, 4, width - 2, height - 5, 27, "#000", opacity=0.45)
            + rect(1, 1 + drop, width - 2, height - 6, 27, fill, edge, 1.5)
            + rect(4, 4 + drop, width - 8, height - 12, 24, stroke="sheen", line=1.5, opacity=sheen)
            + (rect(1, 1 + drop, width - 2, height - 6, 27, "#000", opacity=0.3) if pressed else ""))


def _word(words, fill, size=34):
    return outlined_text(words, 0, size * 0.36, size, fill, NIGHT, 5, SERIF)


def _badge(words, fill, ring):
    return circle(0, 0, 46, fill, ring, 4) + circle(0, 0, 38, stroke=GOLD_LIGHT, line=1.5, opacity=0.6) + _word(words, "bright-gold", 24)


def symbols():
    """Symbol 0 is the jackpot's seven; 9 is the wild, 10 the free spins, 11 the bonus."""
    return [
        props.seven(),
        props.bell(),
        props.cherries(),
        props.melon(),
        props.gourd(),
        props.fish(),
        props.crab(),
        at(0, 0, props.die(5), scale=0.8),
        at(0, 0, coin(), scale=0.9),
        at(0, 0, path(star(5, 50, 22), "bright-gold", BROWN, 3), _word("WILD", RED, 26)),
        _badge("FREE", "#1b6f8a", GOLD_LINE),
        at(0, 6, props.treasure_jar(), scale=0.85) + at(0, 30, _word("BONUS", "bright-gold", 22)),
    ]


def line_button(number, look):
    width, height = LINE_BUTTON
    colour = LINE_COLOURS[number - 1]
    fill, ink = {"rest": (NIGHT, colour), "down": (colour, INK), "win": (colour, INK)}[look]
    glow = rect(0, 0, width, height, 9, "glow", opacity=0.9) if look == "win" else ""
    return (glow + rect(2, 2, width - 4, height - 4, 8, fill, colour, 2)
            + text(str(number), width / 2, height / 2 + 6, 17, ink, font_weight=800))


def frame(art):
    """The cabinet around the reels: 780 by 390, the window of 650 by 330 in its middle, the line buttons at its sides."""
    width, height = 780, 390
    bolts = "".join(circle(x, y, 4, "gold", BROWN, 1) for x in range(40, width - 30, 62) for y in (12, height - 12))
    body = (rect(4, 8, width - 8, height - 8, 26, "#000", opacity=0.5) + rect(2, 2, width - 4, height - 6, 26, "red", "gold", 4)
            + rect(20, 26, width - 40, height - 50, 12, NIGHT, GOLD_DARK, 3) + bolts)
    art.picture("images/slot/frame.png", width, height, body)
    # Each reel is a strip of eggshell, shaded at its ends like a drum. The picture of the reels is cut from the
    # cabinet with them in its window, with a rim of the cabinet around the window: opaque, it hides the cabinet
    # and all under it wherever the reels run.
    reels = "".join(rect(1 + 130 * reel, 2, 118, 326, 10, "face") for reel in range(5)) + (
        rect(0, 0, 650, 40, 0, "#000", opacity=0.18) + rect(0, 290, 650, 40, 0, "#000", opacity=0.18))
    rim = 3
    art.picture("images/slot/reels.png", width, height, body + at(65, 30, reels),
                part=(65 - rim, 30 - rim, 650 + 2 * rim, 330 + 2 * rim))
    # The glow around the cabinet's edge, which blinks while the reels run, lies within 26 of the edge.
    art.edge_frames("slot", "board_light", width, height, 26,
                    rect(6, 6, 768, 378, 26, stroke=GOLD_LIGHT, line=8, opacity=0.9, filter="url(#blur4)"))
    rays = around(16, path("M0 0L-30-250L30-250Z", "bright-gold", opacity=0.35))
    art.picture("images/slot/light.png", 500, 500, at(250, 250, rays, circle(0, 0, 120, "glow", opacity=0.7)))


def win_titles(art):
    for name, words, fill in (("text_win", "THẮNG", "bright-gold"), ("text_bigwin", "THẮNG LỚN", "bright-gold"),
                              ("text_superwin", "SIÊU THẮNG", "#ffd9c4"), ("text_megawin", "THẮNG KHỦNG", "#fff2a8")):
        art.picture(f"images/slot/{name}.png", 520, 110, at(260, 55, _word(words, fill, 64)))
    art.picture("images/slot/text_freespins.png", 600, 90, at(300, 45, _word("QUAY MIỄN PHÍ", "bright-gold", 46)))
    art.picture("images/slot/text_nohu.png", 460, 120, at(230, 60, _word("NỔ HŨ", "bright-gold", 92)))


def burst(art):
    """The jackpot's effect: a ring of rays, a big star, and small stars and sparkles round it."""
    art.frame("slot", "basao.png", 300, 300, at(150, 150, around(12, path("M0-40L-12-140L12-140Z", "bright-gold", opacity=0.8)),
                                                    circle(0, 0, 60, "glow")))
    art.frame("slot", "bigstar.png", 160, 160, at(80, 80, path(star(5, 76, 32), "bright-gold", GOLD_DARK, 3)))
    art.frame("slot", "sao.png", 48, 48, at(24, 24, path(star(4, 22, 5), "#fff"), circle(0, 0, 8, "glow")))
    art.frame("slot", "small.png", 28, 28, at(14, 14, circle(0, 0, 12, "glow"), circle(0, 0, 4, "#fff")))


def boxes(art):
    closed = (rect(8, 30, 84, 58, 8, "red", "gold", 3) + rect(4, 14, 92, 24, 8, "ruby", "gold", 3)
              + rect(44, 14, 12, 74, 0, "gold") + circle(50, 48, 8, "bright-gold", BROWN, 2))
    opened = (rect(8, 30, 84, 58, 8, "red", "gold", 3) + ellipse_heap() + path("M4 30L14 2H86L96 30Z", "ruby", "gold", 3))
    art.frame("slot", "box.png", 100, 90, closed)
    art.frame("slot", "box_open.png", 100, 90, opened)
    art.frame("slot", "khung.png", 120, 110, rect(4, 4, 112, 102, 16, stroke=GOLD_LIGHT, line=5, filter="url(#blur2)")
              + rect(6, 6, 108, 98, 14, stroke="gold", line=2))
    art.frame("slot", "key.png", 26, 40, circle(13, 10, 8, stroke="gold", line=4) + rect(11, 17, 4, 20, 1, "gold")
              + rect(15, 28, 7, 3, 0, "gold") + rect(15, 33, 5, 3, 0, "gold"))


def ellipse_heap():
    return "".join(at(x, y, coin(), scale=0.16) for x, y in ((30, 34), (50, 30), (70, 34), (40, 42), (60, 42)))


def draw(art):
    width, height = PILL
    for name, fill, edge, sheen in (("gold", "gold", GOLD_LIGHT, 1), ("red", "red", GOLD_LINE, 0.6),
                                    ("dark", "panel", GOLD_LINE, 0.3)):
        art.frame("slot", f"button_{name}.png", width, height, _pill(fill, edge, sheen))
        art.frame("slot", f"button_{name}_down.png", width, height, _pill(fill, edge, sheen, pressed=True))
    art.frame("slot", "round.png", 60, 60, circle(30, 31, 28, "#000", opacity=0.4) + circle(30, 29, 27, "panel", GOLD_LINE, 2))
    art.frame("slot", "round_down.png", 60, 60, circle(30, 31, 27, "red", "gold", 2))
    art.frame("slot", "shade.png", 8, 8, rect(0, 0, 8, 8, 0, NIGHT, opacity=0.8))
    art.frame("slot", "coin.png", 32, 32, at(16, 16, coin(), scale=0.3))
    art.frame("slot", "chip.png", 32, 32, at(16, 16, chip(), scale=0.3))
    for index, symbol in enumerate(symbols()):
        art.frame("slot", f"sym_{index}.png", *SYMBOL, at(SYMBOL[0] / 2, SYMBOL[1] / 2, symbol, scale=0.86))
    for number in range(1, 21):
        for look in ("rest", "down", "win"):
            suffix = "" if look == "rest" else f"_{look}"
            art.frame("slot", f"line_{number}{suffix}.png", *LINE_BUTTON, line_button(number, look))
        art.frame("slot", f"bound_{number}.png", 124, 106, rect(3, 3, 118, 100, 12, stroke=LINE_COLOURS[number - 1], line=5))
    frame(art)
    win_titles(art)
    burst(art)
    boxes(art)
