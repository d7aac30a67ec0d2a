"""The game's name on a wooden sign in a wreath. The long word fits between the borders of the narrowest screen.

It shows over the summer lawn and over the snow alike: a soft light with the ground showing round it, evergreen leaves
and flowers that open in both seasons.
"""

import random

from kit import flowers, plants, shapes, svg
from kit.assets import picture
from kit.palette import DEEP_LEAF, FIR, GOLD, INK, LEAF, RED, SUNLIGHT

# Each letter of the name with its size, centre and tilt.
LETTERS = (("P", 128, -200, 0, -6), ("e", 108, -142, 5, -3), ("t", 108, -90, 0, 2), ("a", 108, -38, -1, -2),
           ("l", 108, 9, -2, 2), ("o", 108, 54, -2, 0), ("o", 108, 116, 1, 0), ("m", 108, 193, 5, 5))
WREATH_FLOWERS = (("blue_hellebore", 24, -168, 104), ("hellebore", 33, -122, 116), ("blue_hellebore", 22, 172, 100),
                  ("pansy", 32, 128, 116), ("hellebore", 22, -34, 172), ("blue_hellebore", 20, 38, 172),
                  ("pink_camellia", 44, -66, 126), ("plum_hellebore", 40, 70, 126), ("camellia", 50, 2, 124),
                  ("blue_hellebore", 20, -92, -152), ("pansy", 22, 94, -152), ("hellebore", 28, -52, -166),
                  ("hellebore", 28, 54, -166), ("camellia", 42, 0, -176))


def _wreath():
    chance = random.Random(7)
    rings = []
    for tones, count, reach, length in ((DEEP_LEAF, 26, 1, 104), (LEAF, 24, 0.9, 86), (FIR, 18, 0.8, 66)):
        leaves = []
        for index in chance.sample(range(count), count):
            angle = 360 * (index + 0.5) / count
            x, y = svg.polar(reach, angle)
            is_fern = tones is LEAF and index % 3 == 1
            blade = plants.frond(length * 1.45, FIR, 24 * x) if is_fern else plants.leaf(length, tones=tones)
            leaves.append(svg.place(blade, x * 180, y * 150 - 10, chance.uniform(0.85, 1.05),
                                    angle + chance.uniform(-14, 14)))
        rings.append(svg.shadow(leaves, 3, 4, 0.6))
    return [svg.ellipse(0, -10, 190, 160, DEEP_LEAF.line), rings]


def _name():
    face = svg.linear("#ffffff", "#fff4c8", GOLD.base, start=(0, -30), end=(0, 42), absolute=True)

    def word(*styles):
        return [svg.place([shapes.lettering(letter, size, **style) for style in styles], x, y, turn=tilt)
                for letter, size, x, y, tilt in LETTERS]

    return [svg.shadow(word({"fill": INK, "outline_width": 12, "drop": 7}), 4, 3, 0.5),
            word({"fill": INK, "outline_width": 4.5}, {"outline": "#e08410", "outline_width": 1.6, "drop": 4},
                 {"fill": face, "outline": face, "outline_width": 1.2, "drop": 0})]


def _light():
    """A soft pale glow behind the sign and nothing beyond it, so that the season's own ground shows round it: the
    summer lawn in July and the snow at Christmas."""
    # Camellias drop their petals in winter as well as in spring.
    drifting = (("pink_camellia", -170, -200), ("camellia", -40, -320), ("pink_camellia", 70, -282),
                ("camellia", 185, -212), ("pink_camellia", -150, 245), ("camellia", 160, 235))
    return [svg.ellipse(0, -20, 340, 320, svg.haze("#ffffff", 0.95)), svg.ellipse(0, -20, 270, 250, svg.haze(SUNLIGHT)),
            [svg.place(plants.petal(30, 24, flowers.EVERGREEN[name].tones), x, y, turn=x + y)
             for name, x, y in drifting]]


def assets():
    series = [shapes.button(262, 72, 26, RED), svg.place(shapes.lettering("Quadrivo", 47, outline=RED.line), y=-1)]
    glints = [svg.place(shapes.sparkle(size), x, y)
              for size, x, y in ((17, -216, -50), (11, 230, -22), (13, 130, -290), (10, -126, 242), (15, -118, -268),
                                 (12, 120, 250))]
    sign = [shapes.plank(504, 162, 46, thickness=10, seed=3), svg.shadow(svg.place(series, y=-102), 4, 3, 0.5)]
    yield picture("UI/title_logo.png", 720, 1000, _light(), _wreath(), svg.shadow(sign, 7, 6, 0.6),
                  flowers.cluster(*WREATH_FLOWERS), svg.place(_name(), y=-4, scale=0.94), glints)
