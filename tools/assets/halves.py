"""Half-size twins of the large pictures, which a small window decodes in a quarter of the time."""

import io
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from packing import size_of
from products import cached, digest

SUFFIX = ".half"
LEAST_PIXELS = 100_000  # The engine draws a smaller picture from its full size.


def halved(file):
    """The picture's first mipmap level."""
    with Image.open(file) as picture:
        even = picture.convert("RGBA").crop((0, 0, picture.width & ~1, picture.height & ~1))
    encoded = io.BytesIO()
    even.convert("RGBa").reduce(2).convert("RGBA").save(encoded, "PNG", compress_level=3)
    return encoded.getvalue()


def is_large(file):
    width, height = size_of(file)
    return width * height >= LEAST_PIXELS and min(width, height) > 1


def twins_of(files):
    """{path in the data folder: file} for each large picture among `files`."""
    def twin(file):
        return cached(digest(SUFFIX, file.name) + ".png", lambda: halved(file))

    large = {name + SUFFIX: file for name, file in files.items() if name.endswith(".png") and is_large(file)}
    with ThreadPoolExecutor() as pool:
        return dict(zip(large, pool.map(twin, large.values())))
