"""What is shipped as it is: layouts, data files and the system's typefaces."""

from pathlib import Path

from products import AssetError, files_under

COPIED_FOLDERS = ("layout", "data")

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


def products(assets):
    files = {str(path.relative_to(assets)): path for folder in COPIED_FOLDERS for path in files_under(assets / folder)}
    for name, source in TYPEFACES.items():
        if not source.exists():
            raise AssetError(f"{source} is missing: install fonts-inter and fonts-noto-core")
        files[f"data/fontgame/{name}"] = source
    return [lambda: files]
