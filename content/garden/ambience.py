"""The life between the plots. The same in both seasons, so nothing here belongs to summer alone; more of it comes
as the garden grows."""

import math
import random
from typing import NamedTuple

from garden import creatures, greenery, rig, solids
from garden.rig import Motion, Part, standing, swell
from garden.seasons import SUMMER
from garden.solids import IRON, PAINT, beam, board, solid
from kit import flowers, plants, shapes, svg
from kit.assets import picture
from kit.palette import BLUE, CORAL, GOLD, GREEN, ORANGE, PINK, RED, WOOD, YELLOW, Tones

ROBIN = Tones("#c8a478", "#9a7250", "#6e4c32", "#3e2a1a")

FRAME_SIZE = 330
FRAME_COUNT, FRAME_MILLISECONDS, PAUSE_MILLISECONDS = 20, 70, 2600


class Sight(NamedTuple):
    """An effect standing at (x, y) of the map, there once `after` objects are built."""

    name: str
    x: int
    y: int
    after: int = 0


SIGHTS = (
    Sight("letter_box", 268, 200), Sight("lamp", 212, 410), Sight("lamp", 476, 1650), Sight("lamp", 305, 2650),
    Sight("pinwheel", 452, 540), Sight("rabbit", 398, 585), Sight("songbirds", 525, 745, 1),
    Sight("rabbit", 470, 2235, 3), Sight("songbirds", 270, 1115, 4), Sight("pinwheel", 305, 2060, 4),
    Sight("twinkles", 548, 1370, 5), Sight("petals", 200, 1560, 6), Sight("twinkles", 452, 1850, 7),
    Sight("songbirds", 190, 2150, 8),
)


def _lamp():
    glass = svg.path("M-11,-128 L-17,-162 H17 L11,-128Z", svg.radial("#ffffff", GOLD.light, GOLD.base, radius=0.7),
                     stroke=IRON.dark, stroke_width=3)
    post = [solids.cast_shadow(22), solids.turned(IRON, (12, 0), (7, -12), (6, -30), (3.5, -40), (3.5, -122)),
            board(0, -38, 15, 6, IRON), glass, svg.line("M0,-128 V-162", IRON.dark, 1.4), board(0, -125, 26, 7, IRON),
            solid("M-23,-161 Q-8,-168 0,-182 Q8,-168 23,-161Z", IRON), shapes.ball(0, -184, 4, GOLD)]
    halo = svg.Drawing(100, 100, svg.circle(0, 0, 50, svg.haze("#ffe27a", 0.6)))
    return [Part(standing(56, 192, post, below=12)), Part(halo, 0, -145, rig.glimmer(dimmest=0.5))]


def _letter_box():
    box = [solids.post(0, 0, 10, 70, WOOD), solid("M-27,-62 V-84 Q-27,-100 -11,-100 H14 Q29,-100 29,-84 V-62Z", RED),
           solid("M-27,-62 V-84 C-27,-105 -1,-105 -1,-84 V-62Z", CORAL), svg.line("M-20,-82 h12", RED.line, 3),
           svg.place(greenery.floret(8, PAINT), 14, -79)]
    return [Part(standing(64, 104, box)), creatures.bird(6, -100, creatures.FUR, CORAL, -1)]


def _pinwheel():
    vanes = [svg.place([solid("M0,0 L0,-28 Q20,-22 14,-8Z", tones)], turn=72 * index)
             for index, tones in enumerate((RED, YELLOW, GREEN, BLUE, PINK))]
    return [Part(standing(36, 76, solids.cast_shadow(13), beam("M0,0 V-70", PAINT, 3))),
            Part(svg.Drawing(62, 62, vanes, shapes.ball(0, 0, 4, GOLD)), 0, -70, rig.spin(2))]


def _rabbit():
    return [Part(svg.Drawing(90, 36, solids.cast_shadow(34, 0.3))), creatures.rabbit()]


def _songbird(tones, breast, lag):
    def course(phase):
        return (130 * swell(phase, 1, lag) + 16 * swell(phase, 5),
                -170 + 40 * swell(phase, 2, lag) + 6 * swell(phase, 13))

    def facing(phase):
        # The way it flies, turning about at either end of its course.
        return max(-1, min(1, 3 * math.cos(2 * math.pi * (phase - lag)))), 1

    wing, body = creatures.songbird(tones, breast)
    flap = Motion("scale", lambda phase: (1, 0.25 + 0.75 * abs(swell(phase, 24, lag))), 96)
    return Part(body, 0, 0, [Motion("move", course, 104), Motion("scale", facing, 32), *rig.sway(8, lag)],
                [Part(wing, -2, -2, [flap])])


def _songbirds():
    """A robin and a blue tit chasing each other about."""
    return [_songbird(ROBIN, ORANGE, 0), _songbird(BLUE.mixed(creatures.FUR.dark, 0.35), YELLOW, 0.3)]


# Each one's parts, and the seconds of its loop.
SKELETONS = {"lamp": (_lamp, 3), "letter_box": (_letter_box, 5), "pinwheel": (_pinwheel, 3), "rabbit": (_rabbit, 5),
             "songbirds": (_songbirds, 12)}


def _petal(chance, age):
    """A camellia's petal on the wind: they fall in winter as well as in spring."""
    x, y = chance.uniform(-140, 10) + 130 * age, chance.uniform(-140, 20) + 110 * age + 9 * swell(age, 1.5)
    petal = svg.place(plants.petal(14, 10.5, flowers.EVERGREEN["pink_camellia"].tones), y=7)
    return svg.place(petal, x, y, turn=chance.uniform(0, 360) + 260 * age,
                     opacity=min(1, 3 * math.sin(math.pi * age)))


def _twinkle(chance, age):
    return svg.place(shapes.sparkle(chance.uniform(9, 16)), chance.uniform(-115, 115),
                     chance.uniform(10, 120) - 24 * age, math.sin(math.pi * age), 60 * age)


# How one speck of each looks at an age from 0 to 1.
FLIP_BOOKS = {"petals": _petal, "twinkles": _twinkle}
SPECKS = 9


def _frame(speck, progress):
    """The specks are born one after another; the first is already there in the first frame, the last in the last."""
    ages = [progress * 1.5 - 0.5 * index / (SPECKS - 1) for index in range(SPECKS)]
    return [speck(random.Random(index), age) for index, age in enumerate(ages) if 0 < age < 1]


def assets():
    folder = f"{SUMMER.folder}/object"
    for name, (parts, seconds) in SKELETONS.items():
        yield from rig.looping(f"{folder}/{name}/{name}", parts(), seconds).assets()
    for name, speck in FLIP_BOOKS.items():
        for frame in range(1, FRAME_COUNT + 1):
            yield picture(f"{folder}/{name}{frame:02d}.png", FRAME_SIZE, FRAME_SIZE,
                          _frame(speck, frame / (FRAME_COUNT + 1)))
