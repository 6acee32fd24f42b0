"""Turns the sources under assets/ into the data folder that the programs read. See assets/README.md."""

import argparse
import fcntl
import json
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from products import AssetError, digest, files_under, write_atomically

TOOLS = Path(__file__).resolve().parent


def fingerprint(*folders):
    """Changes whenever a file in the folders is added, removed or written."""
    stats = ((path, path.stat()) for folder in folders for path in files_under(folder))
    return digest(*(f"{path} {stat.st_size} {stat.st_mtime_ns}" for path, stat in stats))


def read_manifest(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {"sources": "", "files": {}}


def plan(assets):
    """Every product of the sources. The imports wait until here so that a run with nothing to do is instant."""
    import copies
    import pictures
    import sounds

    return copies.products(assets) + pictures.products(assets / "art") + sounds.products(assets / "sound")


def make_all(products):
    """Returns {path in the data folder: the file that holds its content}."""
    import halves

    files = {}
    with ThreadPoolExecutor() as pool:
        for made in pool.map(lambda product: product(), products):
            for name, source in made.items():
                if files.setdefault(name, source) != source:
                    raise AssetError(f"two sources make {name}")
    return files | halves.twins_of(files)


def install(files, share, installed):
    """Brings the data folder from `installed` ({path: stamp}) to `files`, and returns the new stamps."""
    stamps = {name: f"{source} {source.stat().st_mtime_ns}" for name, source in files.items()}
    for name in installed.keys() - files.keys():
        (share / name).unlink(missing_ok=True)
    for name, source in files.items():
        if installed.get(name) != stamps[name] or not (share / name).exists():
            write_atomically(share / name, source.read_bytes())
    return stamps


def build(assets, share):
    manifest_path = share.with_name(share.name + ".json")
    manifest = read_manifest(manifest_path)
    sources = fingerprint(assets, TOOLS)
    if manifest["sources"] == sources and all((share / name).exists() for name in manifest["files"]):
        return
    stamps = install(make_all(plan(assets)), share, manifest["files"])
    write_atomically(manifest_path, json.dumps({"sources": sources, "files": stamps}, indent=1).encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of sources")
    parser.add_argument("share", type=Path, help="the data folder to fill")
    arguments = parser.parse_args()
    share = arguments.share.resolve()
    share.mkdir(parents=True, exist_ok=True)
    with open(share.with_name(share.name + ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            build(arguments.assets.resolve(), share)
        except AssetError as error:
            sys.exit(f"assets: error: {error}")


if __name__ == "__main__":
    main()
