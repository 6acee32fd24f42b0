"""What is shipped as it is: layouts, data files and the system's typefaces."""

import re
from pathlib import Path

from products import AssetError, files_under, stored

COPIED_FOLDERS = ("layout", "data")
FRAGMENT = ".inc"
INCLUDE = re.compile(r'<include file="([^"]+)"((?:\s+\w+="[^"]*")*)\s*/>')
ARGUMENT = re.compile(r'(\w+)="([^"]*)"')

INTER = Path("/usr/share/fonts/opentype/inter")
NOTO = Path("/usr/share/fonts/truetype/noto")
TYPEFACES = {
    "SF-UI-Text-Regular.otf": INTER / "Inter-Regular.otf",
    "SF-UI-Text-Medium.otf": INTER / "Inter-Medium.otf",
    "SF-UI-Display-Medium.otf": INTER / "Inter-Medium.otf",
    "text.otf": INTER / "Inter-Medium.otf",
    "bold.otf": INTER / "Inter-Bold.otf",
    "title.ttf": NOTO / "NotoSerif-Bold.ttf",
}


def with_fragments(path, layouts, outer=(), arguments=None):
    """The text of a layout, with each <include> replaced by the fragment that it names. The include's other
    attributes are the fragment's arguments: with <include file="..." suffix="_free"/>, each {suffix} in the
    fragment becomes _free."""
    if path in outer or not path.is_file():
        raise AssetError(f"{outer[-1]} cannot include {path}")
    text = path.read_text("utf-8")
    for name, value in (arguments or {}).items():
        text = text.replace("{" + name + "}", value)

    def fragment(found):
        return with_fragments(layouts / found[1], layouts, (*outer, path), dict(ARGUMENT.findall(found[2])))
    return INCLUDE.sub(fragment, text)


def shipped(path, assets):
    if path.suffix == ".xml" and b"<include " in path.read_bytes():
        return stored(with_fragments(path, assets / "layout").encode())
    return path


def products(assets):
    files = {str(path.relative_to(assets)): shipped(path, assets)
             for folder in COPIED_FOLDERS for path in files_under(assets / folder) if path.suffix != FRAGMENT}
    for name, source in TYPEFACES.items():
        if not source.exists():
            raise AssetError(f"{source} is missing: install fonts-inter and fonts-noto-core")
        files[f"data/fontgame/{name}"] = source
    return [lambda: files]
