"""The cabinets of the slot chooser, and the lights that run around the chosen one."""

from shared import props
from shared.palette import BROWN, EGGSHELL, GOLD_LIGHT, NIGHT
from shared.shapes import SERIF, at, circle, outlined_text, path, rect, star, text

WIDTH, HEIGHT = 400, 436
CHASE_SECONDS, CHASE_GROUPS = 0.9, 3

# Around the origin, clockwise from the bottom left.
LAMPS = ([(-156, y) for y in range(110, -131, -30)] + [(-153, -160), (-135, -186)] + [(x, -198) for x in range(-105, 106, 30)]
         + [(135, -186), (153, -160)] + [(156, y) for y in range(-130, 111, 30)])

MACHINES = {
    "free": ("Chơi thử", "jade", (props.cherries(), props.bell(), props.melon())),
    "mega": ("Hũ Đại", "red", (props.seven(),) * 3),
    "super": ("Hũ Trung", "plum", (props.bell(),) * 3),
    "big": ("Hũ Tiểu", "indigo", (props.cherries(),) * 3),
}


def lever():
    return rect(168, 14, 16, 56, 6, "gold", BROWN, 1.5) + path("M180 36L186-34", stroke="silver", line=7) + circle(186, -42, 12, "ruby", BROWN, 1.5)


def reels(symbols):
    windows = "".join(rect(x - 41, -22, 82, 124, 10, "face", BROWN, 2) + at(x, 40, symbol, scale=0.78) for x, symbol in zip((-88, 0, 88), symbols))
    pay_line = path("M-140 32l12 8l-12 8ZM140 32l-12 8l12 8Z", "ruby", BROWN, 1)
    return rect(-138, -31, 276, 142, 16, "gold", BROWN, 2) + windows + pay_line


def cabinet(title, colour, symbols):
    body = path("M-170 196V-150Q-170-212-108-212H108Q170-212 170-150V196Q170 214 152 214H-152Q-170 214-170 196Z", colour, "gold", 4)
    lamps = "".join(circle(x, y, 5, "gold", BROWN, 1) for x, y in LAMPS)
    sign = circle(0, -150, 60, "glow", opacity=0.35) + outlined_text(title, 0, -130, 44, "bright-gold", NIGHT, 5, SERIF)
    display = rect(-138, -106, 276, 60, 14, NIGHT, "gold", 2)
    button = rect(-130, 134, 260, 56, 28, "gold", GOLD_LIGHT, 1.5)
    return lever() + body + lamps + sign + display + reels(symbols) + button


def chase(group):
    """Each group of lamps flares in its turn."""
    step = CHASE_SECONDS / CHASE_GROUPS
    return [[round(step * turn, 3), 255 if turn % CHASE_GROUPS == group else 0] for turn in range(CHASE_GROUPS + 1)]


def lights():
    names = [f"lamp{number}" for number in range(len(LAMPS))]
    return {
        "bones": [{"name": name, "x": x, "y": -y} for name, (x, y) in zip(names, LAMPS)],
        "slots": [{"name": name, "bone": name, "picture": "flare.png"} for name in names],
        "animations": {"effect_slot": {"slots": {name: {"opacity": chase(number % CHASE_GROUPS)} for number, name in enumerate(names)}}},
    }


def draw(art):
    for name, machine in MACHINES.items():
        # The free machine has no jackpot to show.
        notice = text("Không mất xu", 0, -67, 26, EGGSHELL, font_weight=700) if name == "free" else ""
        art.picture(f"images/slot_machine/machine_{name}.png", WIDTH, HEIGHT, at(WIDTH / 2, HEIGHT / 2, cabinet(*machine), notice))
    flare = at(18, 18, circle(0, 0, 18, "glow"), path(star(4, 13, 2.5), GOLD_LIGHT), circle(0, 0, 5, "#ffffff"))
    art.skeleton("images/slot_machine/effect_slot/effect_slot", lights(), {"flare.png": (36, 36, flare)})
