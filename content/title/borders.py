"""Banks of leaves along the screen's edges, with the buds and flowers that open on them.

The title and its curtain come up in summer and at Christmas alike, over the lawn or the snow, so everything on them
keeps its leaves and opens in both seasons: evergreen leaves, camellias, hellebores and pansies.
"""

import math
import random

from kit import buds, flowers, plants, svg
from kit.assets import enlarged, picture
from kit.palette import DEEP_LEAF, FIR, LEAF, YOUNG_LEAF

# The flowers of each border in the order of their file numbers, with their radii.
BLOOMS = {
    "up": (("camellia", 33), ("hellebore", 28), ("pink_camellia", 37)),
    "left": (("pink_camellia", 32), ("blue_hellebore", 21), ("camellia", 31)),
    "right": (("hellebore", 32), ("pansy", 23)),
    "down": (("pansy", 22), ("camellia", 32), ("pink_camellia", 38), ("plum_hellebore", 34)),
}
ROW_TONES = ((DEEP_LEAF, DEEP_LEAF, FIR), (DEEP_LEAF, LEAF, LEAF), (LEAF, YOUNG_LEAF, LEAF), (LEAF, FIR, DEEP_LEAF))
# The leaves that keep their green through the winter: no young shoots among them.
EVERGREEN_ROWS = ((DEEP_LEAF, DEEP_LEAF, FIR), (DEEP_LEAF, LEAF, FIR), (LEAF, DEEP_LEAF, LEAF), (LEAF, FIR, DEEP_LEAF))


def bank(length, reach, leaf_length, hidden, seed, row_tones=ROW_TONES, fern_tones=YOUNG_LEAF):
    """Rows of leaves growing up from y = 0, as high as `reach(t)` where t runs from -1 to 1 along the bank.

    Its lowest `hidden` pixels never come on to the screen and are left out.
    """
    chance = random.Random(seed)
    spacing, row_step = leaf_length * 0.46, leaf_length * 0.4
    places = [spacing * index - length / 2 for index in range(-1, int(length / spacing) + 2)]
    heights = [reach(max(-1, min(1, 2 * x / length))) for x in places]
    fern = svg.shared(plants.frond(leaf_length * 1.25, fern_tones))
    rows = [svg.polygon([(places[0], 9), *((x, leaf_length * 0.9 - height) for x, height in zip(places, heights)),
                         (places[-1], 9)], DEEP_LEAF.line)]
    for row in range(int(max(heights) / row_step)):
        blades = [svg.shared(plants.leaf(leaf_length, leaf_length * share, tones))
                  for tones in row_tones[row % len(row_tones)] for share in (0.5, 0.68)]
        leaves = []
        for x, height in chance.sample(list(zip(places, heights)), len(places)):
            size = chance.uniform(0.72, 1.05)
            is_fern = row % 2 == 1 and chance.random() < 0.2
            root = leaf_length * size - height + row * row_step + chance.uniform(0.05, 0.25) * leaf_length
            leaves.append(svg.place(fern if is_fern else chance.choice(blades), x + chance.uniform(-0.4, 0.4) * spacing,
                                    root, (size * chance.choice((-1, 1)), size), chance.uniform(-42, 42)))
        rows.append(svg.shadow(leaves, 0, leaf_length * 0.06, 0.65, colour="#041c0e"))
    return svg.clipped(svg.rect(-length, -hidden - length, 2 * length, length, "#000000"), rows)


def _side_reach(along):
    """Low in the middle, where the logo needs the room on a narrow screen; nowhere high enough to touch the board."""
    return 84 + 26 * math.sin(min(abs(along) * 2.1, 1) * math.pi / 2) ** 2


def _title_borders():
    top = svg.place(bank(360, lambda along: 205 + 38 * along ** 2, 58, 74, 1, EVERGREEN_ROWS, FIR), y=-125, turn=180)
    yield picture("UI/title_leaf_up.png", 360, 250, top,
                  flowers.cluster(("blue_hellebore", 11, -150, 12), ("blue_hellebore", 9, -135, -4),
                                  ("hellebore", 12, 28, 8), ("pink_camellia", 14, -60, -8),
                                  ("blue_hellebore", 10, 140, 5), ("camellia", 12, 148, 70)))
    bottom = svg.place(bank(360, lambda along: 146 + 38 * along ** 2, 58, 38, 2, EVERGREEN_ROWS, FIR), y=95)
    yield picture("UI/title_leaf_down.png", 360, 190, bottom,
                  flowers.cluster(("hellebore", 13, -155, 24), ("blue_hellebore", 11, -8, -18),
                                  ("camellia", 13, 90, 28), ("blue_hellebore", 10, 152, 18),
                                  ("hellebore", 11, -82, -28)))
    for side, turn, seed in (("left", 90, 3), ("right", -90, 4)):
        yield picture(f"UI/title_leaf_{side}.png", 150, 640, svg.place(
            svg.place(bank(640, _side_reach, 50, 42, seed, EVERGREEN_ROWS, FIR), y=75), turn=turn))


def _evergreen(blooms):
    """Flowers given as (name, radius, x, y), upright so that their light falls from the top left, over one shadow."""
    return svg.shadow([svg.place(flowers.flower(name, radius), x, y) for name, radius, x, y in blooms], 2, 2, 0.6)


def _puzzle_borders():
    # These banks frame the board in summer and over the winter snow alike, so they hold evergreen leaves and flowers
    # that open in both seasons: camellias and hellebores. Berries would read as holly, and Christmas, all summer.
    top = svg.place(bank(720, lambda along: 84 + 14 * along ** 4, 62, 26, 5, EVERGREEN_ROWS, FIR), y=-55, turn=180)
    yield picture("UI/leaf_main_up.png", 720, 110, top, _evergreen(
        (("camellia", 21, -300, -2), ("hellebore", 15, -262, -10), ("pink_camellia", 14, -60, -8),
         ("plum_hellebore", 16, 120, -8), ("hellebore", 14, 262, -9), ("camellia", 22, 300, -1),
         ("blue_hellebore", 12, -196, -10), ("blue_hellebore", 11, 34, -10), ("blue_hellebore", 12, 196, -10))))
    bottom = svg.place(bank(720, lambda along: 94 + 36 * along ** 2, 74, 0, 6, EVERGREEN_ROWS, FIR), y=22)
    yield picture("UI/leaf_main_down.png", 720, 220, bottom, _evergreen(
        (("hellebore", 22, -262, -12), ("camellia", 36, -316, -34), ("plum_hellebore", 18, -172, -26),
         ("pink_camellia", 27, -132, -10), ("hellebore", 21, -22, -8), ("camellia", 24, 24, -18),
         ("hellebore", 23, 150, -12), ("plum_hellebore", 16, 186, -30), ("pink_camellia", 21, 264, -12),
         ("camellia", 34, 314, -36), ("blue_hellebore", 15, -214, -20), ("blue_hellebore", 14, -78, -14),
         ("blue_hellebore", 15, 88, -18), ("blue_hellebore", 14, 222, -22))))


def _bud(name, radius):
    """The flower before it opens; the winter flowers, which are no block skins, close into a plain round bud."""
    if name in flowers.SPECIES:
        return flowers.bud(name, radius)
    tones = flowers.EVERGREEN[name].tones
    sheen = svg.place(svg.ellipse(0, 0, 21, 13, svg.haze("#ffffff", 0.5)), -12, -16, turn=-35)
    closed = [buds.collar(5, 34, LEAF, "round", 18, 44), buds.furled(34, 5, tones), sheen]
    return svg.place(closed, scale=radius / 50)


def _blooms():
    for side, blooms in BLOOMS.items():
        for number, (name, radius) in enumerate(blooms, 1):
            size = 2 * radius + 12
            # The bud stays in place under its flower, so its leaves become the flower's.
            leaves = svg.around(plants.leaf(radius * 1.3, radius * 0.72, LEAF), 3, number * 47)
            yield picture(f"UI/title_bud_{side}{number:02d}.png", size * 1.25, size * 1.25,
                          svg.shadow([leaves, _bud(name, radius * 0.55)], 1.5, 1.5, 0.6))
            yield picture(f"UI/title_flower_{side}{number:02d}.png", size, size, flowers.cluster((name, radius, 0, -1)))


def assets():
    yield from _puzzle_borders()
    yield from map(enlarged, (*_title_borders(), *_blooms()))
