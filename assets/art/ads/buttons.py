"""The two buttons of an advertisement."""

from shared.shapes import circle, path

SIZE = 64


def button(fill, mark):
    return circle(32, 32, 30, fill, "gold", 2.5) + path(mark, "none", "#fff", 5, stroke_linecap="round", stroke_linejoin="round")


def draw(art):
    art.picture("crosspromotion/no.png", SIZE, SIZE, button("red", "M22 22L42 42M42 22L22 42"))
    art.picture("crosspromotion/yes.png", SIZE, SIZE, button("jade", "M19 33L28 42L45 23"))
