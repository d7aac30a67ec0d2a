"""The arch over the path: a trellis of camellias, or a red gate hung with ivy."""

from garden import greenery, solids
from garden.ornaments.trimmings import blooms, blossom, lantern, shrub
from garden.rig import Part, hanging, sprout, standing, sway
from garden.solids import IRON, PAINT, ROCK, beam, board
from kit import svg
from kit.palette import CORAL, GOLD, LEAF, RED, YELLOW

SPRING = -170


def _hoop(radius):
    return f"M{-radius},0 V{SPRING} a{radius},{radius} 0 0 1 {2 * radius},0 V0"


def _on_hoop(radius, angle):
    x, y = svg.polar(radius, angle)
    return x, SPRING + y


def _ivy(name):
    """A strand of ivy hanging 60 down from the origin, with a flower here and there."""
    return greenery.garland([(0, 0), (4, 18), (-3, 38), (2, 58)], blooms(7, name), 13, 26, seed=len(name),
                            tones=greenery.HOLLY)


def camellia_trellis():
    laths = "".join(f"M68,{y} l34,-28 M102,{y} l-34,-28" for y in range(-4, SPRING, -28))
    rungs = beam("".join("M%.1f,%.1f L%.1f,%.1f" % (*_on_hoop(68, angle), *_on_hoop(102, angle))
                         for angle in range(-90, 91, 15)), PAINT, 3)
    far = svg.place(beam(_hoop(72), PAINT.mixed(PAINT.dark, 0.7), 6), y=-22, scale=(0.84, 0.94))
    frame = [far, svg.mirrored(beam(laths, PAINT, 2.5)), rungs, beam(_hoop(68), PAINT, 7), beam(_hoop(102), PAINT, 7)]
    vines = [greenery.garland([_on_hoop(radius, angle) for angle in range(-100, 101, 20)], blooms(8, "hellebore"), 26,
                              52, radius, tones) for radius, tones in ((104, greenery.HOLLY), (84, LEAF))]
    climber = greenery.garland([(0, 0), (14, -40), (-10, -84), (10, -124), (0, -150)], blooms(12, "pink_camellia"), 21,
                               44, tones=greenery.HOLLY)
    camellias = [blossom(*_on_hoop(101 if index % 2 else 84, angle), "pink_camellia" if index % 2 else "camellia",
                         15 if index % 2 else 19) for index, angle in enumerate(range(-102, 103, 17))]
    return [Part(standing(220, 280, frame)),
            *(sprout(standing(76, 176, climber, below=22), x, -6, sway(0.8, x / 300)) for x in (-88, 88)),
            sprout(standing(272, 136, svg.place(vines, y=-SPRING), below=48), 0, SPRING), *camellias,
            shrub(-92, 18, 72, "camellia"), shrub(92, 18, 72, "camellia")]


def ivy_gate():
    lintel = "M-128,-262 Q0,-238 128,-262 L120,-240 Q0,-222 -120,-240Z"
    gate = [svg.mirrored(svg.place([solids.drum(21, 14, ROCK, 6), solids.post(0, -6, 23, 232, RED),
                                    solids.post(0, -4, 27, 26, IRON), board(0, -32, 28, 6, GOLD)], 80)),
            board(0, -194, 220, 16, RED), svg.path(lintel, svg.linear(CORAL.base, RED.dark), **solids.edged(RED)),
            beam("M-132,-266 Q0,-242 132,-266", IRON, 9), board(0, -212, 34, 40, GOLD),
            svg.place(blooms(13, "pink_camellia"), y=-212)]
    leaves = [greenery.garland(points, (), 22, tones=greenery.HOLLY) for points in (
        [(-116, 4), (-84, -14), (-40, -2)], [(40, -2), (84, -14), (116, 4)])]
    strands = ((118, -222, 1.15, "plum_hellebore"), (98, -226, 1.3, "hellebore"), (74, -228, 1, "plum_hellebore"),
               (52, -224, 0.8, "hellebore"))
    trails = [sprout(hanging(40, 64 * size + 10, svg.place(_ivy(name), scale=size)), side * x, y,
                     sway(6, side * x / 300)) for side in (-1, 1) for x, y, size, name in strands]
    return [Part(standing(280, 276, gate, below=20)), *trails, sprout(standing(286, 42, leaves, below=30), 0, -232),
            lantern(-26, -187, YELLOW), lantern(26, -187, CORAL), shrub(-104, 22, 58, "blue_hellebore"),
            shrub(104, 22, 58, "blue_hellebore")]
