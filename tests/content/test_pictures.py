"""Pictures end inside their canvas, and the block skins can be told apart without their colours."""

import fnmatch
import itertools
import math
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

import pixels
from board import blocks
from kit import flowers, svg
from kit.assets import render
from kit.palette import DARK_WOOD, channels

ASSETS = Path(__file__).resolve().parents[2] / "build" / "assets"
CHRISTMAS = "event/Christmas/"

# The pictures that are meant to run off their canvas, with the reason. The Christmas copy of each is meant to as well.
BLEEDING = {
    "the ground and the pages of the garden fill the screen": [
        "Quadrivo/bg.png", "MapObjectImage/Map/*.png", "MapObjectImage/DummyObject/free_dummy.png"],
    "the foliage round the title and the puzzle grows in from the screen's edges": [
        "UI/title_leaf_*.png", "UI/leaf_main_*.png"],
    "shades that cover the screen round a hole": ["Quadrivo/tuto_?.png", "tutorial/tutorial_01b_back.png",
                                                   "UI/black.png"],
    "the grid is added to the ground edge to edge": ["Quadrivo/tile_bright_all.png"],
    "the strip that closes the menu spans the screen": ["UI/board_play_hidden_01.png"],
    "a gauge's filling is cut to length inside its trough": ["UI/gift_gauge.png", "NewUI/quest_03.png",
                                                             "UI/event_gage.png"],
}
# A rim this faint is the last breath of a soft shadow; anything stronger is a visible cut.
CLEAR = 0.1 * 255

TRAY_SIZE = 44
# Two buds are told apart in grey by how light they are, or by where they are light and dark. The pairs that players
# mixed up differed by 0 to 3 in the first and by 11 to 13 in the second.
LIGHTER_BY = 5
PATTERNED_BY = 15


def bleeds(path):
    name = path.removeprefix(CHRISTMAS)
    return any(fnmatch.fnmatch(name, pattern) for patterns in BLEEDING.values() for pattern in patterns)


def lightness(rgb):
    """CIE L* of an sRGB colour given as values from 0 to 1."""
    linear = [value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4 for value in rgb]
    luminance = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    return 116 * luminance ** (1 / 3) - 16 if luminance > 0.008856 else 903.3 * luminance


def seen_in_tray(number):
    """The L* of each pixel of a skin's tray block, at the size it has there, over the tray's wood."""
    frame = blocks.frames()[f"block_{blocks.IN_TRAY}{number:02d}.png"]
    image = pixels.decode(render(frame, TRAY_SIZE / frame.width))
    wood = channels(DARK_WOOD.base)
    grey = {}
    for y in range(image.height):
        for x in range(image.width):
            cover = image.alpha(x, y) / 255
            mixed = [value / 255 * cover + back * (1 - cover) for value, back in zip(image.rgb(x, y), wood)]
            grey[x, y] = lightness(mixed)
    return grey


def mean(values):
    return sum(values) / len(values)


def within(grey, radius):
    middle = (TRAY_SIZE - 1) / 2
    return [value for (x, y), value in sorted(grey.items()) if math.hypot(x - middle, y - middle) < radius]


class Margins(unittest.TestCase):
    def test_every_picture_that_stands_alone_fades_out_before_its_edge(self):
        pictures = sorted(str(path.relative_to(ASSETS)) for path in ASSETS.rglob("*.png"))
        self.assertTrue(pictures, f"nothing is baked in {ASSETS}")
        for name in pictures:
            if bleeds(name):
                continue
            with self.subTest(name):
                self.assertLessEqual(max(pixels.rim_of(ASSETS / name)), CLEAR)

    def test_the_reasons_to_bleed_name_pictures_that_exist(self):
        pictures = [str(path.relative_to(ASSETS)) for path in ASSETS.rglob("*.png")]
        for patterns in BLEEDING.values():
            for pattern in patterns:
                with self.subTest(pattern):
                    self.assertTrue(any(bleeds(name) and fnmatch.fnmatch(name.removeprefix(CHRISTMAS), pattern)
                                        for name in pictures))

    def test_a_cut_is_found_on_any_side_and_a_margin_passes(self):
        for x, y, cut in ((0, 4, True), (8, 4, True), (4, 0, True), (4, 6, True), (1, 1, False), (7, 5, False)):
            with self.subTest(at=(x, y)), tempfile.TemporaryDirectory() as folder:
                spot = Path(folder) / "spot.png"
                spot.write_bytes(render(svg.Drawing(9, 7, svg.rect(x, y, 1, 1, "#000000"), origin=svg.TOP_LEFT)))
                self.assertEqual(max(pixels.rim_of(spot)) > CLEAR, cut)


class Skins(unittest.TestCase):
    def test_every_two_buds_differ_in_grey_at_tray_size(self):
        buds, patterns = {}, {}
        for number in range(1, len(flowers.SKINS) + 1):
            grey = seen_in_tray(number)
            buds[number] = mean(within(grey, 14))
            around = within(grey, 18)
            patterns[number] = [value - mean(around) for value in around]
        for one, other in itertools.combinations(buds, 2):
            lighter = abs(buds[one] - buds[other])
            patterned = math.sqrt(mean([(a - b) ** 2 for a, b in zip(patterns[one], patterns[other])]))
            with self.subTest(skins=(one, other)):
                self.assertTrue(lighter >= LIGHTER_BY or patterned >= PATTERNED_BY,
                                f"lightness differs by {lighter:.1f}, pattern by {patterned:.1f}")


if __name__ == "__main__":
    unittest.main()
