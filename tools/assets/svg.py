"""SVG documents: completing them with the shared definitions, and rendering them."""

import io
import re
import subprocess
from dataclasses import dataclass

from PIL import Image

from products import AssetError, cached, digest

PIXELS_PER_UNIT = 2
# How a part is written, in the key of its cached file: an opaque one without alpha.
CUT_FORMAT = "opaque as RGB"

REFERENCE = re.compile(r"""(?:url\(|href=["'])#([\w-]+)""")
IDENTIFIER = re.compile(r"""\bid=["']([\w-]+)""")


def document(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


@dataclass(frozen=True)
class Drawing:
    """A self-contained SVG document; `origin` names it in error messages."""

    origin: str
    markup: str

    @staticmethod
    def completed(origin, markup, definitions):
        """Adds those of the shared `definitions` ({id: markup}) that the document needs, directly or not."""
        added = ""
        while missing := set(REFERENCE.findall(markup + added)) - set(IDENTIFIER.findall(markup + added)):
            name = min(missing)
            if name not in definitions:
                raise AssetError(f"{origin} refers to #{name}, which nothing defines")
            added += definitions[name]
        head, end, tail = markup.rpartition("</svg>")
        return Drawing(origin, f"{head}<defs>{added}</defs>{end}{tail}")

    def png(self):
        """The file of the rendered picture."""
        return cached(digest(PIXELS_PER_UNIT, self.markup) + ".png", self._render)

    def _render(self):
        command = ["rsvg-convert", "--zoom", str(PIXELS_PER_UNIT)]
        try:
            result = subprocess.run(command, input=self.markup.encode(), capture_output=True)
        except FileNotFoundError:
            raise AssetError("rsvg-convert is missing: install librsvg2-bin") from None
        if result.returncode != 0:
            raise AssetError(f"{self.origin}: {result.stderr.decode().strip()}")
        return result.stdout


@dataclass(frozen=True)
class Part:
    """A rectangle of a drawing's picture, cut out once it is rendered whole, so that blurs and glows that cross
    its edges come out as they do in the whole picture. `box` is (x, y, width, height) in units."""

    drawing: Drawing
    box: tuple

    @property
    def origin(self):
        return self.drawing.origin

    def png(self):
        return cached(digest(PIXELS_PER_UNIT, self.drawing.markup, *self.box, CUT_FORMAT) + ".png", self._cut)

    def _cut(self):
        x, y, width, height = (round(length * PIXELS_PER_UNIT) for length in self.box)
        with Image.open(self.drawing.png()) as whole:
            cut = whole.convert("RGBA").crop((x, y, x + width, y + height))
        # As rsvg-convert writes an opaque picture: without alpha, by which the engine knows it needs no blending.
        if cut.getextrema()[3][0] == 255:
            cut = cut.convert("RGB")
        encoded = io.BytesIO()
        cut.save(encoded, "PNG")
        return encoded.getvalue()
