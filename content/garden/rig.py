"""Turns a list of moving parts into a skeleton. Parts are placed as they are drawn: y down, angles clockwise."""

import itertools
import math
from typing import Callable, NamedTuple

from garden.layout import PLOT_RISE
from kit import svg
from kit.skeleton import EASE, EASE_IN, EASE_OUT, Skeleton

# The game starts an ornament's idle loop this long after its entrance began.
LOOP = 3
# When the thud in the drop sound comes.
LANDING = 0.7
SPROUTING = 1.2


class Motion(NamedTuple):
    """One timeline of a loop: `value` maps the loop's phase, from 0 to 1, to a pose that `keys` keys follow."""

    timeline: str
    value: Callable
    keys: int = 16


class Part(NamedTuple):
    """A drawing and how it moves. In an entrance, a part that `sprouts` springs up after the rest has landed."""

    art: svg.Drawing
    x: float = 0
    y: float = 0
    motions: list = []
    carries: list = []
    sprouts: bool = False


def sprout(*fields):
    return Part(*fields)._replace(sprouts=True)


def standing(width, height, *body, below=10):
    """A drawing that reaches `height` above its origin and `below` under it."""
    return svg.Drawing(width, height + below, *body, origin=(0.5, height / (height + below)))


def hanging(width, length, *body, above=6):
    return standing(width, above, *body, below=length)


def swell(phase, cycles=1, lag=0):
    return math.sin(2 * math.pi * (phase * cycles - lag))


def sway(degrees, lag=0, cycles=1):
    return [Motion("rotate", lambda phase: degrees * swell(phase, cycles, lag), 16 * cycles)]


def spin(turns=1):
    return [Motion("rotate", lambda phase: 360 * turns * phase, 1)]


def drift(across, down, lag=0, cycles=1):
    """Round an ellipse; with one radius 0, to and fro."""
    return [Motion("move", lambda phase: (across * swell(phase, cycles, lag), down * swell(phase, cycles, lag + 0.25)),
                   16 * cycles)]


def breathe(wider, taller, lag=0, cycles=1):
    def size(phase):
        return 1 + wider * swell(phase, cycles, lag), 1 + taller * swell(phase, cycles, lag)

    return [Motion("scale", size, 8 * cycles)]


def glimmer(lag=0, cycles=1, dimmest=0):
    return [Motion("fade", lambda phase: dimmest + (1 - dimmest) * (1 + swell(phase, cycles, lag)) / 2, 8 * cycles)]


def twitch(degrees, moment=0.5, length=0.25):
    """Two quick nods at one moment of the loop."""
    def angle(phase):
        return degrees * swell((phase - moment) / length) ** 2 if moment < phase < moment + length else 0

    return [Motion("rotate", angle, 48)]


def passing(timeline, value, lag=0, cycles=1):
    """Something that appears, runs its course from 0 to 1 and fades, so that its jump back is never seen."""
    def age(phase):
        return (phase * cycles + lag) % 1

    return [Motion(timeline, lambda phase: value(age(phase)), 20 * cycles),
            Motion("fade", lambda phase: min(max(2.2 * math.sin(math.pi * age(phase)) - 0.4, 0), 1), 20 * cycles)]


def still(parts):
    """The parts at rest, as plain shapes."""
    return [svg.place([part.art.body, still(part.carries)], part.x, part.y) for part in parts]


def _play(animation, name, motion, seconds, loops=1):
    steps = motion.keys * loops
    for step in range(steps + 1):
        value = motion.value(step / motion.keys)
        if motion.timeline == "rotate":
            value = -value
        elif motion.timeline == "move":
            value = (value[0], -value[1])
        getattr(animation, motion.timeline)(name, (seconds * step / motion.keys, value))


def _mount(skeleton, parts, parent, skin, numbers):
    """Adds the parts and all that they carry; yields each with its name. Entrances move the bone "<name>_seat"."""
    for part in parts:
        name = f"{skin}{next(numbers)}"
        seat = skeleton.bone(f"{name}_seat", parent, part.x, -part.y)
        yield skeleton.part(name, {skin: part.art}, seat), part
        yield from _mount(skeleton, part.carries, name, skin, numbers)


def looping(path, parts, seconds=LOOP):
    """A skeleton with the one animation "normal"."""
    skeleton = Skeleton(path)
    for name, part in _mount(skeleton, parts, "root", "default", itertools.count()):
        for motion in part.motions:
            _play(skeleton.animation("normal"), name, motion, seconds)
    return skeleton


def ornament(path, skins):
    """A skeleton that drops onto its plot and comes into flower; `skins` maps each skin's name to its parts."""
    skeleton = Skeleton(path)
    body = skeleton.bone("body", y=PLOT_RISE)
    entrance, idle = skeleton.animation("set_up"), skeleton.animation("normal")
    entrance.move(body, (0, (0, 110), EASE_OUT), (0.4, (0, 170), EASE_IN), (LANDING, (0, 0)))
    entrance.scale(body, (0, 0, EASE_OUT), (0.28, 1.04, EASE), (0.42, 0.98, EASE_IN),
                   (LANDING - 0.02, (0.9, 1.12), EASE_OUT), (LANDING + 0.09, (1.16, 0.8), EASE),
                   (LANDING + 0.26, (0.95, 1.07), EASE), (LANDING + 0.42, (1.02, 0.98), EASE), (LANDING + 0.56, 1))
    for skin, parts in skins.items():
        mounted = list(_mount(skeleton, parts, body, skin, itertools.count()))
        sprouts = [name for name, part in mounted if part.sprouts]
        for index, name in enumerate(sprouts):
            start = LANDING + 0.15 + SPROUTING * index / len(sprouts)
            entrance.scale(f"{name}_seat", (0, 0), (start, 0, EASE_OUT), (start + 0.22, 1.2, EASE),
                           (start + 0.38, 0.94, EASE), (start + 0.5, 1))
        for name, part in mounted:
            for motion in part.motions:
                _play(idle, name, motion, LOOP)
                # After a change of skin the game waits longer than one loop, and nothing should freeze meanwhile.
                _play(entrance, name, motion, LOOP, loops=2)
    return skeleton
