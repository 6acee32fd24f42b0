"""Mini poker: the spinning cards, the level buttons, the hands' names, the lever, the lights and the jackpot."""

from shared import cards
from shared.palette import BROWN, EGGSHELL, GOLD_DARK, GOLD_LIGHT, GOLD_LINE, INK, NIGHT, RED
from shared.shapes import SERIF, at, circle, outlined_text, path, rect, star, sunburst, tag, text

CARD_W, CARD_H = 112, 148
NAME_W, NAME_H = 420, 72
HANDS = {
    "pairj": "Pair J+",
    "twopair": "Two Pair",
    "three": "Three of a kind",
    "straight": "Straight",
    "flush": "Flush",
    "fullhouse": "Full house",
    "four": "Four of a kind",
    "straightflush": "Straight flush",
    "royalflush": "Royal flush",
}
SPIN_FACES = ("Ah", "Ks", "Qd", "Jc", "10h")


def spinning(step):
    """A card rushing past in the reel's window: faces smeared into streaks, each frame a fifth further on."""
    offset = step * CARD_H / 5
    streaks = "".join(
        at(CARD_W / 2, (offset + row * CARD_H / 5) % (CARD_H + 40) - 20,
           rect(-44, -9, 88, 18, 6, RED if row % 2 else INK, opacity=0.22))
        for row in range(6))
    blur = at(CARD_W / 2, CARD_H / 2 + (step - 2) * 12, cards.card(SPIN_FACES[step]), scale=0.96, opacity=0.35, filter="url(#blur4)")
    face = rect(2, 2, CARD_W - 4, CARD_H - 4, 9, "face", "#b5a483", 1)
    return face + tag("g", blur + streaks) + rect(2, 2, CARD_W - 4, CARD_H - 4, 9, "#ffffff", opacity=0.18)


def level_button(chosen):
    fill, edge = ("gold", GOLD_LIGHT) if chosen else ("#341416", GOLD_DARK)
    return rect(2, 2, 146, 60, 30, fill, edge, 2) + rect(10, 6, 130, 18, 9, "#ffffff", opacity=0.12)


def hand_name(words):
    return (circle(NAME_W / 2, NAME_H / 2, 34, "glow", opacity=0.0)
            + rect(20, 10, NAME_W - 40, NAME_H - 20, 26, NIGHT, GOLD_LINE, 2, opacity=0.92)
            + outlined_text(words, NAME_W / 2, NAME_H / 2 + 13, 36, "bright-gold", BROWN, 5, SERIF))


def lever():
    """The handle: a red knob on a chrome stick, which the player pulls down."""
    return (path("M24 44V172", stroke="silver", line=10) + path("M24 44V172", stroke="#ffffff", line=2, opacity=0.5)
            + circle(24, 28, 22, "ruby", BROWN, 2) + circle(17, 21, 7, "#ffffff", opacity=0.45))


def lever_socket():
    return rect(4, 4, 52, 92, 18, "#341416", GOLD_DARK, 2.5) + rect(22, 14, 16, 72, 8, NIGHT)


def board_light():
    """The frame of lamps around the reels, which blinks while they run."""
    lamps = "".join(circle(x, y, 5, GOLD_LIGHT) + circle(x, y, 10, "glow", opacity=0.5)
                    for x in range(20, 641, 40) for y in (10, 190))
    sides = "".join(circle(x, y, 5, GOLD_LIGHT) + circle(x, y, 10, "glow", opacity=0.5)
                    for x in (10, 650) for y in range(50, 151, 50))
    return rect(10, 10, 640, 180, 22, stroke=GOLD_LIGHT, line=3, opacity=0.8) + lamps + sides


def glow(size):
    return sunburst(size, 12, 10, "#fff4c8", 0.35, 0.8)


def mode_icon(coins):
    if coins:
        return circle(22, 22, 19, "gold", GOLD_DARK, 2) + text("$", 22, 30, 22, BROWN)
    return circle(22, 22, 19, "#2f6fc4", "#a9cdfb", 2) + circle(22, 22, 11, stroke="#a9cdfb", line=2)


def tutorial():
    """How to play, the first time: pull the lever."""
    hand = at(0, 0, path("M0 0Q-10-30 4-34Q14-34 14-20V-4Q24-10 30 2Q40-4 44 8Q54 6 54 20V44Q54 70 30 74H10Q-6 70-10 50Z",
                         EGGSHELL, INK, 3))
    arrow = path("M0-70V60M-22 38L0 62L22 38", stroke=GOLD_LINE, line=8)
    return at(110, 120, arrow, at(40, -10, hand, scale=0.9))


def jackpot_pictures():
    word = (rect(0, 0, 520, 150, 40, NIGHT, GOLD_LINE, 4) + rect(14, 14, 492, 122, 30, stroke=GOLD_DARK, line=2)
            + outlined_text("NỔ HŨ", 260, 104, 84, "bright-gold", BROWN, 8, SERIF))
    burst = sunburst(600, 18, 30, "#fff1b8", 0.45, 0.55)
    coin = circle(40, 40, 36, "gold", GOLD_DARK, 3) + circle(40, 40, 26, stroke=GOLD_LIGHT, line=2) + text("$", 40, 52, 34, BROWN)
    sparkle = at(30, 30, path(star(4, 28, 6), GOLD_LIGHT), circle(0, 0, 6, "#ffffff"))
    return {"jackpot_word.png": (520, 150, word), "jackpot_burst.png": (600, 600, burst),
            "jackpot_coin.png": (80, 80, coin), "jackpot_sparkle.png": (60, 60, sparkle)}


def jackpot_animation():
    """The word drops in over a turning burst, coins fly out, and all of it settles for a moment."""
    coins = [(-230, 120), (220, 140), (-260, -80), (250, -100), (-120, 200), (130, -190)]
    bones = [{"name": "root"}, {"name": "burst", "parent": "root"}, {"name": "word", "parent": "root"}]
    bones += [{"name": f"coin{i}", "parent": "root"} for i in range(len(coins))]
    bones += [{"name": f"sparkle{i}", "parent": "root", "x": x * 0.8, "y": -y * 0.8} for i, (x, y) in enumerate(coins)]
    slots = [{"name": "burst", "bone": "burst", "picture": "jackpot_burst.png", "additive": True, "opacity": 0}]
    slots += [{"name": f"coin{i}", "bone": f"coin{i}", "picture": "jackpot_coin.png", "opacity": 0} for i in range(len(coins))]
    slots += [{"name": f"sparkle{i}", "bone": f"sparkle{i}", "picture": "jackpot_sparkle.png", "additive": True, "opacity": 0}
              for i in range(len(coins))]
    slots += [{"name": "word", "bone": "word", "picture": "jackpot_word.png", "opacity": 0}]
    animation = {
        "bones": {
            "burst": {"rotation": [[0, 0], [3.2, 160]], "scaleX": [[0, 0.2, "smooth"], [0.5, 1.1], [3.2, 1.2]],
                      "scaleY": [[0, 0.2, "smooth"], [0.5, 1.1], [3.2, 1.2]]},
            "word": {"y": [[0, 260, "smooth"], [0.45, -10, "smooth"], [0.6, 0]],
                     "scaleX": [[0.45, 1.15, "smooth"], [0.7, 1], [2.6, 1, "smooth"], [2.8, 1.08], [3.2, 1]],
                     "scaleY": [[0.45, 0.85, "smooth"], [0.7, 1], [2.6, 1, "smooth"], [2.8, 1.08], [3.2, 1]]},
        },
        "slots": {
            "burst": {"opacity": [[0, 0], [0.4, 230], [2.8, 230], [3.2, 0]]},
            "word": {"opacity": [[0, 0], [0.2, 255]]},
        },
    }
    for i, (x, y) in enumerate(coins):
        start = 0.5 + 0.12 * i
        animation["bones"][f"coin{i}"] = {"x": [[start, 0, "smooth"], [start + 0.9, x]], "y": [[start, 0, "smooth"], [start + 0.9, -y]],
                                          "rotation": [[start, 0], [start + 1.4, 360]]}
        animation["slots"][f"coin{i}"] = {"opacity": [[0, 0], [start, 0], [start + 0.1, 255], [start + 1.5, 255], [start + 1.9, 0]]}
        animation["slots"][f"sparkle{i}"] = {"opacity": [[0, 0], [start + 0.6, 0], [start + 0.8, 255], [start + 1.2, 0]]}
        animation["bones"][f"sparkle{i}"] = {"rotation": [[start + 0.6, 0], [start + 1.2, 90]]}
    return {"bones": bones, "slots": slots, "animations": {"jackpot": animation}}


def draw(art):
    for step in range(5):
        art.frame("minipoker", f"effect_cardspin_0{step + 1}.png", CARD_W, CARD_H, spinning(step))
    art.frame("minipoker", "btn_bet.png", 150, 64, level_button(False))
    art.frame("minipoker", "btn_betchoice.png", 150, 64, level_button(True))
    for key, words in HANDS.items():
        art.frame("minipoker", f"txt_{key}.png", NAME_W, NAME_H, hand_name(words))
    art.frame("minipoker", "poll.png", 48, 180, lever())
    art.frame("minipoker", "poll_socket.png", 60, 100, lever_socket())
    # The lamps lie within 20 of the edge: the strips along it blink without touching the cards.
    art.edge_frames("minipoker", "board_light", 660, 200, 20, board_light())
    art.frame("minipoker", "light.png", 300, 300, glow(300))
    art.frame("minipoker", "mode_coin.png", 44, 44, mode_icon(True))
    art.frame("minipoker", "mode_free.png", 44, 44, mode_icon(False))
    art.frame("minipoker", "tutorial.png", 220, 220, tutorial())
    art.frame("minipoker", "card_glow.png", CARD_W + 16, CARD_H + 16,
              rect(4, 4, CARD_W + 8, CARD_H + 8, 13, stroke=GOLD_LIGHT, line=5) + rect(1, 1, CARD_W + 14, CARD_H + 14, 15, stroke="#fff4c8", line=2, opacity=0.6))
    art.skeleton("animations/Jackpot", jackpot_animation(), jackpot_pictures())
