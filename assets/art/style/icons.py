"""Gold line icons, "icon_NAME.png". Each is one outline on a grid that runs from -12 to 12."""

import math

from shared.palette import GOLD_LINE
from shared.shapes import at, path, star

SIZE = 40


def ring(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0"


def box(x, y, w, h, r=2):
    return (f"M{x + r} {y}h{w - 2 * r}q{r} 0 {r} {r}v{h - 2 * r}q0 {r} {-r} {r}"
            f"h{2 * r - w}q{-r} 0 {-r} {-r}v{2 * r - h}q0 {-r} {r} {-r}Z")


def dot(x, y):
    return ring(x, y, 0.4)


def gear():
    tooth = ((-19, 8.2), (-11, 11.2), (11, 11.2), (19, 8.2))
    corners = ((math.radians(60 * i + angle), r) for i in range(6) for angle, r in tooth)
    return "M" + "L".join(f"{r * math.sin(a):.2f} {r * math.cos(a):.2f}" for a, r in corners) + "Z" + ring(0, 0, 3.4)


PERSON = ring(-3, -5, 4.5) + "M-11 10Q-11 3-3 3Q5 3 5 10"
LOCK_BODY = box(-8.5, -2, 17, 13) + "M0 3V6"
SPEAKER = "M-11-3.5H-7L-1-9V9L-7 3.5H-11Z"
EYE = "M-12 0Q-7-7.5 0-7.5T12 0Q7 7.5 0 7.5T-12 0Z" + ring(0, 0, 3)

ICONS = {
    "back": "M10 0H-10M-2-8L-10 0L-2 8",
    "bell": "M-10 6H10Q7 3 7-3A7 7 0 0 0-7-3Q-7 3-10 6ZM-2.5 10Q0 12 2.5 10",
    "bolt": "M2-11L-8 2H-1L-2 11L8-2H1Z",
    "calendar": box(-10, -8, 20, 18) + "M-10-2H10M-5-11V-6M5-11V-6",
    "cards": box(-3, -10, 14, 20) + "M-6-8L-12-6L-7.5 9.5M4-3.5L6.5 0L4 3.5L1.5 0Z",
    "chat": "M-8-9H8Q11-9 11-6V3Q11 6 8 6H0L-6 11V6H-8Q-11 6-11 3V-6Q-11-9-8-9Z" + dot(-5, -1.5) + dot(0, -1.5) + dot(5, -1.5),
    "check": "M-9 1L-3 7L9-7",
    "chevron_down": "M-8-4L0 4L8-4",
    "chevron_left": "M3-8L-5 0L3 8",
    "chevron_right": "M-3-8L5 0L-3 8",
    "chevron_up": "M-8 4L0-4L8 4",
    "clock": ring(0, 0, 10.5) + "M0-6V0L4 3",
    "close": "M-8-8L8 8M8-8L-8 8",
    "crown": "M-8.5 5L-11-6L-5-2L0-10L5-2L11-6L8.5 5ZM-8.5 9.5H8.5",
    "cup": "M-6-10H6V-3A6 6 0 0 1-6-3ZM-6-7H-11Q-11 0-5 0M6-7H11Q11 0 5 0M0 3V10M-6 10H6",
    "dice": box(-10, -10, 20, 20, 4) + dot(-4.5, -4.5) + dot(4.5, -4.5) + dot(0, 0) + dot(-4.5, 4.5) + dot(4.5, 4.5),
    "edit": "M-10 10L-9 4L5-10L10-5L-4 9ZM2-7L7-2",
    "eye": EYE,
    "filter": "M-10-9H10L2.5 0V8L-2.5 11V0Z",
    "friends": PERSON + "M5-9A4.5 4.5 0 0 1 5-1M8 3.5Q12 5 12 10",
    "gift": box(-11, -5, 22, 5, 1) + "M-9 0V11H9V0M0-5V11M0-5C-9-5-7-11-4-11Q-1-11 0-5C9-5 7-11 4-11Q1-11 0-5",
    "globe": ring(0, 0, 10.5) + "M-10.5 0H10.5M0-10.5Q9 0 0 10.5Q-9 0 0-10.5",
    "help": "M-6-4.5A6 6 0 1 1 3 .7Q0 2.4 0 5" + dot(0, 10.4),
    "history": "M-10-2A10 10 0 1 1-8.5 5.5M-11-8L-10-2L-4-3.5M1-4V1L5 3",
    "home": "M-11-1L0-11L11-1M-8-3V10H-3V3H3V10H8V-3",
    "info": ring(0, 0, 10.5) + "M0-.5V5.5" + dot(0, -5),
    "invite": PERSON + "M8.5-5V3M4.5-1H12.5",
    "key": ring(-5, 5, 5.5) + "M-1 1L10-10M7-7L11-3M3-3L6 0",
    "leave": "M1 11V-7L9-10V8ZM9-10H-2M-4 1H-12M-8.5-3L-12 1L-8.5 5" + dot(4, 1),
    "link": "M-4 4L4-4M-1.5-6.5L1-9A5.6 5.6 0 0 1 9-1L6.5 1.5M1.5 6.5L-1 9A5.6 5.6 0 0 1-9 1L-6.5-1.5",
    "list": "M-4-7H10M-4 0H10M-4 7H10" + dot(-9.5, -7) + dot(-9.5, 0) + dot(-9.5, 7),
    "lock": LOCK_BODY + "M-5-2V-6A5 5 0 0 1 5-6V-2",
    "log_out": "M0-10H-8Q-10-10-10-8V8Q-10 10-8 10H0M-2 0H11M6-5L11 0L6 5",
    "mail": box(-11, -8, 22, 16) + "M-10-6L0 2L10-6",
    "megaphone": "M-11-4H-5L7-10V9L-5 3H-11ZM-7 3L-5 11H-2L-3 4M11-3V2",
    "menu": "M-10-7H10M-10 0H10M-10 7H10",
    "minus": "M-9 0H9",
    "phone": box(-7, -11, 14, 22, 3) + "M-2 7H2",
    "play": "M-6-10L10 0L-6 10Z",
    "plus": "M-9 0H9M0-9V9",
    "power": "M0-11V0M-6-7A9.6 9.6 0 1 0 6-7",
    "reload": "M9-3A9.5 9.5 0 1 0 8.2 4.8M10-10V-3H3",
    "search": ring(-2, -2, 8) + "M4 4L10 10",
    "send": "M11-11L-11-2L-2 2L2 11ZM11-11L-2 2",
    "settings": gear(),
    "shield": "M0-11L9-7.5V0Q9 8 0 11.5Q-9 8-9 0V-7.5ZM-4 0L-1 3L4-3",
    "signal": "M-9 10V6M-3 10V1M3 10V-4M9 10V-10",
    "sort": "M-5 10V-10M-10-5L-5-10L0-5M5-10V10M0 5L5 10L10 5",
    "sound": SPEAKER + "M3.5-4Q6.5 0 3.5 4M7.5-8Q14 0 7.5 8",
    "sound_off": SPEAKER + "M4-3.5L11 3.5M11-3.5L4 3.5",
    "stand_up": ring(-4, -8, 3) + "M-4-2V4L-8 11M-4 4L0 11M-10 1L-4-2L2 1M8 7V-8M4.5-4.5L8-8L11.5-4.5",
    "star": star(5, 11.5, 5.4),
    "store": "M-11-3L-8.5-10H8.5L11-3A3.66 3.4 0 0 1 3.66-3A3.66 3.4 0 0 1-3.66-3A3.66 3.4 0 0 1-11-3ZM-9 1V10H9V1M-2.5 10V5H2.5V10",
    "trash": "M-10-6H10M-4-6V-10H4V-6M-7.5-6L-6.5 11H6.5L7.5-6M-2.2-1V6M2.2-1V6",
    "unlock": LOCK_BODY + "M-5-2V-6.5A5 5 0 0 1 4.6-8.4",
    "user": ring(0, -5.5, 5) + "M-9 11Q-9 3.5 0 3.5T9 11",
    "wallet": box(-11, -8, 22, 17, 3) + "M11-2.5H5A3 3 0 0 0 5 3.5H11",
    "warning": "M0-10L11.5 10H-11.5ZM0-2.5V2.5" + dot(0, 6.4),
    "wifi": "M-11.5-4Q0-14 11.5-4M-7.5.5Q0-6 7.5.5M-3.6 4.8Q0 1.8 3.6 4.8" + dot(0, 9),
}


def draw(art):
    for name, outline in ICONS.items():
        icon = at(SIZE / 2, SIZE / 2, path(outline, stroke=GOLD_LINE, line=2.1), scale=1.25)
        art.frame("ui", f"icon_{name}.png", SIZE, SIZE, icon)
