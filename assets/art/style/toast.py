"""The toast's plate: light, so that it stands out on lacquer and on felt alike."""

from shared.shapes import rect


def draw(art):
    shadow = rect(6, 8, 52, 52, 18, "#000", opacity=0.55, filter="url(#blur2)")
    art.frame("ui", "toast.png", 64, 64, shadow + rect(6, 5, 52, 52, 18, "#f8f1e3", "gold", 2))
