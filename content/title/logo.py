"""The game's name on a wooden sign in a wreath. The long word fits between the borders of the narrowest screen."""

import random

from kit import flowers, plants, shapes, svg
from kit.assets import picture
from kit.palette import DEEP_LEAF, GOLD, INK, LEAF, RED, SUNLIGHT, YOUNG_LEAF

# Each letter of the name with its size, centre and tilt.
LETTERS = (("P", 128, -192, 0, -6), ("e", 108, -136, 4, -3), ("t", 108, -86, 0, 2), ("a", 108, -36, -1, -2),
           ("l", 108, 9, -2, 2), ("o", 108, 53, -1, 0), ("o", 108, 113, 1, 0), ("m", 108, 187, 5, 5))
WREATH_FLOWERS = (("forget_me_not", 24, -168, 104), ("daisy", 33, -122, 116), ("forget_me_not", 22, 172, 100),
                  ("pansy", 32, 128, 116), ("daisy", 22, -34, 172), ("forget_me_not", 20, 38, 172),
                  ("sunflower", 44, -66, 126), ("cherry", 40, 70, 126), ("rose", 50, 2, 124),
                  ("forget_me_not", 20, -92, -152), ("marigold", 22, 94, -152), ("daisy", 28, -52, -166),
                  ("daisy", 28, 54, -166), ("lotus", 42, 0, -176))


def _wreath():
    chance = random.Random(7)
    rings = []
    for tones, count, reach, length in ((DEEP_LEAF, 26, 1, 104), (LEAF, 24, 0.9, 86), (YOUNG_LEAF, 18, 0.8, 66)):
        leaves = []
        for index in chance.sample(range(count), count):
            angle = 360 * (index + 0.5) / count
            x, y = svg.polar(reach, angle)
            is_fern = tones is LEAF and index % 3 == 1
            blade = plants.frond(length * 1.45, bend=22 if x > 0 else -22) if is_fern else plants.leaf(length, None, tones)
            leaves.append(svg.place(blade, x * 180, y * 150 - 10, chance.uniform(0.85, 1.05),
                                    angle + chance.uniform(-14, 14)))
        rings.append(svg.shadow(leaves, 3, 4, 0.6))
    return [svg.ellipse(0, -10, 190, 160, DEEP_LEAF.line), rings]


def _name():
    def word(**style):
        return [svg.place(shapes.lettering(letter, size, **style), x, y, turn=tilt)
                for letter, size, x, y, tilt in LETTERS]

    face = svg.linear((-0.0, "#ffffff"), (0.45, "#fff4c8"), (1, GOLD.base), start=(0, -30), end=(0, 42), absolute=True)
    return [svg.shadow(word(fill=INK, outline_width=12, drop=7), 4, 3, 0.5),
            word(fill=GOLD.dark, outline="#d9780c", outline_width=3, drop=4),
            word(fill=face, outline=face, outline_width=2.2, drop=0)]


def assets():
    series = svg.place([shapes.button(262, 72, RED, 26), svg.place(shapes.lettering("Quadrivo", 47, outline=RED.line), y=-4)],
                       y=-102)
    glints = [svg.place(shapes.sparkle(size), x, y)
              for size, x, y in ((17, -214, -46), (11, 226, -14), (13, 160, -236), (10, -176, 232), (15, -140, -250),
                                 (12, 130, 250))]
    yield picture("UI/title_logo.png", 640, 700, svg.ellipse(0, 0, 320, 350, svg.haze(SUNLIGHT, 0.85)), _wreath(),
                  svg.shadow(shapes.plank(500, 162, 46, thickness=10, seed=3), 7, 6, 0.6), svg.shadow(series, 4, 3, 0.6),
                  svg.shadow([svg.place(flowers.flower(name, radius), x, y) for name, radius, x, y in WREATH_FLOWERS],
                             3, 3, 0.6), svg.place(_name(), y=-4, scale=0.96), glints)
