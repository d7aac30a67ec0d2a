"""The greenhouse: a cottage one with a weathercock, or a domed palm house."""

from garden import greenery, solids
from garden.greenery import LIME
from garden.ornaments.trimmings import blooms, glint, potted, shrub
from garden.rig import Motion, Part, hanging, sprout, standing, sway, swell
from garden.solids import BARK, BRICK, JADE, PAINT, beam, board, solid
from kit import plants, shapes, svg
from kit.palette import GOLD, LEAF, ORANGE, STONE, TEAL, WATER


def _glazed(outline, bars, frame, *inside):
    """Glass within an outline, with what grows behind it and the glazing bars before it."""
    streaks = [svg.path(f"M{x},40 l190,-400 h{width} l-190,400Z", "#ffffff", fill_opacity=0.26)
               for x, width in ((-250, 26), (-212, 9), (-130, 32), (-86, 9), (10, 22))]
    return [svg.path(outline, svg.linear(WATER.light, WATER.base, end=(0.6, 1))),
            svg.clipped(svg.path(outline), inside, svg.path(outline, WATER.light, fill_opacity=0.2), streaks,
                        beam(bars, frame, 2.6)), beam(outline, frame, 5.5)]


def _grid(step, *heights):
    return "".join(f"M{x},40 V-340" for x in range(-5 * step, 5 * step + 1, step)) + \
        "".join(f"M-160,{y} H160" for y in heights)


def _wall(width, y, tones):
    joints = "".join(f"M{x + row % 2 * 11},{y - row * 11} v-11" for row in range(3)
                     for x in range(-width // 2 + 8, width // 2 - 11, 22))
    joints += "".join(f"M{-width / 2},{y - rise} h{width}" for rise in (11, 22))
    return [board(0, y - 17, width, 34, tones), svg.line(joints, tones.line, 1.2, stroke_opacity=0.5),
            board(0, y - 35, width + 8, 8, STONE)]


def _door(y, frame):
    outline = f"M-25,{y} v-84 a25,25 0 0 1 50,0 v84Z"
    return [_glazed(outline, f"M0,{y} v-112 M-25,{y - 56} h50 M-25,{y - 84} h50", frame,
                    svg.circle(0, y - 50, 70, svg.haze(GOLD.light))), board(0, y - 15, 48, 30, frame),
            shapes.ball(15, y - 40, 3.4, GOLD), board(0, y + 7, 76, 12, STONE)]


def _beds(y, *rows):
    return [svg.place(greenery.bush(78, blooms=blooms(13, name), seed=x), x, y) for x, name in rows]


def _basket(x, y):
    art = hanging(56, 68, svg.line("M-15,38 L0,0 L15,38", BARK.line, 1.3), solid("M-17,40 a17,19 0 0 0 34,0Z", BARK),
                  greenery.garland([(-13, 40), (0, 36), (13, 40)], blooms(8, "pansy", "hellebore"), 12, 9))
    return sprout(art, x, y, sway(7, x / 300))


def greenhouse():
    # Orange trees under the glass, which fruit in winter and keep their leaves all year.
    oranges = [svg.place(greenery.tree(size, greenery.HOLLY, [shapes.ball(0, 0, 5, ORANGE)], x), x, -10)
               for x, size in ((-92, 58), (112, 52))]
    cresting = [beam("M-112,-194 H112", PAINT, 4),
                [[beam(f"M{x},-196 v-9", PAINT, 2), shapes.ball(x, -208, 3, GOLD)] for x in range(-112, 113, 16)]]
    rafters = "".join(f"M{x * 0.78:.0f},-192 L{x},-112" for x in range(-116, 117, 29)) + "M-150,-154 H150"
    hall = [cresting, _glazed("M-138,-4 V-112 H138 V-4Z", _grid(28, -84), PAINT, oranges,
                              _beds(0, (-104, "camellia"), (-70, "pansy"), (76, "hellebore"), (116, "pink_camellia"))),
            _glazed("M-146,-112 L-112,-192 H112 L146,-112Z", rafters, PAINT,
                    [greenery.puff(x, -104, 40, LIME, x) for x in (-96, 90)]), _wall(282, 26, BRICK)]
    porch = [_glazed("M-56,10 V-128 L0,-214 L56,-128 V10Z", _grid(28, -84, -128), PAINT,
                     svg.place(greenery.tree(120, blooms=[shapes.ball(0, 0, 6, GOLD)]), y=-20)),
             _wall(116, 44, BRICK), _door(42, JADE), beam("M-68,-116 L0,-222 L68,-116", JADE, 10),
             svg.circle(0, -156, 19, PAINT.light, **solids.edged(JADE, 3)), svg.place(blooms(16, "camellia"), y=-156),
             solids.finial(-224, 6), beam("M0,-246 V-262", GOLD, 2)]
    cock = standing(64, 44, beam("M-24,0 H24 l-7,-5 m7,5 l-7,5", GOLD, 2.4),
                    solid("M0,-3 C-10,-4 -12,-12 -14,-16 Q-24,-12 -22,-26 Q-10,-34 -5,-18 Q4,-16 5,-27 Q10,-38 14,-29 "
                          "l6,3 l-6,2 C16,-10 8,-4 0,-3Z", GOLD))
    turning = [Motion("scale", lambda phase: (0.72 + 0.28 * swell(phase), 1))]
    climber = greenery.garland([(0, 0), (-4, -60), (0, -124), (26, -170)], blooms(12, "pink_camellia", "hellebore"), 20,
                               tones=greenery.HOLLY)
    return [Part(standing(304, 268, hall, porch, below=60)), sprout(cock, 0, -262, turning),
            sprout(standing(110, 194, climber, below=22), -136, 10), _basket(148, -112), shrub(-98, 50, 70, "camellia"),
            potted(78, 54, "pansy"), glint(88, -168, 0), glint(-34, -110, 0.5)]


def _palm(height):
    frond = svg.shared(plants.leaf(66, 24, LEAF))
    return [beam(f"M0,0 Q10,{-height / 2} 0,{-height}", BARK, 10),
            svg.place([svg.place(frond, turn=angle) for angle in (-125, 125, -88, 88, -50, 50, -16, 18)], y=-height)]


def palm_house():
    wing = _glazed("M60,-4 H146 V-70 Q146,-138 60,-142Z",
                   "M60,-70 H150 M60,-108 H150 M118,0 V-70 Q118,-126 60,-140 M90,0 V-70 Q90,-120 60,-140", JADE,
                   svg.place(plants.fan(92, 7, 120, LIME), 100, -6), _beds(4, (108, "dahlia")))
    ribs = "".join(f"M{x},20 V-140 C{x * 1.35},-200 {x * 0.7},-240 0,-262" for x in (-50, -18, 18, 50))
    dome = _glazed("M-74,8 V-140 C-104,-204 -50,-244 0,-262 C50,-244 104,-204 74,-140 V8Z",
                   ribs + "M-90,-196 Q0,-176 90,-196 M-80,-76 Q0,-66 80,-76", JADE, _palm(178),
                   _beds(10, (-48, "lily"), (48, "marigold")))
    jewels = [shapes.ball(x, -129 - (x / 26) ** 2, 3.6, TEAL) for x in range(-64, 65, 16)]
    house = [svg.mirrored(wing, svg.place(solids.finial(0, 6), 146, -74)), _wall(300, 26, PAINT), dome,
             beam("M-78,-138 Q0,-120 78,-138", GOLD, 11), jewels, _wall(156, 44, PAINT), _door(42, GOLD),
             solids.drum(17, 9, GOLD, -252), solids.finial(-262, 9)]
    return [Part(standing(316, 302, house, below=60)), shrub(-112, 48, 64, "camellia"), shrub(112, 48, 64, "hellebore"),
            potted(-58, 58, None, JADE), potted(58, 58, None, JADE), glint(-44, -212, 0, 15),
            glint(116, -104, 0.35), glint(4, -290, 0.7)]
