"""The greenery that dresses the boards: flowers in summer, fir and holly at Christmas."""

import random

from kit import flowers, plants, shapes, svg
from kit.palette import DEEP_LEAF, FIR, GOLD, LEAF, RED, YOUNG_LEAF, Tones

NEEDLES = Tones("#8fd8a0", "#35986a", "#1a6848", "#0a3028")


# Leaves that stay green in the snow, for what is shown in both seasons.
EVERGREEN = (FIR, DEEP_LEAF, LEAF)


def blooms(placements):
    """Flowers from (name, x, y, radius), the last in front; the name "berries" gives a bunch of berries."""
    return [svg.place(flowers.berries(radius * 0.4) if name == "berries" else flowers.flower(name, radius), x, y,
                      turn=x * 0.7) for name, x, y, radius in placements]


def sprig(name, radius, turn=0):
    """A flower between two sprays of leaves, which reach 2.3 times its radius."""
    spray = svg.place(plants.fan(radius * 2.2, 3, 70), radius * 0.1, turn=90)
    return svg.join(svg.place(svg.mirrored(spray), turn=turn), flowers.flower(name, radius))


def _swag(reach, length, sprays, seed):
    """Layers of sprays along y = 0 that lean away from the middle and stand tallest there."""
    chance = random.Random(seed)
    parts = []
    for depth, spray in enumerate(map(svg.shared, sprays)):
        for x in range(reach, 0, -int(length * 0.3)):
            for side in (-1, 1):
                lean = 12 + 55 * x / reach + depth * 22 + chance.uniform(-24, 24)
                parts.append(svg.place(spray, side * (x - depth * 9), depth * 4 + chance.uniform(-4, 6),
                                       (1.1 - depth * 0.2 - 0.25 * x / reach) * chance.uniform(0.85, 1.1), side * lean))
    return svg.join(parts)


def leaf_swag(reach, length, seed=0, layers=(DEEP_LEAF, LEAF, YOUNG_LEAF)):
    return _swag(reach, length, [plants.leaf(length, tones=tones) for tones in layers], seed)


def fir_twig(length, tones):
    needles = "".join(f"M0,{-length * step / 11:.1f}l{side * length * (0.25 - step * 0.013):.1f},{-length * 0.2:.1f}"
                      for step in range(10) for side in (-1, 1)) + f"M0,0V{-length}"
    return svg.join(svg.line(needles, tones.line, length * 0.075), svg.line(needles, tones.base, length * 0.045),
                    svg.line(needles, tones.light, length * 0.014, stroke_opacity=0.7))


def fir_swag(reach, length, seed=0):
    return _swag(reach, length, [fir_twig(length, tones) for tones in (FIR.mixed(FIR.line, 0.3), FIR, NEEDLES)], seed)


def holly(size):
    leaves = [svg.place(plants.leaf(size, size * 0.66, LEAF, "holly"), turn=turn) for turn in (-100, 100, 5)]
    return svg.join(leaves, [shapes.ball(x * size, y * size, size * 0.16, RED)
                             for x, y in ((0, -0.14), (-0.15, 0.08), (0.15, 0.08))])


def bauble(radius, tones, cord):
    """Hangs from the origin."""
    y = cord + radius
    return svg.join(svg.line(f"M0,0V{cord}", GOLD.base, 1.6),
                    svg.box(radius * 0.55, radius * 0.5, shapes.shaded(GOLD), 2, y=cord - 1, stroke=GOLD.line),
                    shapes.ball(0, y, radius, tones),
                    svg.line(f"M{-radius * 0.9},{y + radius * 0.1}q{radius * 0.9},{radius * 0.5} {radius * 1.8},0",
                             "#ffffff", radius * 0.15, stroke_opacity=0.75))


def snowflake(radius, opacity=1.0):
    arm = svg.line("M0,0V-50M0,-24l-13,-12M0,-24l13,-12", "#ffffff", 7)
    return svg.place(svg.around(arm, 6), scale=radius / 50, opacity=opacity)
