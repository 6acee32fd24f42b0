"""Includes point down the layers, and only the platform sees the system's libraries."""

import re
import sys
from pathlib import Path

# From the bottom up. Folders of one layer may use each other.
LAYERS = [{"platform"}, {"app"}, {"ui"}, {"net", "web"}, {"screens"}, {"table"}, {"games"}, {"lobby", "services"},
          {"shell"}, {"main.cpp"}]
LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
SYSTEM = re.compile(r"SDL|GLES|EGL|curl/|ft2build|freetype/|hb[.-]|zlib|boost/asio|libsecret|sys/socket")


def faults(source):
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        folder = path.relative_to(source).parts[0]
        for bracket, header in re.findall(r'^#include ([<"])(.*)[>"]', path.read_text(encoding="utf-8"), re.MULTILINE):
            if bracket == "<" and folder != "platform" and SYSTEM.match(header):
                yield f"{path}: only platform/ may include <{header}>"
            if bracket == '"' and LEVEL.get(header.split("/")[0], len(LAYERS)) > LEVEL[folder]:
                yield f'{path}: "{header}" lies above {folder}/'


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(__file__).resolve().parent.parent / "src")) or None)
