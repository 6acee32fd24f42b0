"""Includes point down the layers, only the platform sees the system's libraries, and the game families keep apart."""

import re
import sys
from pathlib import Path

# From the bottom up. Folders of one layer may use each other.
LAYERS = [{"platform"}, {"app"}, {"ui"}, {"net", "web"}, {"screens"}, {"table"}, {"games"}, {"lobby", "services"},
          {"shell"}, {"main.cpp"}]
LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
# The hands and sets that the mini poker machine's cards share with the card games.
SHARED_HANDS = "games/phom_maubinh_bacay/casino/"
SYSTEM = re.compile(r"SDL|GLES|EGL|curl/|ft2build|freetype/|hb[.-]|zlib|boost/asio|libsecret|sys/socket")


def faults(source):
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        folder = path.relative_to(source).parts[0]
        for bracket, header in re.findall(r'^#include ([<"])(.*)[>"]', path.read_text(encoding="utf-8"), re.MULTILINE):
            if bracket == "<" and folder != "platform" and SYSTEM.match(header):
                yield f"{path}: only platform/ may include <{header}>"
            if bracket == '"' and LEVEL.get(header.split("/")[0], len(LAYERS)) > LEVEL[folder]:
                yield f'{path}: "{header}" lies above {folder}/'


def family_faults(source):
    """A family uses no other family's code but the shared hands and sets, which stand by themselves; its rules,
    which the practice server links too, use only rules and those hands."""
    games = source / "games"
    for path in sorted([*games.rglob("*.h"), *games.rglob("*.cpp")]):
        parts = path.relative_to(games).parts
        own = f"games/{parts[0]}/"
        allowed = [SHARED_HANDS] if path.is_relative_to(source / SHARED_HANDS) else [own, SHARED_HANDS]
        if len(parts) > 2 and parts[1] == "rules":
            allowed = [own + "rules/", SHARED_HANDS]
        for header in re.findall(r'^#include "(games/.*)"', path.read_text(encoding="utf-8"), re.MULTILINE):
            if not any(header.startswith(prefix) for prefix in allowed):
                yield f'{path}: "{header}" lies outside what {"/".join(parts[:-1])}/ may use'


if __name__ == "__main__":
    source = Path(__file__).resolve().parent.parent / "src"
    sys.exit("\n".join([*faults(source), *family_faults(source)]) or None)
