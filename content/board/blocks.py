"""Each skin as a block (a bud on a square of leaves), as the flower it opens into, as a petal and as icons."""

from string import ascii_lowercase

from kit import flowers, plants, svg
from kit.assets import enlarged, picture
from kit.palette import DEEP_LEAF, FIR, LEAF, YOUNG_LEAF

BLOCK_SIZE = 88
FLOWER_SIZE = 80
# A block's frame is named with one of these letters: the first in the tray, the others, each turned, on the board.
IN_TRAY = "b"
TURNS = {IN_TRAY: 0, "c": 0, "d": 17, "e": -14}


def _rosette(name, turn, sunlight):
    """Leaves that fill the tile to its corners, so that neighbouring blocks read as one piece."""
    form, tones = ("holly", FIR) if name == "poinsettia" else ("leaf", LEAF)
    tones = tones.mixed(YOUNG_LEAF.light, sunlight)
    return svg.join(svg.box(78, 78, DEEP_LEAF.dark, 18),
                    svg.around(plants.leaf(47, 32, DEEP_LEAF.mixed(tones.base, 0.35)), 8, 22.5),
                    svg.around(svg.place(plants.leaf(38, 34, tones, form), y=-21), 4, 45 + turn * 0.15))


def _dew(x, y):
    return svg.join(svg.circle(x + 0.5, y + 1, 3.8, DEEP_LEAF.line, fill_opacity=0.4),
                    svg.circle(x, y, 3.5, svg.linear("#6fc890", "#e4fff4")),
                    svg.circle(x - 1.1, y - 1.2, 1.1, "#ffffff"))


def block(name, variant="c"):
    turn = TURNS[variant]
    # In the tray the blocks overlap, so there the leaves draw back from their neighbours' buds; and they are paler,
    # to stand out from its dark wood.
    spread, radius, sunlight = (0.88, 36, 0.35) if variant == IN_TRAY else (1, 37.5, 0)
    return svg.join(svg.place(_rosette(name, turn, sunlight), scale=spread), variant == "d" and _dew(-31, -30),
                    svg.shadow(flowers.bud(name, radius, turn=turn), 2.5, 2, 0.75, colour=DEEP_LEAF.line))


def frames():
    found = {}
    for number, name in enumerate(flowers.SKINS, 1):
        for variant in TURNS:
            # Blocks are drawn much smaller than the sheet holds them; a trace of blur stops them glittering.
            softened = svg.blur(block(name, variant), 0.5 if variant == IN_TRAY else 0.28)
            found[f"block_{variant}{number:02d}.png"] = svg.Drawing(BLOCK_SIZE, BLOCK_SIZE, softened)
        bloom = svg.shadow(flowers.flower(name, 36), 1, 1.2, 0.5)
        found[f"eff_block{number:02d}_a.png"] = svg.Drawing(FLOWER_SIZE, FLOWER_SIZE, bloom)
    return found


def assets():
    for number, (name, letter) in enumerate(zip(flowers.SKINS, ascii_lowercase), 1):
        yield picture(f"Quadrivo/eff_petal_{letter}.png", 48, 48, flowers.loose_petal(name, 41))
        yield picture(f"NewUI/icon/icon_block{number:02d}_a.png", 220, 220,
                      svg.shadow(flowers.flower(name, 98), 3, 2.5))
        yield enlarged(picture(f"NewUI/icon/icon_block{number:02d}_c.png", 100, 100, svg.place(block(name), scale=1.1)))
