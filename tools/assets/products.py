"""What all steps of the build share.

A product is a function without arguments that returns {path in the data folder: file with its content}.
Whatever is slow to make goes through the cache, which is addressed by content and serves every build folder.
"""

import hashlib
import importlib.util
import os
import threading
from pathlib import Path


class AssetError(Exception):
    """A fault in the sources, worded for whoever wrote them."""


def digest(*parts):
    return hashlib.sha256("\0".join(map(str, parts)).encode()).hexdigest()[:32]


def files_under(folder, suffix=""):
    """The files below a folder in a stable order, without hidden files and Python's leftovers."""
    found = (Path(parent, name) for parent, _, names in os.walk(folder) for name in names)
    return sorted(p for p in found if p.name.endswith(suffix) and p.name[0] != "." and p.suffix != ".pyc")


def write_atomically(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    draft.write_bytes(content)
    draft.replace(path)


def cached(key, make):
    """The cache's file for `key`; `make` returns its bytes and is called only when there is none yet."""
    path = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "kavrel5-assets", key)
    if not path.exists():
        write_atomically(path, make())
    return path


def stored(content):
    """A file that holds these bytes."""
    return cached(digest(content), lambda: content)


def load_module(path):
    loader = importlib.util.spec_from_file_location(f"{path.parent.name}_{path.stem}", path)
    module = importlib.util.module_from_spec(loader)
    loader.loader.exec_module(module)
    return module
