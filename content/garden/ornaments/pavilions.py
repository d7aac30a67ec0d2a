"""The gazebo: white lace under a tiled roof, or a tea house with two sweeping ones."""

from garden import greenery, solids
from garden.ornaments.trimmings import blooms, glint, lantern, potted, shrub
from garden.rig import Part, breathe, glimmer, sprout, standing, sway
from garden.solids import BARK, JADE, PAINT, ROCK, beam, board, on_ring, solid
from kit import shapes, svg
from kit.palette import BLUE, CORAL, CREAM, GOLD, PALE_WOOD, PINK, RED, STONE, WOOD, YELLOW

FLOOR, POST_RING, POST_HEIGHT = -20, 104, 150


def _steps(tones, y):
    return [board(0, y + drop, width, 13, tones) for drop, width in ((0, 72), (12, 84))]


def _bay(start, end):
    """The railing and the fretted arch between two posts."""
    (left, left_y), (right, right_y) = on_ring(POST_RING, start, FLOOR), on_ring(POST_RING, end, FLOOR)
    balusters = "".join(f"M{left + (right - left) * step / 5:.1f},{left_y + (right_y - left_y) * step / 5 - 6:.1f} v-36"
                        for step in range(1, 5))
    rails = "".join(f"M{left:.1f},{left_y - rise:.1f} L{right:.1f},{right_y - rise:.1f}" for rise in (6, 44))
    return [beam(balusters, PAINT, 3.4), beam(rails, PAINT, 5)]


def gazebo():
    def posts(*angles):
        return [solids.column(*on_ring(POST_RING, angle, FLOOR), 11, POST_HEIGHT, PAINT) for angle in angles]

    boards = svg.clipped(solids.disc(116, y=FLOOR), svg.line("".join(f"M-120,{y} h240" for y in range(-62, 30, 11)),
                                                             PALE_WOOD.dark, 1.3))
    table = [solids.turned(PAINT, (14, -20), (5, -28), (5, -54)), solids.drum(30, 4, PINK, -54),
             svg.place([greenery.puff(0, -10, 14, greenery.HOLLY), blooms(9, "hellebore")], y=-68)]
    brackets = svg.mirrored(beam("M46,-92 Q42,-126 0,-128 M54,-94 Q74,-146 100,-132", PAINT, 4))
    frame = [solids.drum(120, 20, STONE, courses=2, top=shapes.shaded(PALE_WOOD)), boards, _steps(STONE, 38),
             solids.disc(96, svg.haze(solids.SHADE, 0.35), FLOOR - 6), _bay(-90, -28), _bay(-28, 28), _bay(28, 90),
             posts(-28, 28), table, _bay(90, 152), _bay(208, 270), brackets, posts(90, 270, 152, 208)]
    eaves = "M0,-132 C-20,-84 -70,-48 -134,-22 Q-110,16 -56,26 Q0,36 56,26 Q110,16 134,-22 C70,-48 20,-84 0,-132Z"
    lace = [svg.circle(*on_ring(128, angle, -17), 8, PAINT.light, **solids.edged(PAINT, 1.2))
            for angle in range(96, 266, 6)]
    roof = [lace, solids.shingles(eaves, 268, -132, 34, CORAL, sag=44),
            svg.mirrored(beam("M0,-130 Q18,-44 56,26", PAINT, 3.5)), solids.drum(17, 20, PAINT, -112),
            solid("M-25,-132 Q-8,-140 0,-158 Q8,-140 25,-132 Q0,-118 -25,-132Z", CORAL), solids.finial(-154, 5)]
    flag = svg.Drawing(76, 26, solid("M1,-9 Q18,-10 34,0 Q18,2 1,9Z", YELLOW))
    climber = greenery.garland([(0, 0), (8, -40), (-6, -84), (4, -126)], blooms(11, "camellia", "pink_camellia"), 18,
                               28, tones=greenery.HOLLY)
    return [Part(standing(248, 222, frame, below=60)), lantern(0, -150, YELLOW),
            *(sprout(standing(60, 148, climber, below=20), x, -20) for x in (-104, 104)),
            Part(standing(280, 196, roof, beam("M0,-170 V-192", GOLD, 1.5), below=50), 0, -176),
            sprout(flag, 0, -358, breathe(0.14, -0.08, cycles=3) + sway(5, cycles=2)),
            shrub(-82, 48, 64, "blue_hellebore"), shrub(82, 48, 64, "pink_camellia")]


def _swept_roof(half, height, ridge):
    """Its eaves curl up at the corners, `half` to either side of the origin."""
    outline = f"M{-ridge},{-height} Q{-half * 0.6},-14 {-half},-20 Q{-half * 0.85},8 0,8 Q{half * 0.85},8 {half},-20 " \
              f"Q{half * 0.6},-14 {ridge},{-height}Z"
    ribs = "".join(f"M{ridge * step / 7:.1f},{-height} Q{half * step / 11:.1f},-20 {half * step / 7:.1f},10"
                   for step in range(-7, 8))
    return [svg.path(outline, solids.sidelit(JADE), **solids.edged(JADE)),
            svg.clipped(svg.path(outline), svg.line(ribs, JADE.line, 3.5, stroke_opacity=0.45),
                        svg.place(svg.line(ribs, JADE.light, 2, stroke_opacity=0.7), -3)),
            svg.mirrored(beam(f"M0,8 Q{half * 0.85},8 {half},-20", RED, 6),
                         beam(f"M{ridge},{-height} Q{half * 0.6},-14 {half},-20 q6,-5 3,-12", GOLD, 4))]


def _paper_wall(x, y, width, height):
    bars = "".join(f"M{x + width * step / 3:.1f},{y} v{-height}" for step in (-0.5, 0.5))
    bars += "".join(f"M{x - width / 2},{y - rise} h{width}" for rise in range(18, height, 18))
    return [svg.rect(x - width / 2, y - height, width, height, svg.linear(GOLD.base, CREAM.base, CREAM.light)),
            svg.line(bars, WOOD.dark, 1.8)]


def tea_house():
    bonsai = svg.place([solids.pot(9, BLUE), svg.place(greenery.tree(44, greenery.SHRUB), y=-11)], y=-25)
    door = [_paper_wall(0, 4, 76, 140), svg.circle(0, -56, 35, svg.radial(GOLD.light, GOLD.dark)), bonsai,
            beam("M0,-92 a36,36 0 1 0 .1,0", BARK, 5)]
    house = [board(0, 6, 240, 34, STONE, 8), board(0, 30, 244, 22, ROCK), _steps(STONE, 36),
             svg.mirrored(_paper_wall(68, 4, 54, 140)), door,
             svg.rect(-96, -136, 192, 44, svg.linear((0, BARK.line, 0.6), (1, BARK.line, 0))),
             svg.mirrored([solids.column(x, 10, 12, 146, RED) for x in (42, 98)],
                          beam("M46,-22 H94 M46,-4 H94 M60,-22 v18 M80,-22 v18", RED, 4))]
    upper = [_paper_wall(0, -58, 100, 62), svg.mirrored([solids.post(x, -56, 9, 64, RED) for x in (18, 52)]),
             _swept_roof(134, 62, 54), svg.place([_swept_roof(98, 70, 5), solids.finial(-66, 9)], y=-116)]
    glow = svg.Drawing(110, 110, svg.circle(0, 0, 55, svg.haze(GOLD.light, 0.3)))
    return [Part(standing(250, 142, house, below=58)), sprout(glow, 0, -56, glimmer(dimmest=0.2)),
            lantern(-120, -140), lantern(120, -140), Part(standing(286, 224, upper, below=16), 0, -134),
            potted(-72, 56, "camellia", BLUE), potted(72, 56, "camellia", BLUE), glint(6, -338, 0.2)]
