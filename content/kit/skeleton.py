"""Builds a skeleton's .json, .atlas and .png from drawings and keys.

Bones live in the game's space: y is up and angles run counter-clockwise. A drawing's origin lies on its bone.

    mill = Skeleton("json/mill")
    mill.part("tower", tower_drawing)
    mill.part("sails", {"oak": oak_sails, "linen": linen_sails}, parent="tower", y=120)
    mill.animation("normal").rotate("sails", (0, 0), (4, 360)).scale("tower", *wave(4, 1, 1.02))
    yield from mill.assets()

A key is (time, value), with a curve towards the next key as an optional third item.
"""

import json
from pathlib import PurePosixPath

from kit.assets import BakeError, File, Page

STEPPED = "stepped"
EASE = [0.42, 0, 0.58, 1]
EASE_IN = [0.42, 0, 1, 1]
EASE_OUT = [0, 0, 0.58, 1]
OVERSHOOT = [0.3, 1.6, 0.6, 1]


def wave(duration, rest, peak, cycles=1):
    """Keys that swing smoothly from one value to another and back, for a seamless loop."""
    return [(duration * step / (2 * cycles), peak if step % 2 else rest, EASE) for step in range(2 * cycles + 1)]


def _pair(value):
    x, y = value if isinstance(value, tuple) else (value, value)
    return {"x": round(x, 3), "y": round(y, 3)}


def _rgba(colour="#ffffff", opacity=1):
    return f"{colour[1:]}{round(255 * opacity):02x}"


class Animation:
    """Timelines for one named animation. Every method returns the animation, so calls chain."""

    def __init__(self):
        self.timelines = {"bones": {}, "slots": {}}

    def rotate(self, bone, *keys):
        """Degrees added to the set-up pose."""
        return self._add("bones", bone, "rotate", keys, lambda angle: {"angle": round(angle, 3)})

    def move(self, bone, *keys):
        """(x, y) added to the set-up pose."""
        return self._add("bones", bone, "translate", keys, _pair)

    def scale(self, bone, *keys):
        """A factor, or (x, y) factors, on the set-up pose."""
        return self._add("bones", bone, "scale", keys, _pair)

    def fade(self, slot, *keys):
        """Opacity from 0 to 1."""
        return self._add("slots", slot, "color", keys, lambda opacity: {"color": _rgba(opacity=opacity)})

    def tint(self, slot, *keys):
        """("#rrggbb", opacity); a slot has either this or `fade`."""
        return self._add("slots", slot, "color", keys, lambda tint: {"color": _rgba(*tint)})

    def show(self, slot, *keys):
        """The name of one of the slot's attachments, or None for nothing."""
        return self._add("slots", slot, "attachment", keys, lambda name: {"name": name})

    def _add(self, kind, target, timeline, keys, fields):
        written = self.timelines[kind].setdefault(target, {}).setdefault(timeline, [])
        for time, value, *curve in keys:
            written.append({"time": round(time, 4), **fields(value), **({"curve": curve[0]} if curve else {})})
        written.sort(key=lambda key: key["time"])
        return self


class Skeleton:
    """Bones, slots, skins and animations; `path` has no extension. Slots are drawn in the order they are added."""

    def __init__(self, path):
        self.path = path
        self._bones, self._slots = [{"name": "root"}], []
        self._skins, self._animations = {"default": {}}, {}
        self._regions, self._region_names = {}, {}

    def bone(self, name, parent="root", x=0, y=0, rotation=0, scale=1):
        factors = _pair(scale)
        self._bones.append({"name": name, "parent": parent, **_pair((x, y)), "rotation": round(rotation, 3),
                            "scaleX": factors["x"], "scaleY": factors["y"]})
        return name

    def slot(self, name, bone, art=None, opacity=1, additive=False):
        """A slot that shows `art` (see `attach`) in the set-up pose, as an attachment of the slot's own name."""
        self._slots.append({"name": name, "bone": bone, "color": _rgba(opacity=opacity),
                            **({"attachment": name} if art else {}), **({"blend": "additive"} if additive else {})})
        if art:
            self.attach(name, name, art)
        return name

    def part(self, name, art, parent="root", opacity=1, additive=False, **pose):
        """A bone (posed as by `bone`) with a slot of the same name."""
        return self.slot(name, self.bone(name, parent, **pose), art, opacity, additive)

    def attach(self, slot, name, art):
        """Gives the slot an attachment: one drawing for every skin, or a dict of drawings by skin name."""
        for skin, drawing in (art if isinstance(art, dict) else {"default": art}).items():
            region = self._region_names.setdefault(drawing.document(), f"{skin}_{slot}_{name}")
            self._regions[region] = drawing
            centre = ((0.5 - drawing.origin[0]) * drawing.width, (drawing.origin[1] - 0.5) * drawing.height)
            self._skins.setdefault(skin, {}).setdefault(slot, {})[name] = {
                "path": region, **_pair(centre), "width": drawing.width, "height": drawing.height}

    def animation(self, name):
        return self._animations.setdefault(name, Animation())

    def assets(self):
        self._check_targets()
        page = Page(self.path + ".png", self._regions)
        animations = {name: animation.timelines for name, animation in self._animations.items()}
        yield page
        yield File(self.path + ".atlas", _atlas(page))
        data = {"bones": self._bones, "slots": self._slots, "skins": self._skins, "animations": animations}
        yield File(self.path + ".json", json.dumps(data, separators=(",", ":")))

    def _check_targets(self):
        known = {"bones": {bone["name"] for bone in self._bones}, "slots": {slot["name"] for slot in self._slots}}
        for name, animation in self._animations.items():
            for kind, targets in animation.timelines.items():
                for target in targets.keys() - known[kind]:
                    raise BakeError(f"{self.path}.json: {name} animates {target}, which is not among the {kind}")


def _atlas(page):
    lines = ["", PurePosixPath(page.path).name, f"size: {page.width},{page.height}", "format: RGBA8888",
             "filter: Linear,Linear", "repeat: none"]
    for name, frame in page.frames.items():
        size = f"{frame.width}, {frame.height}"
        lines += [name, "  rotate: false", "  xy: %d, %d" % page.places[name], f"  size: {size}", f"  orig: {size}",
                  "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"
