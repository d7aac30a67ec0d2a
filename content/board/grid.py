"""The framed 8 x 8 bed and the marks that light up its tiles."""

import random

from kit import shapes, svg
from kit.assets import Picture
from kit.palette import GOLD, SOIL, STEEL, WOOD, channels, mix

BED_COLOUR = "#36200f"
TILE = 80
TILES = 8
FRAME_WIDTH = 21
SIZE = TILE * TILES + 2 * (FRAME_WIDTH + 3)


def _tile(column, row, chance):
    """A pad of raked earth; alternate ones are a shade lighter, which helps to count along a line."""
    earth = "#6a4424" if (column + row) % 2 else "#5f3c20"
    crumbs = []
    for _ in range(9):
        x, y, size = chance.uniform(-29, 29), chance.uniform(-27, 29), chance.uniform(0.9, 2.1)
        crumbs += [svg.ellipse(x, y + 1.1, size * 1.3, size, SOIL.dark, fill_opacity=0.35),
                   svg.ellipse(x, y, size * 1.3, size, "#93683c", fill_opacity=0.4)]
    rim = svg.linear((0, "#b08050", 0.55), (0.2, "#b08050", 0.1), (1, "#b08050", 0))
    return svg.place([svg.box(75, 75, mix(earth, SOIL.dark, 0.6), 12),
                      svg.box(75, 72, svg.linear(earth, mix(earth, SOIL.dark, 0.3)), 12, y=-1.5),
                      svg.box(73.5, 71, radius=11.5, y=-1.2, stroke=rim, stroke_width=1.5), crumbs],
                     (column - 3.5) * TILE, (row - 3.5) * TILE)


def _frame():
    """Four mitred boards with a brass bracket on each corner."""
    outer = SIZE / 2
    inner = outer - FRAME_WIDTH
    mitre = svg.polygon([(-outer, -outer), (outer, -outer), (inner, -inner), (-inner, -inner)])
    boards = [svg.place(svg.clipped(mitre, svg.place(
        [svg.box(SIZE, FRAME_WIDTH, svg.linear((0, WOOD.dark), (0.12, WOOD.light), (0.3, "#cf8b45"), (0.75, WOOD.base),
                                               (0.86, WOOD.dark), (1, WOOD.line))),
         shapes.grain(SIZE, FRAME_WIDTH, seed=side), shapes.grain(SIZE, FRAME_WIDTH, seed=side + 4)],
        y=FRAME_WIDTH / 2 - outer)), turn=90 * side) for side in range(4)]
    bracket = svg.place([
        svg.path("M1,46 V15 Q1,1 15,1 H46 Q56,10 46,19 H24 Q19,19 19,24 V46 Q10,56 1,46Z",
                 svg.linear(GOLD.light, "#f2b63a", GOLD.dark, end=(0.8, 0.8)), stroke=GOLD.line, stroke_width=1.5),
        (shapes.ball(x, y, 3.2, STEEL.mixed(GOLD.line, 0.45)) for x, y in ((10, 40), (12, 12), (40, 10)))],
        -outer, -outer)
    return svg.clipped(svg.box(SIZE, SIZE, radius=16), boards, svg.around(bracket, 4))


def _as_added_light(*painted):
    """The game adds the square of this picture to the soil, so store the root of what the soil lacks."""
    def transfer(settings):
        return svg.element("feComponentTransfer", (svg.element(f"feFunc{channel}", **values)
                                                   for channel, values in zip("RGB", settings)))

    return svg.filtered([svg.box(SIZE, SIZE, BED_COLOUR), painted],
                        transfer({"type": "linear", "intercept": -level} for level in channels(BED_COLOUR)),
                        transfer([{"type": "gamma", "exponent": 0.5}] * 3))


def frames():
    landing = svg.box(72, 72, svg.radial((0.3, "#fff2c0", 0.5), (1, "#fff2c0", 0.8), radius=0.7), 12,
                      stroke="#fffbe8", stroke_width=3)
    sunlit = svg.radial("#fffbe0", "#ffd84a", radius=0.7)
    line = svg.glow(svg.box(69, 69, sunlit, 7), "#ffc020", 4.5, strength=1.9)
    hint = svg.glow(svg.box(66, 66, "#8cffb0", 11, fill_opacity=0.25, stroke="#d8ffd0", stroke_width=4), "#50f070", 3)
    return {
        "tile_bright_one.png": svg.Drawing(TILE, TILE, landing),
        "tile_select_one.png": svg.Drawing(92, 92, line),
        "tile_last_one.png": svg.Drawing(86, 86, hint, shapes.sparkle(17)),
        # Its upper half lies over the tray and stays clear.
        "bg_shadow.png": svg.Drawing(360, 32, svg.blur(svg.box(330, 6, "#08180c", 3, y=5, fill_opacity=0.2), 2.5)),
    }


def assets():
    chance = random.Random(8)
    tiles = [_tile(column, row, chance) for row in range(TILES) for column in range(TILES)]
    bed = svg.Drawing(SIZE, SIZE, _as_added_light(tiles, _frame()))
    yield Picture("Quadrivo/tile_bright_all.png", bed, exact_colours=True)
    # A little wider than the frame, which gives that its outline.
    soil = svg.shadow(svg.box(SIZE + 4, SIZE + 4, BED_COLOUR, 18), dy=5, softness=3, opacity=0.45)
    yield Picture("Quadrivo/tile_soil.png", svg.Drawing(SIZE + 16, SIZE + 28, soil), exact_colours=True)
