"""Pictures, atlases and bitmap fonts, from the SVG files and generators under assets/art."""

import json
import plistlib
import posixpath
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import PurePosixPath

import svg
from packing import sheets_of
from products import AssetError, files_under, load_module, stored

SHARED = "shared"
ATLAS_SUFFIX = ".atlas"

renderers = ThreadPoolExecutor()


def render_all(drawings):
    return dict(zip(drawings, renderers.map(lambda drawing: drawing.png(), drawings.values())))


def make_picture(path, drawing):
    return {path: drawing.png()}


def make_atlas(name, drawings):
    sheets = sheets_of(render_all(drawings))
    files = {}
    for number, (sheet, picture) in enumerate(sheets):
        stem = name if len(sheets) == 1 else f"{name}{number}"
        frames = {frame: " ".join(map(str, box)) for frame, box in sheet.frames.items()}
        files[f"graphics/pack/{stem}.png"] = picture
        files[f"graphics/pack/{stem}.plist"] = stored(plistlib.dumps({"texture": f"{stem}.png", "frames": frames}))
    return files


def make_loose_atlas(name, drawings):
    frames = {frame: f"{name}/{frame}" for frame in drawings}
    files = {f"graphics/pack/{frames[frame]}": picture for frame, picture in render_all(drawings).items()}
    return files | {f"graphics/pack/{name}.plist": stored(plistlib.dumps({"frames": frames}))}


def make_skeleton(path, description, drawings):
    [(sheet, picture)] = sheets_of(render_all(drawings))
    frames = {frame: " ".join(map(str, box)) for frame, box in sheet.frames.items()}
    atlas = plistlib.dumps({"texture": f"{posixpath.basename(path)}.png", "frames": frames})
    return {f"graphics/{path}.png": picture, f"graphics/{path}.atlas": stored(atlas),
            f"graphics/{path}.json": stored(json.dumps(description).encode())}


def make_font(name, size, baseline, drawings, advances):
    [(sheet, picture)] = sheets_of(render_all(drawings))
    line_height = max(height for _, _, _, height in sheet.frames.values())
    scale = svg.PIXELS_PER_UNIT
    lines = [f'info face="{name}" size={size * scale}',
             f"common lineHeight={line_height} base={baseline * scale} scaleW={sheet.width} scaleH={sheet.height} pages=1",
             f'page id=0 file="{name}.png"',
             f"chars count={len(drawings)}"]
    for character, (x, y, width, height) in sorted(sheet.frames.items()):
        advance = round(advances[character] * scale)
        lines.append(f"char id={ord(character)} x={x} y={y} width={width} height={height} "
                     f"xoffset={(advance - width) // 2} yoffset=0 xadvance={advance} page=0")
    description = "\n".join(lines) + "\n"
    return {f"data/fontgame/{name}.png": picture, f"data/fontgame/{name}.fnt": stored(description.encode())}


class Art:
    """Collects what is to be drawn; a generator's `draw(art)` is given this. Sizes are in design units."""

    def __init__(self, definitions):
        self._definitions = definitions
        self._atlases = defaultdict(dict)
        self._loose = set()
        self._products = []

    def frame(self, atlas, name, width, height, body, part=None):
        """The frame `name` of "pack/<atlas>.plist". With `part`, (x, y, width, height), only that rectangle of
        the picture, cut from it once it is drawn: frames cut from one picture match it pixel for pixel."""
        drawing = self._drawing(name, svg.document(width, height, body))
        self._add_frame(atlas, name, svg.Part(drawing, part) if part else drawing)

    def edge_frames(self, atlas, name, width, height, thickness, body):
        """A picture whose middle is empty, a light around a window say, as the frames NAME_top.png and
        NAME_bottom.png, the whole width and `thickness` high, and NAME_left.png and NAME_right.png between them.
        Laid side by side they show the whole picture, and a change to them leaves what lies in the middle be."""
        whole = self._drawing(name, svg.document(width, height, body))
        side = height - 2 * thickness
        for edge, box in (("top", (0, 0, width, thickness)), ("bottom", (0, height - thickness, width, thickness)),
                          ("left", (0, thickness, thickness, side)),
                          ("right", (width - thickness, thickness, thickness, side))):
            self._add_frame(atlas, f"{name}_{edge}.png", svg.Part(whole, box))

    def keep_loose(self, atlas):
        """Leaves each frame of the atlas a file of its own, which takes memory only while it shows."""
        self._loose.add(atlas)

    def picture(self, path, width, height, body, part=None):
        """A file of its own: below graphics/, or below the data folder itself when `path` starts with a slash.
        With `part`, (x, y, width, height), only that rectangle of the picture, cut from it once it is drawn."""
        drawing = self._drawing(path, svg.document(width, height, body))
        self._add_picture(path, svg.Part(drawing, part) if part else drawing)

    def font(self, name, size, height, baseline, glyphs):
        """The bitmap font "fontgame/<name>.fnt". `glyphs` is {character: (advance, width, body)}, each drawn centred."""
        drawings = {c: self._drawing(name, svg.document(width, height, body)) for c, (_, width, body) in glyphs.items()}
        advances = {c: advance for c, (advance, _, _) in glyphs.items()}
        self._products.append(partial(make_font, name, size, baseline, drawings, advances))

    def skeleton(self, path, description, pictures):
        """The skeleton "<path>.json" with its own "<path>.atlas". `pictures` is {name: (width, height, body)}."""
        drawings = {name: self._drawing(name, svg.document(*picture)) for name, picture in pictures.items()}
        self._products.append(partial(make_skeleton, path, description, drawings))

    def add_file(self, source, path):
        """An SVG file, whose `path` below its screen's folder says where it goes."""
        drawing = self._drawing(str(source), source.read_text(encoding="utf-8"))
        target = path.with_suffix(".png")
        if target.parent.suffix == ATLAS_SUFFIX:
            self._add_frame(target.parent.stem, target.name, drawing)
        else:
            self._add_picture(str(target), drawing)

    def add_description(self, source, path):
        """A particle effect or a skeleton, which is shipped as it is."""
        self._products.append(lambda: {f"graphics/{path}": source})

    def products(self):
        return [partial(make_loose_atlas if name in self._loose else make_atlas, name, frames)
                for name, frames in self._atlases.items()] + self._products

    def _drawing(self, origin, markup):
        return svg.Drawing.completed(origin, markup, self._definitions)

    def _add_frame(self, atlas, name, drawing):
        if name in self._atlases[atlas]:
            raise AssetError(f"the atlas {atlas} has two frames named {name} ({drawing.origin})")
        self._atlases[atlas][name] = drawing

    def _add_picture(self, path, drawing):
        self._products.append(partial(make_picture, posixpath.join("graphics", path).lstrip("/"), drawing))


def products(root):
    sys.path.insert(0, str(root))
    art = Art(load_module(root / SHARED / "definitions.py").DEFINITIONS)
    for source in files_under(root):
        screen, *below = source.relative_to(root).parts
        if screen == SHARED or not below:
            continue
        if source.suffix == ".svg":
            art.add_file(source, PurePosixPath(*below))
        elif source.suffix in (".plist", ".json"):
            art.add_description(source, PurePosixPath(*below))
        elif source.suffix == ".py":
            load_module(source).draw(art)
    return art.products()
