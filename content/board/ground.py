"""The ground behind the board and the title: a sunlit lawn, or a field of snow.

It is drawn in screen pixels from the top left and halved, since the game doubles it.
"""

import random

from kit import flowers, plants, shapes, svg
from kit.assets import Picture
from kit.palette import FIR, GRASS, PINK, RED, SNOW, STONE, SUNLIGHT, WHITE

WIDTH, HEIGHT = 720, 1280
# The title shows this ring before its logo; on a screen of any shape the board hides it.
RING_CENTRE = (360, 600)
RING_RADIUS = 150
WILD_FLOWERS = (("daisy", 11, WHITE), ("daisy", 9, WHITE), ("cherry", 9, PINK), ("forget_me_not", 8))


def _scattered(chance, count):
    """Places all over the screen, from back to front."""
    return [(chance.uniform(0, WIDTH), y) for y in sorted(chance.uniform(0, HEIGHT) for _ in range(count))]


def _ring(*kinds, count):
    """The kinds of plant in turn, round the middle of the screen."""
    places = (svg.polar(RING_RADIUS, 360 * index / count) for index in range(count))
    return svg.place([svg.place(kinds[index % len(kinds)], x, y, turn=x + y) for index, (x, y) in enumerate(places)],
                     *RING_CENTRE)


def _field(chance, edge, middle, patch_colours, patch_opacity):
    """Dappled ground that is lightest where the sun falls on its middle."""
    paint = svg.radial((0.25, middle), (1, edge), centre=RING_CENTRE, radius=780, absolute=True)
    patches = [svg.ellipse(x, y, chance.uniform(70, 150), chance.uniform(25, 50),
                           svg.haze(chance.choice(patch_colours), patch_opacity)) for x, y in _scattered(chance, 60)]
    return [svg.rect(0, 0, WIDTH, HEIGHT, paint), patches]


def _pebble(x, y, size):
    return svg.join(svg.ellipse(x + 1, y + size * 0.45, size * 1.4, size * 0.8, svg.haze("#10300c", 0.6)),
                    svg.ellipse(x, y, size, size * 0.72, shapes.rounded(STONE), stroke=STONE.line, stroke_width=1.2))


def _lawn():
    chance = random.Random(3)
    greens = ("#3f8f36", "#4a9c3a", "#58ae42", "#6cc04c", "#86d05a")
    tufts = [svg.place(plants.grass_tuft(chance.uniform(11, 20), chance.choice(greens)), x, y)
             for x, y in _scattered(chance, 900)]
    clover = svg.shared(svg.around(plants.petal(10, 10, GRASS, "notched", 0), 3))
    wild = [svg.shared(flowers.flower(*kind)) for kind in WILD_FLOWERS]
    posies = [svg.shared(flowers.posy(name, size))
              for name, size in (("daisy", 24), ("forget_me_not", 16), ("cherry", 22), ("forget_me_not", 16))]
    meadow = [[svg.place(clover, x, y, turn=x) for x, y in _scattered(chance, 60)],
              [_pebble(x, y, chance.uniform(6, 10)) for x, y in _scattered(chance, 9)],
              [svg.place(chance.choice(wild), x, y) for x, y in _scattered(chance, 70)], _ring(*posies, count=24)]
    return [_field(chance, "#358a38", "#68bd4a", (GRASS.light, GRASS.dark), 0.3),
            svg.circle(*RING_CENTRE, 300, svg.haze(SUNLIGHT, 0.4)), tufts, svg.shadow(meadow, 2, 1.5, 0.35)]


def _snow():
    chance = random.Random(12)
    drift = svg.linear((0, "#ffffff", 0.85), (0.7, "#ffffff", 0))
    drifts = [svg.path(svg.smooth([(x, y + chance.uniform(-16, 16)) for x in range(-60, WIDTH + 150, 140)], False)
                       + "v90 H-60Z", drift) for y in range(40, HEIGHT, 105)]
    glints = [svg.place(shapes.sparkle(chance.uniform(5, 10), halo=None), x, y) for x, y in _scattered(chance, 140)]
    holly = svg.shared((svg.place(plants.leaf(32, 22, FIR, "holly"), turn=turn) for turn in (-75, 60, 175)),
                       svg.around(shapes.ball(0, -5, 5.5, RED), 3))
    sprigs = [svg.place(holly, x, y, chance.uniform(0.7, 0.95), x)
              for x, y in ((70, 120), (400, 140), (640, 90), (48, 420), (676, 340), (670, 660), (56, 760), (190, 1000),
                           (520, 1040), (250, 1172), (500, 1176))]
    wreath = _ring(holly, svg.shared(flowers.flower("poinsettia", 30)), holly, count=24)
    return [_field(chance, "#a8c6ec", "#dceafc", [SNOW.dark], 0.6), drifts, glints,
            svg.shadow([sprigs, wreath], 3, 2.5, 0.4, colour="#3a5c98")]


def assets():
    for path, ground in (("Quadrivo/bg.png", _lawn()), ("event/Christmas/Quadrivo/bg.png", _snow())):
        halved = svg.Drawing(WIDTH / 2, HEIGHT / 2, svg.place(ground, scale=0.5), origin=svg.TOP_LEFT)
        yield Picture(path, halved, density=2)
