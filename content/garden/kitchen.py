"""The vegetable patch by the front gate. It keeps to greens and browns, so as not to outshine the first ornament."""

from garden import greenery, solids
from garden.creatures import eye
from garden.greenery import LIME
from garden.solids import BARK, JADE, beam, board, solid
from kit import plants, shapes, svg
from kit.palette import BLUE, CREAM, GOLD, ORANGE, PINK, RED, SOIL, WOOD


def _cabbage():
    leaves = [svg.place(plants.petal(21, 21, JADE.mixed(LIME.base, 0.45)), turn=angle) for angle in range(30, 390, 60)]
    return [svg.place(leaves, y=-8, scale=(1, 0.7)), shapes.ball(0, -13, 11, LIME),
            svg.line("M-5,-22 Q6,-15 0,-3", LIME.dark, 1.6)]


def _carrot():
    return [svg.place(greenery.blades(26, LIME, 5, 90), y=-7), solid("M-7,2 C-9,-13 9,-13 7,2Z", ORANGE)]


def _pumpkin(radius):
    lobes = [svg.ellipse(x, -15, 12, 15, shapes.rounded(ORANGE), **solids.edged(ORANGE)) for x in (-12, 12, 0)]
    return svg.place([beam("M0,-28 q0,-7 6,-8", LIME, 4), lobes], scale=radius / 24)


def _scarecrow():
    straw = svg.place(greenery.blades(17, GOLD), 42, -78, turn=90)
    face = [shapes.ball(0, -106, 18, CREAM), svg.line("M-7,-99 q7,6 14,0", BARK.line, 2),
            svg.mirrored(eye(7, -107, 2.8), svg.circle(12, -100, 6, svg.haze(PINK.dark, 0.8)))]
    return [solids.post(0, 0, 8, 60, BARK), svg.mirrored(straw), svg.place(greenery.blades(18, GOLD), y=-44, turn=180),
            solid("M-44,-88 H44 V-68 H19 L22,-40 H-22 L-19,-68 H-44Z", BLUE), board(8, -54, 12, 12, RED, 1), face,
            svg.place([solids.drum(29, 2, GOLD), solids.drum(15, 6, RED, -2), solids.drum(15, 8, GOLD, -8)], 1, -121,
                      (1, 0.8), 8)]


def patch():
    rows = [[svg.line(f"M-88,{y} H88", SOIL.dark, 12, stroke_opacity=0.6),
             [svg.place(crop, x, y) for x in range(-78, 80, gap)]]
            for y, crop, gap in ((-32, _cabbage(), 39), (-2, _carrot(), 26), (28, _cabbage(), 39))]
    return [svg.place(_scarecrow(), 30, -52, turn=4), board(0, -4, 222, 102, WOOD, 8),
            svg.box(204, 86, svg.linear(SOIL.base, SOIL.light), 5, y=-4), rows, board(0, 48, 226, 16, WOOD),
            svg.mirrored(solids.post(108, 60, 14, 28, WOOD)), svg.place(_pumpkin(25), 134, 40),
            svg.place(_pumpkin(17), 150, 58)]
