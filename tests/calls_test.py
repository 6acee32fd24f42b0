"""No library of the client calls a function or uses an object that only a library above it defines."""

import subprocess
import sys
from pathlib import Path

from layers_test import LAYERS, LEVEL


def symbols(library, *options):
    listing = subprocess.run(["nm", "--format=posix", *options, str(library)], capture_output=True, text=True,
                             check=True).stdout
    return {line.split()[0] for line in listing.splitlines() if len(line.split()) >= 2 and not line.endswith(":")}


def faults(built):
    libraries = sorted(built.rglob("*.a"))
    level = {library: LEVEL[library.relative_to(built).parts[0]] for library in libraries}
    defined = {library: symbols(library, "--defined-only") for library in libraries}
    for library in libraries:
        for symbol in sorted(symbols(library, "--undefined-only") - defined[library]):
            owners = [other for other in libraries if symbol in defined[other]]
            if owners and min(level[other] for other in owners) > level[library]:
                name = subprocess.run(["c++filt", symbol], capture_output=True, text=True).stdout.strip()
                yield f"{library.name} uses {name} of {', '.join(other.name for other in owners)}, above it"


if __name__ == "__main__":
    if len(sys.argv) != 2 or not LAYERS:
        sys.exit("usage: calls_test.py BUILT_SOURCES")
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)
