"""The garden's layout keeps every sign visible and tappable."""

import itertools
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from garden.layout import PLOT_RISE, PLOTS, WIDTH
from garden.tools import SIGN_SIZE

# Boxes are (left, bottom, right, top). A 3:4 screen shows the least of the map, with the play button highest on it.
TABLET_VIEW = (0, 160, WIDTH, 1120)
TABLET_PLAY_BUTTON = (530, 250, 710, 430)


def touch_area(plot):
    return plot.x - plot.width // 2, plot.y, plot.x + plot.width // 2, plot.y + plot.height


def sign(plot):
    width, height = SIGN_SIZE
    return plot.x - width // 2, plot.y + PLOT_RISE, plot.x + width // 2, plot.y + PLOT_RISE + height


def contains(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def overlap(one, other):
    return one[0] < other[2] and other[0] < one[2] and one[1] < other[3] and other[1] < one[3]


class Layout(unittest.TestCase):
    def test_a_tap_anywhere_on_a_sign_reaches_its_own_plot_only(self):
        for plot in PLOTS:
            self.assertTrue(contains(touch_area(plot), sign(plot)), plot.name)
        for one, other in itertools.combinations(PLOTS, 2):
            self.assertFalse(overlap(touch_area(one), touch_area(other)), f"{one.name} and {other.name}")

    def test_the_tutorial_plot_is_in_view_without_scrolling(self):
        self.assertTrue(contains(TABLET_VIEW, touch_area(PLOTS[0])))
        self.assertFalse(overlap(TABLET_PLAY_BUTTON, touch_area(PLOTS[0])))
