"""The saw that mows a line. It travels to the left, throwing clippings, with a gust trailing behind it."""

import random

from kit import flowers, plants, shapes, svg
from kit.assets import picture
from kit.palette import LEAF, RED, STEEL, WHITE, YOUNG_LEAF
from kit.skeleton import EASE_OUT, STEPPED, Skeleton, wave

RUN_TIME = 2.2
TEETH = 16
CLIPPINGS = 8


def _blade():
    step = 360 / TEETH
    rim = [svg.polar(radius, (tooth + share) * step) for tooth in range(TEETH)
           for radius, share in ((52, 0), (66, -0.12), (61, 0.45))]
    vent = svg.line("M0,-41 A41,41 0 0 1 18,-37", STEEL.line, 4.5)
    return svg.Drawing(
        140, 140, svg.polygon(rim, svg.radial((0.5, STEEL.dark), (0.72, STEEL.base), (0.9, STEEL.light)),
                              stroke=STEEL.line, stroke_width=2.2),
        svg.circle(0, 0, 48, stroke=STEEL.light, stroke_width=1.5), svg.around(vent, 5))


def _hub():
    """What does not spin: the light on the steel, and the cap."""
    glint = svg.path("M0,0 L-44,-25 A51,51 0 0 1 -20,-47Z", "#ffffff", fill_opacity=0.6)
    return svg.Drawing(112, 112, svg.blur(svg.around(glint, 2), 2), svg.shadow(shapes.ball(0, 0, 28, RED), 3, 2),
                       flowers.flower("daisy", 19, WHITE))


def _skeleton():
    saw = Skeleton("json/reaper/reaper")
    run = saw.animation("normal")
    chance = random.Random(4)
    for index in range(CLIPPINGS):
        leaf = svg.Drawing(22, 30, svg.place(plants.leaf(24, tones=(LEAF, YOUNG_LEAF)[index % 2]), y=12))
        clipping = saw.part(f"clipping{index}", leaf, x=-20, opacity=0)
        flight = 0.42
        for throw in range(4):
            start = (throw + index / CLIPPINGS) * (flight + 0.02)
            landing = (chance.uniform(70, 170), chance.uniform(60, 120) * (1 if index % 2 else -1))
            run.move(clipping, (start, (0, 0), EASE_OUT), (start + flight, landing, STEPPED))
            run.fade(clipping, (start, 1), (start + flight * 0.7, 1), (start + flight, 0, STEPPED))
        run.rotate(clipping, (0, 0), (RUN_TIME, chance.uniform(-1400, 1400)))
    saw.bone("body")
    shade = svg.circle(0, 0, 85, svg.radial((0.6, "#000000", 0.45), (1, "#000000", 0)))
    saw.part("shadow", svg.Drawing(170, 170, shade), "body")
    saw.part("blade", _blade(), "body")
    saw.part("hub", _hub(), "body")
    run.rotate("blade", (0, 0), (RUN_TIME, 1150)).move("body", *wave(RUN_TIME, (0, -1.5), (0, 1.5), 16))
    return saw


def _gust():
    def fading(colour, opacity):
        return svg.linear((0, colour, 0), (0.16, colour, opacity), (1, colour, 0), end=(1, 0))

    streaks = [svg.path(f"M0,{y - width} Q{length / 2},{y - width} {length},{y * 0.7} Q{length / 2},{y + width} "
                        f"0,{y + width}Z", fading("#ffffff", 0.95))
               for y, width, length in ((-46, 3, 220), (-24, 4, 300), (0, 5, 250), (22, 4, 315), (46, 3, 200))]
    return [svg.blur(svg.path("M8,-50 Q170,-50 310,0 Q170,50 8,50Z", fading("#d8ffb0", 0.7)), 3), streaks]


def assets():
    yield from _skeleton().assets()
    yield picture("Effect/eff_reaper.png", 320, 120, _gust(), origin=(0, 0.5))
