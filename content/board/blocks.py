"""Each skin as a block (a bud on a square of leaves), as the flower it opens into, as a petal and as icons."""

from string import ascii_lowercase
from typing import NamedTuple

from kit import flowers, plants, svg
from kit.assets import enlarged, picture
from kit.palette import DEEP_LEAF, FIR, LEAF, YOUNG_LEAF

BLOCK_SIZE = 88
FLOWER_SIZE = 80
# A block's frame is named with one of these letters: the first in the tray, the others on the board, where the game
# picks one at random for each block. So that a piece does not look stamped out, the board's three really differ: each
# has its own leaves, its own turn of the bud and its own stage of opening.
IN_TRAY = "b"


class Variant(NamedTuple):
    turn: float
    leaves: float
    opening: bool = False
    dew: bool = False


VARIANTS = {IN_TRAY: Variant(0, 0), "c": Variant(0, 0), "d": Variant(34, 18, dew=True),
            "e": Variant(-22, -14, opening=True)}


def _rosette(name, variant, sunlight):
    """Leaves that fill the tile to its corners, so that neighbouring blocks read as one piece."""
    form, tones = ("holly", FIR) if name == "poinsettia" else ("leaf", LEAF)
    tones = tones.mixed(YOUNG_LEAF.light, sunlight)
    return svg.join(svg.box(78, 78, DEEP_LEAF.dark, 18),
                    svg.around(plants.leaf(47, 32, DEEP_LEAF.mixed(tones.base, 0.35)), 8, 22.5 + variant.leaves),
                    svg.around(svg.place(plants.leaf(38, 34, tones, form), y=-21), 4, 45 + variant.leaves))


def _dew(x, y, size=1):
    return svg.place([svg.circle(0.5, 1, 3.8, DEEP_LEAF.line, fill_opacity=0.4),
                      svg.circle(0, 0, 3.5, svg.linear("#6fc890", "#e4fff4")), svg.circle(-1.1, -1.2, 1.1, "#ffffff")],
                     x, y, size)


def _bud(name, radius, variant):
    closed = flowers.bud(name, radius, turn=variant.turn)
    if not variant.opening:
        return closed
    # The outer petals have begun to part and show behind the bud.
    petal = svg.place(flowers.loose_petal(name, radius * 0.8), y=-radius * 0.72)
    return svg.join(svg.around(petal, 5, variant.turn + 18), closed)


def block(name, variant="c"):
    look = VARIANTS[variant]
    # In the tray the blocks overlap, so there the leaves draw back from their neighbours' buds; and they are paler,
    # to stand out from its dark wood. An opening bud is drawn a little smaller, so that its outer petals stay inside
    # its tile.
    spread, radius, sunlight = (0.88, 36, 0.35) if variant == IN_TRAY else (1, 33 if look.opening else 37.5, 0)
    dew = look.dew and svg.join(_dew(-30, -29, 1.3), _dew(29, 27, 1), _dew(-9, -14, 1.1))
    return svg.join(svg.place(_rosette(name, look, sunlight), scale=spread),
                    svg.shadow(_bud(name, radius, look), 2.5, 2, 0.75, colour=DEEP_LEAF.line), dew)


def frames():
    found = {}
    for number, name in enumerate(flowers.SKINS, 1):
        for variant in VARIANTS:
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
                      svg.shadow(flowers.flower(name, 94), 3, 2.5))
        bud = svg.place(block(name), scale=1.04)
        yield enlarged(picture(f"NewUI/icon/icon_block{number:02d}_c.png", 100, 100, bud))
