"""The flower bed: tiers of camellias and hellebores round a clipped camellia, or a flower seller's cart."""

from garden import greenery, solids
from garden.ornaments.trimmings import blooms, shrub
from garden.rig import Part, breathe, sprout, standing, sway
from garden.solids import BARK, BRICK, JADE, PAINT, beam, board, on_ring
from kit import flowers, shapes, svg
from kit.palette import CORAL, CREAM, GOLD, PALE_WOOD, SOIL, STONE, WOOD


def _tier(radius, height, y):
    return [solids.drum(radius, height, BRICK, y, courses=2), solids.drum(radius + 3, 6, STONE, y - height + 2),
            solids.disc(radius - 9, svg.linear(SOIL.dark, SOIL.light), y - height - 4)]


def _clumps(radius, y, angles, names, size=12):
    spots = sorted((on_ring(radius, angle, y) + (names[index % len(names)],) for index, angle in enumerate(angles)),
                   key=lambda spot: spot[1])
    return [sprout(standing(size * 3.4, size * 3.6, svg.place(flowers.posy(name, size, x), y=-size * 1.3), below=4),
                   x, foot, sway(5, x / 260)) for x, foot, name in spots]


def camellia_bed():
    edging = greenery.garland([on_ring(104, angle) for angle in range(95, 270, 17)],
                              blooms(10, "blue_hellebore", "hellebore"), 17, 21, tones=greenery.HOLLY)
    # A camellia clipped into a ball on a stem: the bed's crown, in leaf and in flower all year.
    standard = [beam("M0,0 V-62", BARK, 6), greenery.puff(0, -84, 34, greenery.HOLLY, seed=2),
                greenery.sprinkle(blooms(11, "camellia", "pink_camellia"), 54, 46, 8, -86, seed=2)]
    return [Part(standing(254, 86, _tier(120, 24, 0), below=56)),
            *_clumps(98, -28, range(-88, 90, 16), ("camellia", "pink_camellia"), 13),
            Part(standing(132, 66, _tier(58, 30, 0), below=28), 0, -32),
            *_clumps(40, -66, range(-75, 90, 30), ("plum_hellebore",)),
            *_clumps(38, -64, range(110, 260, 35), ("hellebore",)),
            sprout(standing(84, 124, standard), 0, -66, sway(2)),
            *_clumps(86, -26, range(100, 270, 16), ("pink_camellia", "camellia"), 13),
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
            for x, name, height in ((-54, "camellia", 52), (-18, "hellebore", 60), (20, "pink_camellia", 56),
                                    (56, "plum_hellebore", 50))]
    trailing = greenery.garland([(-88, 8), (-60, -4), (0, 0), (60, -4), (92, 12)], blooms(10, "hellebore", "pansy"), 18,
                                tones=greenery.HOLLY)
    return [Part(standing(270, 186, frame, below=30)), *tall,
            *(shrub(x, -64, 66, name) for x, name in ((-54, "camellia"), (54, "pansy"), (0, "pink_camellia"))),
            Part(standing(200, 72, side, below=38)), sprout(standing(230, 28, trailing, below=36), 0, -68),
            sprout(standing(224, 48, _awning(), below=22), 0, -176, breathe(0.004, 0.03))]
