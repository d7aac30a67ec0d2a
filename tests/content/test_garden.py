"""The garden keeps every sign visible and tappable, the first plot and its neighbours in view, its icons whole."""

import itertools
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from garden import ambience, ornaments
from garden.layout import PLOT_RISE, PLOTS, WIDTH
from garden.plots import COVER_FOOT, COVER_TOP
from garden.tools import SIGN_SIZE
from kit import svg
from kit.assets import BakeError, is_blank, render

# Boxes are (left, bottom, right, top).
DESIGN_WIDTH, DESIGN_HEIGHT = WIDTH, 1280
# A tall phone, a wide one that the game fits by its width, and a 3:4 tablet that it fits by its height.
SCREENS = ((720, 1280), (540, 1200), (768, 1024))
# The play button stands this far from the bottom right corner of the screen, and the buttons and the coins along the
# top reach this far down.
PLAY_BUTTON_MIDDLE, PLAY_BUTTON_HALF = (100, 180), (80, 88)
TOP_BAR = 230
# The game glides the map to put a sign's middle this high, counted from the bottom of the design's screen or, for a
# sign that drops in, from the bottom of the visible part of it.
SIGN_MIDDLE = 640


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

    def test_the_first_plot_is_whole_and_clear_of_the_play_button(self):
        first, second = PLOTS[0], PLOTS[1]
        # Its thicket, or its ornament with the border, shadow and prop that replace it.
        spread = first.width // 2 + 20
        seen = (first.x - spread, first.middle[1] - COVER_FOOT, first.x + spread, first.middle[1] + COVER_TOP)
        for screen in SCREENS:
            # Before the first build the garden opens at its foot; afterwards it glides to the second sign.
            for occasion, map_y in (("at the foot", lambda *_: 0), ("on the next sign", next_sign_at_load),
                                    ("as the next sign drops", next_sign_in_play)):
                with self.subTest(screen=screen, occasion=occasion):
                    view, play_button = on_the_map(Fit(*screen), map_y(Fit(*screen), second))
                    self.assertTrue(contains(view, seen), f"{seen} is not inside {view}")
                    self.assertFalse(overlap(play_button, seen), f"{seen} lies under {play_button}")

    def test_every_later_sign_shows_whole_and_clear_of_the_play_button_where_the_garden_glides_to_it(self):
        for plot, screen in itertools.product(PLOTS[1:], SCREENS):
            for occasion, map_y in (("at load", next_sign_at_load), ("as it drops", next_sign_in_play)):
                with self.subTest(plot=plot.name, screen=screen, occasion=occasion):
                    fit = Fit(*screen)
                    view, play_button = on_the_map(fit, map_y(fit, plot))
                    # The top bar is measured on the screen, the view on the map.
                    screen_box = (view[0], view[1], view[2], view[3] + TOP_BAR / fit.map_scale)
                    self.assertTrue(contains(screen_box, sign(plot)), f"{sign(plot)} is not inside {screen_box}")
                    self.assertFalse(overlap(play_button, sign(plot)), f"{sign(plot)} lies under {play_button}")

    def test_what_lives_by_the_first_plots_is_not_hidden_by_the_play_button(self):
        # The animals and things that stand on the lawn from the start; the flying ones keep high above it.
        standing = [sight for sight in ambience.SIGHTS if sight.after <= 1 and sight.name in ambience.SKELETONS
                    and sight.name != "songbirds"]
        self.assertIn("rabbit", {sight.name for sight in standing})
        for sight, screen in itertools.product(standing, SCREENS):
            footprint = (sight.x - 45, sight.y, sight.x + 45, sight.y + 80)
            for occasion, map_y in (("at the foot", lambda *_: 0), ("on the next sign", next_sign_at_load),
                                    ("as the next sign drops", next_sign_in_play)):
                with self.subTest(sight=sight, screen=screen, occasion=occasion):
                    _, play_button = on_the_map(Fit(*screen), map_y(Fit(*screen), PLOTS[1]))
                    self.assertFalse(overlap(play_button, footprint), f"{footprint} lies under {play_button}")


class Fit:
    """How the game fits the design's screen into a real one, and the map into that."""

    def __init__(self, width, height):
        shrink = max(width / DESIGN_WIDTH, height / DESIGN_HEIGHT)
        self.width, self.height = width / shrink, height / shrink
        self.left, self.bottom = (DESIGN_WIDTH - self.width) / 2, (DESIGN_HEIGHT - self.height) / 2
        narrower, shorter = int(DESIGN_WIDTH - self.width), int(DESIGN_HEIGHT - self.height)
        # Only a screen fitted by its width scales the map.
        self.map_scale = self.width / DESIGN_WIDTH if narrower > 30 and narrower > shorter else 1
        self.map_left = (1 - self.map_scale) * DESIGN_WIDTH / 2


def next_sign_at_load(fit, plot):
    return min(0, SIGN_MIDDLE - plot.middle[1] * fit.map_scale - SIGN_SIZE[1] / 2)


def next_sign_in_play(fit, plot):
    return min(0, fit.bottom + SIGN_MIDDLE - plot.middle[1] * fit.map_scale - SIGN_SIZE[1] / 2)


def on_the_map(fit, map_y):
    """What of the map the screen shows below its top bar, and where its play button covers it."""
    def to_map(left, bottom, right, top):
        scale = fit.map_scale
        return ((left - fit.map_left) / scale, (bottom - map_y) / scale, (right - fit.map_left) / scale,
                (top - map_y) / scale)

    right, top = fit.left + fit.width, fit.bottom + fit.height
    button_x, button_y = right - PLAY_BUTTON_MIDDLE[0], fit.bottom + PLAY_BUTTON_MIDDLE[1]
    half_width, half_height = PLAY_BUTTON_HALF
    return (to_map(fit.left, fit.bottom, right, top - TOP_BAR),
            to_map(button_x - half_width, button_y - half_height, button_x + half_width, button_y + half_height))


class Pictures(unittest.TestCase):
    def test_icons_keep_a_clear_margin(self):
        for icon in (asset for asset in ornaments.assets() if "/icon/" in asset.path):
            with self.subTest(icon.path):
                self.assertTrue(clear_within(icon.drawing, 3), "the picture reaches its edge")


def clear_within(drawing, margin):
    """Whether nothing of the drawing lies this close to its edges."""
    left, top = -drawing.width * drawing.origin[0], -drawing.height * drawing.origin[1]
    frame = (f"M{left},{top} h{drawing.width} v{drawing.height} h{-drawing.width}Z "
             f"M{left + margin},{top + margin} v{drawing.height - 2 * margin} h{drawing.width - 2 * margin} "
             f"v{2 * margin - drawing.height}Z")
    edges = svg.Drawing(drawing.width, drawing.height, svg.clipped(svg.path(frame), svg.group(drawing.body)),
                        origin=drawing.origin)
    try:
        return is_blank(render(edges))
    except BakeError:  # which the renderer raises for a blank picture
        return True
