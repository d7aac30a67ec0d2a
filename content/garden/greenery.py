"""Shrubs, trees and border flowers. Each stands on the origin unless it says otherwise."""

import math
import random
from functools import cache

from garden.layout import trace
from garden.solids import BARK, beam, edged, sidelit, solid
from kit import flowers, plants, shapes, svg
from kit.palette import CREAM, FIR, LEAF, RED, SNOW, YELLOW, Tones, mix

SHRUB = Tones("#a4e060", "#48a83e", "#1f7438", "#0f4528")
LIME = Tones("#e0f582", "#8ccc46", "#42963a", "#1f5c2c")
HOLLY = Tones("#74cc84", "#2a8c58", "#155a44", "#0a3430")
BLOSSOM = Tones("#fff2f6", "#ffaecc", "#dc5c9c", "#8c2c68")
FROST = Tones("#ffffff", "#d4e6fa", "#8fb0e2", "#5a74b4")

_SNOW_PAINT = svg.linear((0.35, SNOW.light), (0.7, SNOW.base), (1, SNOW.dark), end=(0.3, 1))


def snow(outline):
    return svg.join(svg.place(svg.path(outline, "#14284c", fill_opacity=0.25), 1, 3),
                    svg.path(outline, _SNOW_PAINT, stroke=SNOW.line, stroke_width=1.2))


def snow_mound(radius, seed=0):
    """Snow on the upper half of a ball centred on the origin."""
    chance = random.Random(seed)
    hem = [(x, (-6 if index % 2 else -18) + chance.uniform(-5, 5) - x * 0.12)
           for index, x in enumerate(range(32, -40, -13))]
    return svg.place(snow(svg.smooth([(-48, -14), (-36, -38), (-8, -50), (24, -45), (45, -20), *hem])),
                     scale=radius / 50)


@cache
def _puff(tones, variant, snowy):
    chance = random.Random(variant)
    spots = [svg.polar(41 * math.sqrt(index / 64), index * 137.5 + chance.uniform(-9, 9)) for index in range(64)]
    blade = plants.outline("pointed", 23, 15)
    leaves = []
    # The leaves overlap like tiles, outwards from the spot that the sun strikes.
    for x, y in sorted(spots, key=lambda spot: -math.dist(spot, (-7, -14))):
        lit = min(max(0.52 - (x * 0.45 + y * 0.9) / 78 + chance.uniform(-0.11, 0.11), 0), 1)
        colour = mix(tones.dark, tones.base, lit * 2) if lit < 0.5 else mix(tones.base, tones.light, lit * 2 - 1)
        leaf = svg.path(blade, colour, stroke=mix(colour, tones.line, 0.5), stroke_width=1.2)
        leaves.append(svg.place(svg.place(leaf, y=10), x, y * 0.92,
                                turn=math.degrees(math.atan2(x + 7, -14 - y)) + chance.uniform(-22, 22)))
    return svg.shared(svg.circle(2, 6, 56, svg.radial((0.7, tones.line, 0.5), (1, tones.line, 0))),
                      svg.circle(0, 0, 42, tones.dark), leaves, snowy and snow_mound(50, variant))


def puff(x, y, radius, tones=SHRUB, seed=0, snowy=False):
    """A ball of leaves centred on (x, y)."""
    return svg.place(_puff(tones, seed % 4, snowy), x, y, radius / 50)


@cache
def _floret(tones):
    petal = svg.ellipse(0, -5.6, 3.9, 4.6, svg.linear(tones.light, tones.base), stroke=tones.dark, stroke_width=0.7)
    return svg.shared(svg.around(petal, 5), svg.circle(0, 0, 2.7, YELLOW.dark if tones == YELLOW else YELLOW.base))


def floret(radius, tones):
    """A plain five-petalled flower that still reads when it is tiny."""
    return svg.place(_floret(tones), scale=radius / 10)


def berries(radius=5):
    return svg.shared([shapes.ball(*svg.polar(radius, angle), radius, RED) for angle in (10, 130, 250)])


def sprinkle(blooms, width, height, count, y=0, seed=0):
    """The given blooms in turn, spread evenly over an ellipse."""
    chance = random.Random(seed)
    spots = [svg.polar(math.sqrt((index + 0.5) / count), index * 137.5 + seed * 50) for index in range(count)]
    return [svg.place(blooms[index % len(blooms)], across * width / 2, y + along * height / 2,
                      chance.uniform(0.8, 1.1), chance.uniform(-25, 25))
            for index, (across, along) in enumerate(spots)]


def bush(width, tones=SHRUB, blooms=(), seed=0, snowy=False):
    """A shrub about 0.75 as tall as it is wide."""
    lobes = ((-0.12, -0.46, 0.27), (0.17, -0.41, 0.25), (-0.28, -0.2, 0.23), (0.29, -0.18, 0.22), (0, -0.17, 0.26))
    side = 1 if seed % 2 else -1
    return svg.join([puff(x * width * side, y * width, radius * width, tones, seed + index, snowy)
                     for index, (x, y, radius) in enumerate(lobes)],
                    blooms and sprinkle(blooms, width * 0.84, width * 0.56, int(width / 11), -width * 0.29, seed))


def crown(width, tones=SHRUB, blooms=(), seed=0, snowy=False):
    """A tree's foliage, centred on the origin."""
    lobes = ((0, -0.22, 0.22), (-0.21, -0.14, 0.19), (0.22, -0.13, 0.19), (-0.33, 0.05, 0.17), (0.33, 0.06, 0.17),
             (0.17, 0.18, 0.18), (-0.16, 0.18, 0.18), (0.11, -0.01, 0.19), (-0.1, -0.02, 0.2))
    return svg.join([puff(x * width, y * width, radius * width, tones, seed + index, snowy)
                     for index, (x, y, radius) in enumerate(lobes)],
                    blooms and sprinkle(blooms, width * 0.86, width * 0.66, int(width / 13), 0, seed))


def trunk(height):
    edge = "M-.26,.02 Q-.1,-.06 -.09,-.4 Q-.1,-.7 -.3,-1 L-.16,-1 L0,-.74 L.14,-1 L.28,-1 Q.1,-.7 .1,-.4 " \
           "Q.11,-.06 .27,.02 Q.14,.06 .07,.02 Q0,.1 -.08,.02 Q-.15,.06 -.26,.02Z"
    furrows = "M-.04,-.08 Q-.01,-.3 -.04,-.55 M.05,-.16 Q.03,-.35 .05,-.48"
    return svg.join(svg.path(plants.stretch(edge, height, height), sidelit(BARK), **edged(BARK, 2)),
                    svg.line(plants.stretch(furrows, height, height), BARK.line, 2, stroke_opacity=0.4))


def tree(width, tones=SHRUB, blooms=(), seed=0, snowy=False):
    return svg.join(trunk(width * 0.55), svg.place(crown(width, tones, blooms, seed, snowy), y=-width * 0.68))


@cache
def _fir(snowy):
    def bough(width, height, foot, teeth):
        tips = [(width * (0.5 - index / teeth), foot + width * 0.13 * math.sin(math.pi * index / teeth))
                for index in range(teeth + 1)]
        hem = "".join(f"Q{x + width / teeth / 2:.1f},{y + 9:.1f} {x:.1f},{y:.1f}" for x, y in tips[1:])
        waist = f"{width * 0.16:.1f},{foot - height * 0.35:.1f}"
        return f"M0,{foot - height} Q{waist} {width / 2},{foot}{hem}Q-{waist} 0,{foot - height}Z"

    parts = [svg.rect(-9, -30, 18, 32, sidelit(BARK), 4)]
    for width, foot in ((150, -36), (124, -74), (96, -110), (64, -144)):
        needles = "".join(f"M{x * width * 0.7:.0f},{foot - 14} L{x * width:.0f},{foot + 9 - abs(x) * 24:.0f}"
                          for x in (-0.36, -0.24, -0.12, 0, 0.12, 0.24, 0.36))
        parts += [svg.place(svg.path(bough(width * 0.94, 60, foot, 6), FIR.line, fill_opacity=0.3), 1, 7),
                  svg.path(bough(width, 76 if width > 70 else 58, foot, 6), sidelit(FIR), **edged(FIR)),
                  svg.line(needles, FIR.light, 2, stroke_opacity=0.6),
                  snowy and snow(bough(width * 0.76, 62 if width > 70 else 45, foot - 14, 4))]
    return svg.shared(parts)


def fir(height, snowy=False):
    return svg.place(_fir(snowy), scale=height / 200)


def blades(height, tones=LEAF, count=5, spread=80):
    """A fan of narrow leaves."""
    leaf = svg.path(plants.outline("pointed", height, height * 0.2), shapes.shaded(tones), **edged(tones, 1))
    leans = sorted((index / (count - 1) - 0.5 for index in range(count)), key=abs, reverse=True)
    return svg.join(svg.place(leaf, lean * 6, scale=1 - abs(lean) * 0.5, turn=lean * spread) for lean in leans)


@cache
def tulip(tones):
    """56 tall."""
    cup = [solid("M-7,-8 Q-5,-20 0,-24 Q5,-20 7,-8Z", tones.mixed(tones.dark, 0.4)),
           solid("M0,1 C14,1 13,-14 10,-22 C2,-18 -4,-8 0,1Z", tones),
           solid("M1,1 C-14,2 -13,-14 -10,-22 C0,-18 8,-6 1,1Z", tones)]
    return svg.shared(beam("M0,0 V-34", LEAF, 1.6), blades(40, LEAF, 2, 50), svg.place(cup, y=-32))


@cache
def raceme(tones):
    """A tapering spike of small flowers, 60 long: a lupin's head or, upside down, wisteria."""
    beads = [svg.circle(side * (8 - row * 0.8), -5 - row * 6.4 + (0 if side else 3), 5.2 - row * 0.33,
                        mix(tones.base, tones.light, row / 11 + 0.2 - side * 0.2), stroke=tones.dark, stroke_width=0.9)
             for row in range(8, -1, -1) for side in (1, -1, 0)]
    return svg.shared(beads)


def lupins(tones, height=90):
    spikes = [svg.place([svg.line("M0,0 V-34", LEAF.dark, 3), svg.place(raceme(tones), y=-30)], x, 0, size, x * 0.8)
              for x, size in ((-14, 0.8), (14, 0.86), (0, 1))]
    return svg.place([spikes, plants.fan(34, 7, 170)], scale=height / 90)


def stemmed(name, height, radius, lean=0):
    """One of the board's flowers on a leafy stalk."""
    leaves = [svg.place(plants.leaf(radius * 1.3), lean * share ** 2, -height * share, turn=turn)
              for share, turn in ((0.3, -62), (0.48, 60))]
    return svg.join(beam(f"M0,0 Q0,{-height / 2} {lean},{-height}", LEAF, 1.5 + radius / 12), leaves,
                    svg.place(flowers.flower(name, radius), lean, -height))


def garland(points, blooms=(), leaf_length=20, gap=30, seed=0, tones=LEAF):
    """Leaves along a curve through the points, with the blooms in turn every `gap`."""
    chance = random.Random(seed)
    leaf = svg.shared(plants.leaf(leaf_length, tones=tones))
    curve, leaves, heads, run = trace(points, 24), [], [], 0
    for start, (x, y) in zip(curve, curve[1:]):
        run += math.dist(start, (x, y))
        while len(leaves) < run / leaf_length * 4.5:
            leaves.append(svg.place(leaf, x, y, chance.uniform(0.75, 1.1), len(leaves) * 137.5))
        if blooms and len(heads) + 0.3 < run / gap:
            heads.append(svg.place(blooms[len(heads) % len(blooms)], x + chance.uniform(-4, 4),
                                   y + chance.uniform(-4, 4), chance.uniform(0.85, 1.1), chance.uniform(-40, 40)))
    return svg.join(leaves, heads)


def toadstool(height, tones=RED):
    spots = [svg.ellipse(x, y, radius, radius * 0.75, CREAM.light)
             for x, y, radius in ((-10, -25, 3.6), (2, -33, 3.2), (11, -24, 3))]
    return svg.place([svg.path("M-7,0 Q0,4 7,0 L4,-20 H-4Z", sidelit(CREAM), **edged(CREAM)),
                      solid("M-21,-19 C-20,-45 20,-45 21,-19 Q0,-11 -21,-19Z", tones), spots], scale=height / 39)


def reeds(height, tones=LIME):
    heads = [svg.place([svg.line(f"M0,0 V{-tall - 8}", LEAF.dark, 2), beam(f"M0,{-tall} v16", BARK, 6)], turn=lean)
             for tall, lean in ((height * 0.82, -11), (height, 1), (height * 0.74, 13))]
    return svg.join(heads, blades(height * 0.72, tones, 7, 70))
