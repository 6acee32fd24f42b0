"""The deck, and what is drawn on and around a card."""

from shared import cards
from shared.palette import BROWN, GOLD_LIGHT, NIGHT
from shared.shapes import at, circle, path, rect, star


def draw(art):
    shadow = rect(1.5, 2, 109, 145, 10, "#000", opacity=0.45, filter="url(#blur1)")
    names = [rank + suit for suit in cards.SUITS for rank in cards.RANKS] + [cards.BACK]
    for number, name in enumerate(names):
        art.frame("cards", f"card_{number}.png", 112, 148, shadow + at(56, 73.5, cards.card(name)))

    art.frame("cards", "card_veil.png", 112, 148, rect(2, 1.5, cards.WIDTH, cards.HEIGHT, cards.RADIUS, "#fff"))
    halo = rect(6, 6, 110, 146, 10, stroke="#ffd257", line=5, filter="url(#blur2)")
    art.frame("cards", "card_stroke.png", 122, 158, halo + rect(6.5, 6, 109, 145, 10, stroke="#ffc933", line=3.5))
    art.frame("cards", "card_mark.png", 30, 30, at(15, 15, circle(0, 0, 13.5, "jade", "gold", 2), path(star(5, 9, 4), GOLD_LIGHT)))
    art.frame("cards", "card_arrow.png", 44, 44, path("M14 3H30V19H40L22 41L4 19H14Z", "bright-gold", BROWN, 2))
    art.frame("cards", "card_count.png", 40, 40, circle(20, 20, 18.5, NIGHT, "gold", 2.5))
