"""The new-best banner leaves the offer to keep going readable, though both are up at once when the move that passes
the best also ends the game."""

import json
import math
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

import pixels
from newbest import banner

ASSETS = Path(__file__).resolve().parents[2] / "build" / "assets"
SCREENS = ((720, 1280), (540, 1200), (768, 1024))
# What shows of a picture: as for the margins of every picture, a fainter rim is the last breath of a soft shadow.
CLEAR = 0.1
FRAME = 1 / 60
# The offer's score and question, about its middle before the layout's scale: where they stand, and half of their
# width and height. The score is five digits of its number font, the question as wide as its text may run.
OFFER_WORDS = {"score": ((0, 380), (105, 36)), "question": ((0, 280), (320, 24))}


def screen_layout(width, height):
    """The visible area's lower left corner and size in design units, and the scale of the game's layout."""
    scale = max(width / 720, height / 1280)
    seen_width, seen_height = width / scale, height / scale
    short_width, short_height = 720 - seen_width, 1280 - seen_height
    if short_width > 30 and short_width > short_height:
        layout = seen_width / 720
    elif short_height > 50 and short_height > short_width:
        layout = seen_height / 1280
    else:
        layout = 1
    return ((720 - seen_width) / 2, (1280 - seen_height) / 2), (seen_width, seen_height), layout


def offer_boxes(width, height, place):
    """The offer's words as (left, bottom, right, top) about a point that stands `place` below the screen's top."""
    (left, bottom), (seen_width, seen_height), layout = screen_layout(width, height)
    middle = (left + seen_width / 2, bottom + seen_height / 2)
    origin = (middle[0], bottom + seen_height - place)
    boxes = {}
    for name, ((x, y), (half_width, half_height)) in OFFER_WORDS.items():
        x, y = middle[0] + x * layout - origin[0], middle[1] + y * layout - origin[1]
        boxes[name] = (x - half_width * layout, y - half_height * layout, x + half_width * layout,
                       y + half_height * layout)
    return boxes


def overlap(one, other):
    return one[0] < other[2] and other[0] < one[2] and one[1] < other[3] and other[1] < one[3]


def inked(image, left=0, top=0, width=None, height=None):
    """The box round the pixels that show, in pixels from the top left; None when none does."""
    width, height = width or image.width, height or image.height
    xs, ys = [], []
    for y in range(top, top + height):
        for x in range(left, left + width):
            if image.alpha(x, y) > CLEAR * 255:
                xs.append(x - left)
                ys.append(y - top)
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None


class Transform:
    """Scales, then turns counter-clockwise, then moves, as a bone does; y is up."""

    def __init__(self, a=1, b=0, c=0, d=1, x=0, y=0):
        self.a, self.b, self.c, self.d, self.x, self.y = a, b, c, d, x, y

    @staticmethod
    def placing(x, y, degrees, scale_x, scale_y):
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return Transform(cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, x, y)

    def __mul__(self, inner):
        return Transform(self.a * inner.a + self.c * inner.b, self.b * inner.a + self.d * inner.b,
                         self.a * inner.c + self.c * inner.d, self.b * inner.c + self.d * inner.d,
                         self.a * inner.x + self.c * inner.y + self.x, self.b * inner.x + self.d * inner.y + self.y)

    def box(self, left, bottom, right, top):
        corners = [(self.a * x + self.c * y + self.x, self.b * x + self.d * y + self.y)
                   for x in (left, right) for y in (bottom, top)]
        return (min(x for x, _ in corners), min(y for _, y in corners), max(x for x, _ in corners),
                max(y for _, y in corners))


def eased(handles, share):
    """The height of the easing curve at `share` across, as the engine finds it."""
    def cubic(one, other, t):
        return 3 * (1 - t) * t * ((1 - t) * one + t * other) + t ** 3

    t, step = 0.5, 0.25
    while step > 0.0002:
        t += step if cubic(handles[0], handles[2], t) < share else -step
        step /= 2
    return cubic(handles[1], handles[3], t)


def sample(keys, time, fields):
    """A timeline's values at `time`, or None before its first key."""
    before = [key for key in keys if key["time"] <= time]
    if not before:
        return None
    key = before[-1]
    values = [key.get(field, default) for field, default in fields]
    later = keys[len(before):]
    if not later or key.get("curve") == "stepped":
        return values
    share = (time - key["time"]) / (later[0]["time"] - key["time"])
    if isinstance(key.get("curve"), list):
        share = eased(key["curve"], share)
    return [value + (later[0].get(field, default) - value) * share for value, (field, default) in zip(values, fields)]


def opacity_of(colour):
    """The opacity of an "rrggbbaa" colour, from 0 to 1."""
    return int(colour[6:], 16) / 255


class Banner:
    """The baked skeleton, posed at any moment of its animation."""

    def __init__(self):
        self.data = json.loads((ASSETS / "json/newbest.json").read_text())
        page = pixels.read(ASSETS / "json/newbest.png")
        self.regions = {}
        lines = (ASSETS / "json/newbest.atlas").read_text().splitlines()
        for index, line in enumerate(lines):
            if line.startswith("  xy:"):
                left, top = map(int, line.split(":")[1].split(","))
                width, height = map(int, lines[index + 1].split(":")[1].split(","))
                self.regions[lines[index - 2]] = inked(page, left, top, width, height)

    def pieces(self, time):
        """The box of what each slot shows, in the skeleton's space, for every slot that shows something."""
        animation = self.data["animations"]["animation"]
        poses = {}
        for bone in self.data["bones"]:
            timelines = animation["bones"].get(bone["name"], {})
            x, y, angle = bone.get("x", 0), bone.get("y", 0), bone.get("rotation", 0)
            scale_x, scale_y = bone.get("scaleX", 1), bone.get("scaleY", 1)
            if moved := sample(timelines.get("translate", []), time, (("x", 0), ("y", 0))):
                x, y = x + moved[0], y + moved[1]
            if turned := sample(timelines.get("rotate", []), time, (("angle", 0),)):
                angle += turned[0]
            if scaled := sample(timelines.get("scale", []), time, (("x", 1), ("y", 1))):
                scale_x, scale_y = scale_x * scaled[0], scale_y * scaled[1]
            parent = poses[bone["parent"]] if "parent" in bone else Transform()
            poses[bone["name"]] = parent * Transform.placing(x, y, angle, scale_x, scale_y)
        for slot in self.data["slots"]:
            fades = [{**key, "opacity": opacity_of(key["color"])}
                     for key in animation["slots"].get(slot["name"], {}).get("color", [])]
            opacity = (sample(fades, time, (("opacity", 1),)) or [opacity_of(slot["color"])])[0]
            attachment = self.data["skins"]["default"][slot["name"]][slot["attachment"]]
            ink = self.regions[attachment["path"]]
            if opacity <= CLEAR or not ink:
                continue
            left = attachment["x"] - attachment["width"] / 2
            top = attachment["y"] + attachment["height"] / 2
            placed = poses[slot["bone"]].box(left + ink[0], top - ink[3], left + ink[2], top - ink[1])
            # A part scaled to nothing is not drawn.
            if placed[2] - placed[0] > 0.5 and placed[3] - placed[1] > 0.5:
                yield slot["name"], placed


class OverTheOffer(unittest.TestCase):
    def test_neither_the_banner_nor_its_light_covers_the_offers_score_or_question(self):
        # The skeleton stands 300 below the screen's top, its light 50 lower.
        light = pixels.read(ASSETS / "UI/eff_newbest_light.png")
        left, top, right, bottom = inked(light)
        light_box = (left - light.width / 2, light.height / 2 - bottom, right - light.width / 2,
                     light.height / 2 - top)
        skeleton = Banner()
        # Lest a fault in the posing pass it: the banner is up and whole in mid-celebration.
        self.assertLessEqual({"band", "tail_left", "tail_right", "crown", "NEW", "BEST!"},
                             {name for name, _ in skeleton.pieces(1.5)})
        moments = [step * FRAME for step in range(round(banner.SHOW_TIME / FRAME) + 1)]
        posed = [(moment, list(skeleton.pieces(moment))) for moment in moments]
        for screen in SCREENS:
            for words, box in offer_boxes(*screen, 350).items():
                with self.subTest(screen=screen, light_over=words):
                    self.assertFalse(overlap(light_box, box))
            for words, box in offer_boxes(*screen, 300).items():
                covering = {(round(moment, 2), name) for moment, pieces in posed for name, piece in pieces
                            if overlap(piece, box)}
                with self.subTest(screen=screen, banner_over=words):
                    self.assertEqual(sorted(covering)[:5], [])
