"""Runs the art build on a few tiny sources."""

import os
import plistlib
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

from PIL import Image

BUILD = Path(__file__).resolve().parents[2] / "tools/assets/build.py"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


def square(size, fill):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}"><rect width="100%" height="100%" fill="{fill}"/></svg>'


class ArtBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.share = self.root / "share"
        self.write("art/shared/definitions.py", """DEFINITIONS = {
            "sea": '<linearGradient id="sea" href="#blue"/>',
            "blue": '<linearGradient id="blue"><stop stop-color="#00f"/></linearGradient>'}""")

    def write(self, name, content):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content)
        return path

    def build(self, status=0):
        result = subprocess.run([sys.executable, "-B", BUILD, self.root / "assets", self.share], text=True, capture_output=True,
                                env=os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")})
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def frames(self, atlas):
        """{name: (width, the colours of the frame and of the pixels next to it)}"""
        listing = plistlib.loads((self.share / f"graphics/pack/{atlas}.plist").read_bytes())
        found = {}
        with Image.open(self.share / "graphics/pack" / listing["texture"]) as sheet:
            for name, box in listing["frames"].items():
                x, y, width, height = map(int, box.split())
                self.assertEqual((x % 4, y % 4), (0, 0))
                found[name] = width, {colour for _, colour in sheet.crop((x - 2, y - 2, x + width + 2, y + height + 2)).getcolors()}
        return found

    def test_folders_and_generators_share_an_atlas_without_bleeding_into_each_other(self):
        self.write("art/one/ui.atlas/a.svg", square(5, "red"))
        self.write("art/two/b.py", """def draw(art): art.frame("ui", "b.png", 8, 8, '<rect width="8" height="8" fill="url(#sea)"/>')""")
        self.build()
        self.assertEqual(self.frames("ui"), {"a.png": (10, {RED}), "b.png": (16, {BLUE})})

    def test_an_atlas_that_outgrows_one_sheet_is_split(self):
        for name in "abc":
            self.write(f"art/one/big.atlas/{name}.svg", square(700, "red"))
        self.build()
        self.assertEqual([*self.frames("big0"), *self.frames("big1")], ["a.png", "b.png", "c.png"])
        self.assertFalse((self.share / "graphics/pack/big.plist").exists())

    def test_only_what_changed_is_written_and_what_lost_its_source_is_removed(self):
        self.write("art/one/kept.svg", square(2, "red"))
        self.write("art/one/images/changed.svg", square(2, "red"))
        layout = self.write("layout/xml/gone.xml", "<layout/>")
        self.build()
        written = (self.share / "graphics/kept.png").stat().st_ino
        self.assertTrue((self.share / "layout/xml/gone.xml").exists())

        self.write("art/one/images/changed.svg", square(2, "blue"))
        layout.unlink()
        self.build()
        self.assertEqual((self.share / "graphics/kept.png").stat().st_ino, written)
        self.assertFalse((self.share / "layout/xml/gone.xml").exists())
        with Image.open(self.share / "graphics/images/changed.png") as changed:
            self.assertEqual(changed.convert("RGBA").getpixel((0, 0)), BLUE)

    def test_a_part_is_written_without_alpha_only_when_it_is_opaque_all_over(self):
        # Half of the picture is red, and the other half shows through.
        self.write("art/one/cuts.py", """def draw(art):
    half = '<rect width="10" height="20" fill="red"/>'
    art.picture("opaque.png", 20, 20, half, part=(0, 0, 10, 20))
    art.picture("clear.png", 20, 20, half, part=(5, 0, 10, 20))""")
        self.build()
        modes = {}
        for name in ("opaque.png", "clear.png"):
            with Image.open(self.share / "graphics" / name) as picture:
                modes[name] = picture.mode, picture.convert("RGBA").getpixel((0, 0))
        self.assertEqual(modes, {"opaque.png": ("RGB", RED), "clear.png": ("RGBA", RED)})

    def test_a_fragment_takes_the_arguments_of_each_include(self):
        self.write("layout/xml/part.inc", '<label hashkey="name{suffix}"/>')
        self.write("layout/xml/two.xml",
                   '<layout><include file="xml/part.inc" suffix=""/><include file="xml/part.inc" suffix="_free" /></layout>')
        self.write("layout/xml/plain.xml", '<layout><include file="xml/part.inc"/></layout>')
        self.build()
        self.assertEqual((self.share / "layout/xml/two.xml").read_text(),
                         '<layout><label hashkey="name"/><label hashkey="name_free"/></layout>')
        self.assertEqual((self.share / "layout/xml/plain.xml").read_text(), '<layout><label hashkey="name{suffix}"/></layout>')
        self.assertFalse((self.share / "layout/xml/part.inc").exists())

    def test_a_function_becomes_a_listed_sound(self):
        self.write("sound/one.py", "from synth import tone\ndef ding(): return tone(440, 0.5, gain=3)")
        self.build()
        listing = plistlib.loads((self.share / "data/config/sound.plist").read_bytes())
        self.assertEqual(list(listing), ["DING"])
        with wave.open(str(self.share / "data" / listing["DING"])) as sound:
            self.assertEqual(sound.getnframes() / sound.getframerate(), 0.5)

    def test_a_faulty_source_fails_the_build_by_name(self):
        self.write("art/one/ui.atlas/a.svg", square(2, "red"))
        for name, content in (("ui.atlas/a.svg", square(2, "blue")), ("b.svg", square(2, "url(#none)")), ("c.svg", "<svg")):
            with self.subTest(name):
                source = self.write(f"art/two/{name}", content)
                self.assertIn(name, self.build(status=1))
                source.unlink()


if __name__ == "__main__":
    unittest.main()
