"""Shows built pictures side by side on the room's colour, for looking them over."""

import argparse

from PIL import Image

from packing import fill

BACKGROUND = "#3a1013"
WIDTH = 2056


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the PNG file to write")
    parser.add_argument("pictures", nargs="+")
    arguments = parser.parse_args()
    pictures = {path: Image.open(path).convert("RGBA") for path in arguments.pictures}
    width = max(WIDTH, *(picture.width + 16 for picture in pictures.values()))
    layout = fill({path: picture.size for path, picture in pictures.items()}, width)
    sheet = Image.new("RGBA", (layout.width, layout.height), BACKGROUND)
    for path, (x, y, _, _) in layout.frames.items():
        sheet.alpha_composite(pictures[path], (x, y))
    sheet.save(arguments.output)


if __name__ == "__main__":
    main()
