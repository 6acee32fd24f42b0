"""Includes point down the layers and along the libraries' links, only the platform sees the system's libraries, and
the game families keep apart."""

import re
import sys
from pathlib import Path

# From the bottom up. Folders of one layer may use each other.
LAYERS = [{"platform"}, {"app"}, {"ui"}, {"net", "web"}, {"screens"}, {"table"}, {"games"}, {"services"}, {"lobby"},
          {"shell"}, {"main.cpp"}]
LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
# The hands and sets that the mini poker machine's cards share with the card games.
SHARED_HANDS = "games/phom_maubinh_bacay/casino/"
LIBRARY = re.compile(r'^kavrel5_library\((\w+)(.*?)\)\s*$', re.MULTILINE | re.DOTALL)
SYSTEM = re.compile(r"SDL|GLES|EGL|curl/|ft2build|freetype/|hb[.-]|zlib|boost/asio|libsecret|sys/socket")


def faults(source):
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        folder = path.relative_to(source).parts[0]
        for bracket, header in re.findall(r'^#include ([<"])(.*)[>"]', path.read_text(encoding="utf-8"), re.MULTILINE):
            if bracket == "<" and folder != "platform" and SYSTEM.match(header):
                yield f"{path}: only platform/ may include <{header}>"
            if bracket == '"' and LEVEL.get(header.split("/")[0], len(LAYERS)) > LEVEL[folder]:
                yield f'{path}: "{header}" lies above {folder}/'


def libraries(source, tools):
    """Each library of the client and of the tools: its folder, the files it leaves out, and the libraries it links,
    where `${families}` stands for the game families of the kavrel5_game lines and `${shared_rules}` for their rules."""
    families = set(re.findall(r"^kavrel5_game\((\w+)\)", (source / "CMakeLists.txt").read_text(encoding="utf-8"),
                              re.MULTILINE))
    found = {}
    for listing in [*source.rglob("CMakeLists.txt"), *tools.rglob("CMakeLists.txt")]:
        for name, arguments in LIBRARY.findall(listing.read_text(encoding="utf-8")):
            words = arguments.split()
            pattern = words[words.index("EXCLUDE") + 1] if "EXCLUDE" in words else None
            links = {word for word in words if not word.isupper()} - {pattern}
            found[name] = (listing.parent, pattern and pattern.strip('"'), links)
    rules = {name for name in found if name.endswith("_rules")}
    for _, _, links in found.values():
        for variable, names in (("${families}", families), ("${shared_rules}", rules)):
            if variable in links:
                links.discard(variable)
                links.update(names)
    return found


def link_faults(source, tools):
    """A file includes only what its own library links, so that a library that one below it needs is never missing
    from its links, where the GNU linker would not find it."""
    found = libraries(source, tools)

    def owner(path):
        owners = [name for name, (folder, left_out, _) in found.items() if path.is_relative_to(folder) and
                  not (left_out and re.match(left_out, path.relative_to(folder).as_posix()))]
        return max(owners, key=lambda name: len(found[name][0].parts), default=None)

    def linked(name, seen):
        for other in found[name][2] & found.keys() - seen:
            seen.add(other)
            linked(other, seen)
        return seen

    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp"), *tools.rglob("*.h"), *tools.rglob("*.cpp")]):
        own = owner(path)
        if own is None:
            continue
        reach = linked(own, {own})
        for header in re.findall(r'^#include "(.*)"', path.read_text(encoding="utf-8"), re.MULTILINE):
            other = next((owner(root / header) for root in (source, tools) if (root / header).exists()), None)
            if other and other not in reach:
                yield f'{path}: "{header}" belongs to {other}, which {own} does not link'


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
    root = Path(__file__).resolve().parent.parent
    source = root / "src"
    sys.exit("\n".join([*faults(source), *link_faults(source, root / "tools"), *family_faults(source)]) or None)
