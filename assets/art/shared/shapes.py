"""Small builders of SVG markup. Keyword arguments become attributes: stroke_width=2 is stroke-width="2"."""

import math
from functools import lru_cache
from html import escape

from PIL import ImageFont

SANS, SERIF = "Inter", "Noto Serif"
FONT_FILES = {
    SANS: "/usr/share/fonts/opentype/inter/Inter-ExtraBold.otf",
    SERIF: "/usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf",
}
MEASURING_SIZE = 200


def tag(name, content="", **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{listed}>{content}</{name}>"


def paint(name):
    """A shared gradient by its name; a colour stays as it is."""
    return name if name[0] == "#" or name == "none" else f"url(#{name})"


def shape(name, fill, stroke, line, content="", **attributes):
    if stroke:
        attributes = dict(stroke=paint(stroke), stroke_width=line, stroke_linejoin="round", stroke_linecap="round") | attributes
    return tag(name, content, fill=paint(fill), **attributes)


def rect(x, y, width, height, radius=0, fill="none", stroke=None, line=1, **attributes):
    return shape("rect", fill, stroke, line, x=x, y=y, width=width, height=height, rx=radius, **attributes)


def circle(x, y, radius, fill="none", stroke=None, line=1, **attributes):
    return shape("circle", fill, stroke, line, cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, across, down, fill="none", stroke=None, line=1, **attributes):
    return shape("ellipse", fill, stroke, line, cx=x, cy=y, rx=across, ry=down, **attributes)


def path(outline, fill="none", stroke=None, line=1, **attributes):
    return shape("path", fill, stroke, line, d=outline, **attributes)


def text(words, x, y, size, fill, stroke=None, line=1, font=SANS, **attributes):
    """Bold lettering centred on x, with its baseline at y."""
    attributes = dict(font_family=font, font_size=size, font_weight=800, text_anchor="middle") | attributes
    return shape("text", fill, stroke, line, escape(words), x=x, y=y, **attributes)


def outlined_text(words, x, y, size, fill, outline, line, font=SANS):
    """Lettering that reads on anything: an outline, thicker below, lies behind it."""
    behind = "".join(text(words, x, y + drop, size, outline, outline, line, font) for drop in (line * 0.35, 0))
    return behind + text(words, x, y, size, fill, font=font)


@lru_cache
def _measuring_font(font):
    return ImageFont.truetype(FONT_FILES[font], MEASURING_SIZE)


def text_width(words, size, font=SANS):
    return _measuring_font(font).getlength(words) * size / MEASURING_SIZE


def at(x, y, *content, scale=1, turn=0, **attributes):
    """Content drawn around the origin, moved to (x, y)."""
    return tag("g", "".join(content), transform=f"translate({x} {y}) rotate({turn}) scale({scale})", **attributes)


def use(name, x=0, y=0, scale=1, turn=0, **attributes):
    """A shared definition."""
    return at(x, y, tag("use", href=f"#{name}"), scale=scale, turn=turn, **attributes)


def mirrored(content):
    """Content together with its mirror image about x = 0."""
    return content + tag("g", content, transform="scale(-1 1)")


def around(count, content):
    """Content repeated evenly around the origin."""
    return "".join(tag("g", content, transform=f"rotate({360 * i / count:.2f})") for i in range(count))


def star(points, outer, inner):
    """The outline of a star around the origin, with one point up."""
    corners = ((math.pi * i / points, inner if i % 2 else outer) for i in range(2 * points))
    return "M" + "L".join(f"{r * math.sin(a):.2f} {-r * math.cos(a):.2f}" for a, r in corners) + "Z"


def sunburst(size, beams, half_width, colour, opacity, glow):
    """A glow `size` across with `beams` rays from its centre to its edge."""
    half = size / 2
    rays = "".join(path(f"M{half} {half}L{half - half_width} 0H{half + half_width}Z", colour, opacity=opacity,
                        transform=f"rotate({360 * beam / beams:.2f} {half} {half})") for beam in range(beams))
    return circle(half, half, half, "glow", opacity=glow) + rays
