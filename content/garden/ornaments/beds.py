"""The flower bed: tiers of tulips, or a flower seller's cart."""

from garden import greenery, solids
from garden.ornaments.trimmings import blooms, shrub
from garden.rig import Part, breathe, sprout, standing, sway
from garden.solids import BRICK, JADE, PAINT, beam, board, on_ring
from kit import shapes, svg
from kit.palette import CORAL, CREAM, GOLD, PALE_WOOD, PINK, PURPLE, RED, SOIL, STONE, WOOD, YELLOW


def _tier(radius, height, y):
    return [solids.drum(radius, height, BRICK, y, courses=2), solids.drum(radius + 3, 6, STONE, y - height + 2),
            solids.disc(radius - 9, svg.linear(SOIL.dark, SOIL.light), y - height - 4)]


def _tulips(radius, y, angles, colours):
    spots = sorted((on_ring(radius, angle, y) + (colours[index % len(colours)],) for index, angle in enumerate(angles)),
                   key=lambda spot: spot[1])
    return [sprout(standing(44, 60, greenery.tulip(tones), below=4), x, foot, sway(6, x / 260))
            for x, foot, tones in spots]


def tulip_bed():
    edging = greenery.garland([on_ring(104, angle) for angle in range(95, 270, 17)],
                              blooms(11, "daisy", "forget_me_not"), 17, 21)
    return [Part(standing(254, 86, _tier(120, 24, 0), below=56)),
            *_tulips(98, -28, range(-88, 90, 16), (RED, CORAL)),
            Part(standing(132, 66, _tier(58, 30, 0), below=28), 0, -32),
            *_tulips(40, -66, range(-75, 90, 30), (PURPLE,)),
            sprout(standing(76, 116, greenery.stemmed("sunflower", 82, 28)), 0, -66, sway(4)),
            *_tulips(38, -64, range(110, 260, 35), (YELLOW,)),
            *_tulips(86, -26, range(100, 270, 16), (RED, PINK)),
            sprout(standing(256, 24, edging, below=66), 0, -26, breathe(0.006, 0.02))]


def _wheel(radius):
    rim = f"M0,{-radius} a{radius},{radius} 0 1 0 .1,0"
    return [svg.around(beam(f"M0,0 V{-radius}", PALE_WOOD, 4), 10), beam(rim, WOOD, 8), shapes.ball(0, 0, 8, GOLD)]


def _awning():
    stripes = [svg.path(f"M{index * 20},-40 h20 L{(index + 1) * 27},0 v6 a13.5,12 0 0 1 -27,0 v-6Z",
                        shapes.shaded(CREAM if index % 2 else CORAL), stroke=CORAL.line, stroke_width=1.4)
               for index in range(-4, 4)]
    return [stripes, svg.line("M-108,0 H108", CORAL.line, 1.2, stroke_opacity=0.4), beam("M-82,-41 H82", PAINT, 5)]


def flower_cart():
    frame = [svg.place(_wheel(30), 56, -22), beam("M-84,-52 L-128,-70", WOOD, 7), beam("M-66,-30 L-72,22", WOOD, 8),
             svg.mirrored(solids.post(84, -60, 8, 122, PAINT)), board(0, -78, 176, 30, JADE.mixed(JADE.line, 0.5))]
    side = [[board(0, y, 190, 17, JADE) for y in (-26, -42, -58)], svg.mirrored(board(88, -42, 12, 54, PAINT)),
            svg.place(blooms(13, "daisy"), -36, -41), svg.place(_wheel(38), 36, -8)]
    tall = [sprout(standing(60, 84, greenery.stemmed(name, height, 19)), x, -76, sway(5, x / 200))
            for x, name, height in ((-54, "sunflower", 52), (-18, "lily", 60), (20, "sunflower", 56),
                                    (56, "dahlia", 50))]
    trailing = greenery.garland([(-88, 8), (-60, -4), (0, 0), (60, -4), (92, 12)], blooms(11, "cherry", "daisy"), 18)
    return [Part(standing(270, 186, frame, below=30)), *tall,
            *(shrub(x, -64, 66, name) for x, name in ((-54, "rose"), (54, "pansy"), (0, "marigold"))),
            Part(standing(200, 72, side, below=38)), sprout(standing(230, 28, trailing, below=36), 0, -68),
            sprout(standing(224, 48, _awning(), below=22), 0, -176, breathe(0.004, 0.03))]
