"""The surfaces of the shared controls. Most are nine-patches; docs/styles.md lists their caps."""

from shared.palette import BROWN, EGGSHELL, GOLD_LIGHT, GOLD_LINE, NIGHT
from shared.shapes import at, circle, mirrored, path, rect, star, tag

WELL = "#1c090b"


def plate(width, height, radius, fill, edge, line=1.5, **attributes):
    """A rounded rectangle whose edge lies just inside the frame."""
    return rect(line / 2, line / 2, width - line, height - line, radius - line / 2, fill, edge, line, **attributes)


def button(fill, edge, sheen):
    return plate(68, 60, 30, fill, edge) + rect(3, 3, 62, 54, 27, stroke="sheen", line=1.5, opacity=sheen)


def popup():
    corner = path("M-51-26V-37Q-51-51-37-51H-26", stroke=GOLD_LINE, line=1.2) + at(-40, -40, path(star(4, 5, 1.6), GOLD_LINE))
    corners = mirrored(tag("g", corner, transform="scale(1 -1)"))  # Only below: the close button takes a top corner.
    return plate(120, 120, 20, "panel", NIGHT) + plate(120, 120, 20, "none", "gold", 2) + at(60, 60, corners, opacity=0.5)


def flourish():
    """A rule that thins out from a jewel, for below a title."""
    wing = path("M16-1L160 0L16 1Z", GOLD_LINE) + circle(13, 0, 1.8, GOLD_LINE)
    return at(160, 7, mirrored(wing), path("M0-6L7 0L0 6L-7 0Z", "gold"))


def fade():
    """Laid on a solid pill, it lets a running text melt away to the left."""
    stops = tag("stop", offset=0.05, stop_color=WELL) + tag("stop", offset=1, stop_color=WELL, stop_opacity=0)
    return tag("linearGradient", stops, id="melt") + rect(0, 0, 36, 36, 0, "melt")


def draw(art):
    def frame(name, width, height, body):
        art.frame("ui", f"{name}.png", width, height, body)

    frame("button_main", 68, 60, button("gold", GOLD_LIGHT, 1))
    frame("button_second", 68, 60, button("panel", GOLD_LINE, 0.3))
    frame("button_red", 68, 60, button("red", GOLD_LINE, 0.6))
    frame("button_round", 70, 70, circle(35, 35, 33.75, "panel", GOLD_LINE, 1.9, stroke_opacity=0.65))
    frame("popup", 120, 120, popup())
    frame("panel", 64, 64, plate(64, 64, 20, "panel", "gold"))
    frame("pill", 52, 44, rect(0, 0, 52, 44, 22, "#000", opacity=0.42))
    frame("pill_solid", 52, 44, plate(52, 44, 22, WELL, GOLD_LINE, 1, stroke_opacity=0.3))
    frame("pill_fade", 36, 36, fade())
    frame("pill_light", 44, 36, rect(0, 0, 44, 36, 18, EGGSHELL))
    frame("bar", 16, 64, rect(0, 0, 16, 64, 0, "panel") + rect(0, 0, 16, 1.5, 0, GOLD_LINE, opacity=0.8))
    frame("field", 40, 40, plate(40, 40, 14, "#0d0405", GOLD_LINE, stroke_opacity=0.45))
    frame("row", 40, 40, plate(40, 40, 14, "#ffd9c4", GOLD_LINE, 1, fill_opacity=0.07, stroke_opacity=0.16))
    frame("tab", 40, 56, plate(40, 56, 14, "#000", GOLD_LINE, 1, fill_opacity=0.3, stroke_opacity=0.22))
    frame("tab_active", 40, 56, plate(40, 56, 14, "red", "gold", 2))
    frame("check_off", 36, 36, plate(36, 36, 9, "#0d0405", GOLD_LINE, 2, stroke_opacity=0.7))
    frame("check_on", 36, 36, plate(36, 36, 9, "gold", GOLD_LIGHT) + path("M9.5 18.5L15.5 24.5L26.5 11.5", stroke=BROWN, line=4))
    frame("badge", 32, 28, plate(32, 28, 14, "ruby", "#ffd9c4", 1))
    frame("divider", 8, 2, rect(0, 0, 8, 2, 0, GOLD_LINE, opacity=0.25))
    frame("flourish", 320, 14, flourish())
    frame("white", 8, 8, rect(0, 0, 8, 8, 0, "#fff"))
    frame("white_round", 32, 32, rect(0, 0, 32, 32, 12, "#fff"))
    frame("dim", 8, 8, rect(0, 0, 8, 8, 0, "#070203", opacity=0.72))
