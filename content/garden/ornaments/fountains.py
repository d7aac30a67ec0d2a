"""The fountain: three tiers of stone, or a great gilded lotus in a tiled basin."""

from garden import solids
from garden.ornaments.trimmings import blooms, glint, ripple
from garden.rig import Part, breathe, passing, sprout, standing, sway
from garden.solids import JADE, on_ring
from kit import plants, shapes, svg
from kit.palette import GOLD, STONE, WATER

RADIUS = 134
WATER_LEVEL = -30


def _basin(wall, coping):
    return [solids.drum(RADIUS + 10, 7, coping, 6), solids.drum(RADIUS - 4, 28, wall, 0, courses=2),
            solids.drum(RADIUS, 7, coping, -26), solids.water(RADIUS - 15, WATER_LEVEL - 2)]


def _jets(x, y, *arcs):
    """Water thrown from (x, y); each arc is (how far across, how high it climbs, how far down it lands)."""
    def point(arc, share):
        across, climb, down = arc
        return across * share, down * share ** 2 - 4 * climb * share * (1 - share)

    streams = []
    for arc in arcs:
        course = svg.smooth([point(arc, step / 8) for step in range(9)], closed=False)
        foam = [svg.circle(arc[0] + across, arc[2] + down, radius, "#ffffff", fill_opacity=0.85)
                for across, down, radius in ((-6, 1, 3.6), (0, -1, 5), (6, 1, 3.6))]
        streams += [svg.line(course, WATER.base, 7, stroke_opacity=0.6), svg.line(course, WATER.light, 4.2),
                    svg.line(course, "#ffffff", 1.6, stroke_dasharray="22 9"), foam]
    bead = svg.Drawing(10, 10, svg.circle(0, 0, 3.6, "#ffffff", stroke=WATER.light))
    beads = [Part(bead, 0, 0, passing("move", lambda age, arc=arc: point(arc, age), index * 0.35, 3))
             for index, arc in enumerate(arcs)]
    reach, climb, down = (max(abs(arc[index]) for arc in arcs) for index in range(3))
    art = standing(2 * reach + 26, climb + 10, streams, below=down + 10)
    return sprout(art, x, y, breathe(0.015, 0.015, 0, 5), beads)


def _ripples():
    return [ripple(0, WATER_LEVEL, 112, lag) for lag in (0, 0.35, 0.7)]


def tiered_fountain():
    lower = [solids.turned(STONE, (34, -30), (17, -46), (24, -66), (15, -92)), solids.bowl(76, 8, STONE, -122)]
    upper = [solids.turned(STONE, (18, -124), (9, -136), (14, -152), (8, -176)), solids.bowl(42, 6, STONE, -192),
             solids.turned(GOLD, (10, -194), (5, -202), (11, -214), (3, -230))]
    # Camellia heads set afloat, as they are in winter and summer alike.
    floating = [sprout(svg.Drawing(34, 28, svg.place(blooms(14, name), scale=(1, 0.75))), x, y, sway(8, x / 90))
                for x, y, name in ((-62, -6, "camellia"), (30, 4, "pink_camellia"))]
    return [Part(standing(296, 94, _basin(STONE, STONE), below=72)), *_ripples(),
            Part(standing(164, 162, lower, below=0)), Part(standing(96, 234, upper, below=-110)),
            _jets(0, -230, (-30, 42, 34), (30, 42, 34), (-60, 36, 104), (60, 36, 104)),
            _jets(-74, -120, (-26, 4, 88)), _jets(74, -120, (26, 4, 88)), _jets(-36, -97, (-9, 0, 78)),
            _jets(36, -97, (9, 0, 78)), *floating, glint(-44, -246, 0), glint(84, -90, 0.5)]


def _petals(length, angles):
    """A gilded lotus, cast rather than grown, so that it shines as brightly in the snow."""
    petal = svg.shared(plants.petal(length, length * 0.52, GOLD.mixed("#ffffff", 0.2), "pointed"))
    whorl = [svg.place(petal, turn=angle) for angle in angles]
    return standing(length * 2 + 14, length + 12, whorl, below=length * 0.4)


def lotus_fountain():
    studs = [shapes.ball(*on_ring(RADIUS - 4, angle, -13), 5, GOLD) for angle in range(105, 260, 15)]
    stem = [solids.drum(58, 4, JADE, -30), solids.turned(GOLD, (28, -34), (11, -48), (16, -66), (9, -88), (20, -108))]
    spouts = [svg.place(solids.turned(GOLD, (9, 0), (10, -9), (4, -19)), side * 124, -30) for side in (-1, 1)]
    heart = standing(60, 62, solids.turned(GOLD, (10, 0), (23, -44)), solids.drum(24, 3, GOLD, -44))
    return [Part(standing(296, 94, _basin(JADE, GOLD), studs, spouts, below=72)), *_ripples(),
            Part(standing(124, 112, stem, below=0)),
            sprout(_petals(98, (-62, 62, -32, 32, 0)), 0, -104, breathe(0.03, -0.015)), sprout(heart, 0, -126),
            _jets(0, -174, (-104, 82, 146), (104, 82, 146), (-48, 98, 40), (48, 98, 40)),
            sprout(_petals(72, (-88, 88, -52, 52, -18, 18)), 0, -100, breathe(0.04, -0.02, 0.1)),
            _jets(-124, -50, (62, 34, 38)), _jets(124, -50, (-62, 34, 38)), glint(-70, -236, 0.2), glint(60, -250, 0.7)]
