"""The ground behind the board and the title: a dug bed in a lawn, or in snow.

It is drawn in screen pixels from the top left and halved, since the game doubles it. The grid is added to it as light
and lies elsewhere on every screen shape, so the whole bed stays dark and even.
"""

import math
import random

from kit import flowers, plants, shapes, svg
from kit.assets import Picture
from kit.palette import FIR, GRASS, PINK, RED, SNOW, SOIL, STONE, WHITE, mix

WIDTH, HEIGHT = 720, 1280
BED_COLOUR = "#36200f"
BED_CENTRE = (360, 550)
BED_REACH = (356, 358)


def _bed_edge(count, outset=0):
    """Points clockwise round the bed, a square with soft corners, each with its outward angle."""
    half_x, half_y = (reach + outset for reach in BED_REACH)
    for index in range(count):
        angle = 360 * index / count
        across, down = svg.polar(1, angle)
        distance = (abs(across) ** 26 + abs(down) ** 26) ** (-1 / 26)
        facing = math.degrees(math.atan2((across * distance) ** 25, -(down * distance) ** 25))
        yield BED_CENTRE[0] + across * distance * half_x, BED_CENTRE[1] + down * distance * half_y, facing


def _outside_bed(chance, count):
    """Places on the strips above and below the bed, from back to front."""
    rows = [chance.choice((chance.uniform(0, 178), chance.uniform(935, HEIGHT), chance.uniform(935, HEIGHT)))
            for _ in range(count)]
    return [(chance.uniform(0, WIDTH), y) for y in sorted(rows)]


def _earth(chance):
    clods = []
    for _ in range(900):
        x, y, size = chance.uniform(0, WIDTH), chance.uniform(180, 920), chance.uniform(2, 6.5)
        clods += [svg.ellipse(x + 1, y + 2.5, size * 1.3, size, SOIL.line, fill_opacity=0.2),
                  svg.ellipse(x, y, size * 1.3, size, "#4a2e17", fill_opacity=0.32)]
    furrows = [svg.line(svg.smooth([(x, y + chance.uniform(-3, 3)) for x in range(0, WIDTH + 1, 90)], closed=False),
                        SOIL.line, 9, stroke_opacity=0.3) for y in range(230, 900, 80)]
    return svg.join(svg.rect(0, 0, WIDTH, HEIGHT, BED_COLOUR), svg.blur(furrows, 4), clods)


def _around_bed(edge, *cover):
    """Shows the cover everywhere but inside the edge, and lets it shade the bed's rim."""
    window = svg.path(f"M-40,-40 H{WIDTH + 40} V{HEIGHT + 40} H-40Z {edge}", clip_rule="evenodd")
    return svg.join(svg.blur(svg.line(edge, "#140a04", 20, stroke_opacity=0.6), 5), svg.clipped(window, cover))


def _patches(chance, colours, opacity):
    return [svg.ellipse(x, y, chance.uniform(70, 150), chance.uniform(25, 50),
                        svg.haze(chance.choice(colours), opacity)) for x, y in _outside_bed(chance, 46)]


def _pebble(x, y, size):
    return svg.join(svg.ellipse(x + 1, y + size * 0.45, size * 1.4, size * 0.8, svg.haze("#10300c", 0.6)),
                    svg.ellipse(x, y, size, size * 0.72, shapes.rounded(STONE), stroke=STONE.line, stroke_width=1.2))


def _lawn():
    chance = random.Random(3)
    turf = svg.linear((0, "#4aa23e"), (0.15, "#62b848"), (0.72, "#5cb345"), (1, "#358a38"), end=(0, HEIGHT),
                      absolute=True)
    greens = ("#4a9c3a", "#58ae42", "#6cc04c", "#86d05a")
    tufts = [svg.place(plants.grass_tuft(chance.uniform(11, 20), chance.choice((*greens, "#3f8f36"))), x, y)
             for x, y in _outside_bed(chance, 620)]
    fringe = [svg.place(plants.grass_tuft(chance.uniform(13, 22), chance.choice(greens), 4), x, y,
                        turn=facing + 180 + chance.uniform(-25, 25)) for x, y, facing in _bed_edge(420, 5)]
    clover = svg.shared(svg.around(plants.petal(10, 10, GRASS, "notched", 0), 3))
    meadow = [[svg.place(clover, x, y, turn=x) for x, y in _outside_bed(chance, 34)],
              [_pebble(x, y, chance.uniform(6, 10)) for x, y in _outside_bed(chance, 7)],
              [svg.place(flowers.flower(*chance.choice((("daisy", 11, WHITE), ("daisy", 9, WHITE), ("cherry", 9, PINK),
                                                        ("forget_me_not", 8)))), x, y)
               for x, y in _outside_bed(chance, 34)]]
    edge = svg.smooth([(x, y) for x, y, _ in _bed_edge(80)])
    return [_earth(chance), _around_bed(edge, svg.rect(0, 0, WIDTH, HEIGHT, turf),
                                        _patches(chance, (GRASS.light, GRASS.dark), 0.3), tufts),
            fringe, svg.shadow(meadow, 2, 1.5, 0.35)]


def _holly():
    return svg.shared((svg.place(plants.leaf(32, 22, FIR, "holly"), turn=turn) for turn in (-75, 60, 175)),
                      svg.around(shapes.ball(0, -5, 5.5, RED), 3))


def _snow():
    chance = random.Random(12)
    edge = svg.smooth([(x, y) for x, y, _ in _bed_edge(80, 4)])
    heaps = [svg.place(svg.ellipse(0, -3, chance.uniform(16, 36), chance.uniform(8, 14), SNOW.light), x, y, turn=facing)
             for x, y, facing in _bed_edge(96, 3)]
    field = svg.linear((0, "#b4d0f0"), (0.14, SNOW.base), (0.73, SNOW.base), (1, "#a8c6ec"), end=(0, HEIGHT),
                       absolute=True)
    drift = svg.linear((0, "#ffffff", 0.85), (0.7, "#ffffff", 0))
    drifts = [svg.path(svg.smooth([(x, y + chance.uniform(-16, 16)) for x in range(-60, WIDTH + 150, 140)], False)
                       + "v90 H-60Z", drift) for y in (40, 115, 985, 1075, 1160, 1230)]
    bank = [svg.place(svg.silhouette(heaps, mix(SNOW.dark, SNOW.line, 0.3)), y=4), svg.blur(heaps, 1)]
    glints = [svg.place(shapes.sparkle(chance.uniform(5, 10), halo=None), x, y) for x, y in _outside_bed(chance, 70)]
    sprigs = [svg.place(_holly(), x, y, chance.uniform(0.7, 0.95), x)
              for x, y in ((70, 120), (400, 140), (640, 90), (190, 1000), (520, 1040), (250, 1172), (500, 1176))]
    return [_earth(chance), _around_bed(edge, svg.rect(0, 0, WIDTH, HEIGHT, field), _patches(chance, [SNOW.dark], 0.6),
                                        drifts, glints),
            bank, svg.shadow(sprigs, 3, 2.5, 0.4, colour="#3a5c98")]


def assets():
    for path, ground in (("Quadrivo/bg.png", _lawn()), ("event/Christmas/Quadrivo/bg.png", _snow())):
        halved = svg.Drawing(WIDTH / 2, HEIGHT / 2, svg.place(ground, scale=0.5), origin=svg.TOP_LEFT)
        yield Picture(path, halved, density=2, exact_colours=True)
