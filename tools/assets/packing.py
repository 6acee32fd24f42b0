"""Lays many small pictures out on few sheets."""

import io
from dataclasses import dataclass

from PIL import Image

from products import AssetError, cached, digest

MAX_WIDTH = 2048
MAX_HEIGHT = 4096
GRID = 4  # Frames start on multiples of this, so that the first mipmap levels do not mix neighbours.
BLEED = GRID // 2  # How far a frame's edge pixels are repeated outwards.
WIDTH_STEP = 64


@dataclass
class Sheet:
    width: int
    height: int
    frames: dict  # name -> (x, y, width, height)


def cell(length):
    """The room that a frame takes along one axis, with the gap to its neighbour."""
    return -(-length // GRID) * GRID + GRID


def fill(sizes, width):
    """Puts as many of `sizes` ({name: (width, height)}) as fit on one sheet, tallest first, each as high up as it can."""
    gaps = [(GRID, GRID, width - GRID, MAX_HEIGHT - GRID)]
    frames = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        across, down = cell(w), cell(h)
        fitting = [gap for gap in gaps if gap[2] >= across and gap[3] >= down]
        if not fitting:
            continue
        x, y, gap_width, gap_height = gap = min(fitting, key=lambda gap: (gap[1], gap[0]))
        gaps.remove(gap)
        gaps += [(x + across, y, gap_width - across, down), (x, y + down, gap_width, gap_height - down)]
        frames[name] = (x, y, w, h)
    return Sheet(max((x + cell(w) for x, _, w, _ in frames.values()), default=0),
                 max((y + cell(h) for _, y, _, h in frames.values()), default=0), frames)


def pack(sizes):
    """The sheets for `sizes`: a single one, of the width that wastes least, unless that would be too large."""
    sheets = []
    while sizes:
        tries = (fill(sizes, width) for width in range(WIDTH_STEP, MAX_WIDTH + 1, WIDTH_STEP))
        best = min(tries, key=lambda s: (-len(s.frames), s.width * s.height, s.height))
        if not best.frames:
            raise AssetError(f"{min(sizes)} is too large for an atlas")
        sheets.append(best)
        sizes = {name: size for name, size in sizes.items() if name not in best.frames}
    return sheets


def paste_with_bleed(target, picture, x, y):
    w, h = picture.size
    target.paste(picture, (x, y))
    for step in range(1, BLEED + 1):
        target.paste(picture.crop((0, 0, 1, h)), (x - step, y))
        target.paste(picture.crop((w - 1, 0, w, h)), (x + w - 1 + step, y))
    for step in range(1, BLEED + 1):
        target.paste(target.crop((x - BLEED, y, x + w + BLEED, y + 1)), (x - BLEED, y - step))
        target.paste(target.crop((x - BLEED, y + h - 1, x + w + BLEED, y + h)), (x - BLEED, y + h - 1 + step))


def compose(sheet, files):
    target = Image.new("RGBA", (sheet.width, sheet.height))
    for name, (x, y, _, _) in sheet.frames.items():
        with Image.open(files[name]) as picture:
            paste_with_bleed(target, picture.convert("RGBA"), x, y)
    encoded = io.BytesIO()
    target.save(encoded, "PNG", compress_level=3)
    return encoded.getvalue()


def size_of(file):
    with Image.open(file) as picture:
        return picture.size


def sheets_of(files):
    """Packs the pictures {name: PNG file}; returns a (sheet, its PNG file) for each sheet."""
    def picture_of(sheet):
        key = digest(BLEED, sheet, *(files[name].name for name in sheet.frames))
        return cached(key + ".png", lambda: compose(sheet, files))

    return [(sheet, picture_of(sheet)) for sheet in pack({name: size_of(file) for name, file in files.items()})]
