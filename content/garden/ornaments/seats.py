"""The bench: a park bench with a cat on it, or a sofa under a parasol."""

from garden import creatures, greenery, solids
from garden.ornaments.trimmings import blooms, potted, shrub
from garden.rig import Part, passing, sprout, standing, sway
from garden.solids import IRON, JADE, PAINT, beam, board, solid
from kit import shapes, svg
from kit.palette import BLUE, CREAM, GOLD, PALE_WOOD, PINK, WOOD, YELLOW


def park_bench():
    back = [svg.mirrored(beam("M78,-4 V-122", IRON, 7)),
            [board(0, y, 186, 16, WOOD, 5) for y in (-62, -81, -100)],
            svg.path("M-93,-111 V-120 Q0,-156 93,-120 V-111Z", shapes.shaded(WOOD), **solids.edged(WOOD)),
            svg.path("M0,-116 C-16,-126 -6,-136 0,-128 C6,-136 16,-126 0,-116Z", WOOD.line),
            svg.mirrored([shapes.ball(78, y, 2.4, GOLD) for y in (-62, -81, -100)])]
    slats = [board(0, y, width, 11, PALE_WOOD, 4) for y, width in ((-44, 182), (-34, 190), (-24, 198))]
    arm = beam("M84,-84 C96,-74 112,-66 108,-50 C105,-40 94,-44 98,-52 M104,-44 L96,-18", IRON, 6)
    seat = [svg.mirrored(beam("M88,-16 C102,0 82,12 96,26", IRON, 7)), slats,
            board(0, -14, 202, 11, WOOD.mixed(WOOD.dark, 0.4)), svg.mirrored(arm)]
    # Evergreens behind it, so that it looks as much at home in the snow as on the lawn.
    firs = [sprout(standing(110, 150, greenery.fir(height), below=14), x, y, sway(1.5, x / 300))
            for x, y, height in ((-64, -62, 128), (0, -76, 146), (64, -62, 120))]
    return [*firs, shrub(-58, -34, 116), shrub(58, -34, 116),
            Part(standing(236, 146, back, seat, below=34)), sprout(_cushion(JADE, "daisy"), -58, -58),
            creatures.sleeping_cat(24, -30), potted(122, 36)]


def _parasol():
    panels = [svg.path(f"M0,-52 Q{left * 0.75},-44 {left},{rise} Q{(left + right) / 2},{max(rise, fall) + 14} "
                       f"{right},{fall} Q{right * 0.75},-44 0,-52Z", shapes.rounded(tones), **solids.edged(PINK, 1.4))
              for (left, rise), (right, fall), tones in (
                  ((-104, 0), (-72, 10), PINK), ((104, 0), (72, 10), PINK), ((-72, 10), (-26, 15), CREAM),
                  ((72, 10), (26, 15), CREAM), ((-26, 15), (26, 15), PINK))]
    tassels = [shapes.ball(side * x, y + 5, 3.6, GOLD) for x, y in ((104, 0), (72, 10), (26, 15)) for side in (1, -1)]
    return [beam("M0,0 V-160", PAINT, 5), svg.place([panels, tassels, solids.finial(-51, 4.5)], y=-160)]


def _cushion(tones, name):
    return svg.Drawing(58, 56, solid("M-21,-19 Q0,-24 21,-19 Q26,0 21,19 Q0,24 -21,19 Q-26,0 -21,-19Z", tones),
                       blooms(12, name))


def parasol_sofa():
    back = "M-84,-36 C-104,-112 -46,-124 -30,-112 Q0,-142 30,-112 C46,-124 104,-112 84,-36Z"
    sofa = [svg.mirrored(beam("M74,-10 Q86,6 78,20", GOLD, 7)), svg.path(back, shapes.rounded(JADE)),
            svg.line("M-30,-110 L-20,-40 M30,-110 L20,-40 M-72,-100 L-52,-40 M72,-100 L52,-40", JADE.dark, 2,
                     stroke_opacity=0.6), beam(back, PAINT, 7), board(0, -30, 172, 32, JADE, 14),
            board(0, -10, 180, 13, PAINT, 6),
            svg.mirrored(board(86, -36, 26, 46, JADE, 12), shapes.ball(86, -47, 5, GOLD))]
    teapot = [beam("M9,-14 c14,-6 14,12 0,9 M-10,-7 Q-18,-8 -21,-18", PAINT, 3), shapes.ball(0, -10, 12.5, BLUE),
              board(0, -22, 13, 4, PAINT), shapes.ball(0, -26, 2.6, GOLD)]
    table = [solids.turned(PAINT, (17, 0), (5, -8), (6, -22), (4, -38)), solids.drum(31, 5, PAINT, -38),
             svg.place(teapot, y=-42)]
    steam = svg.Drawing(16, 30, svg.line("M0,11 C-9,3 9,-3 0,-11", "#ffffff", 3.5, stroke_opacity=0.85))
    return [sprout(standing(224, 236, _parasol()), 12, -14, sway(2)),
            Part(standing(208, 134, sofa, below=28), -12), sprout(_cushion(YELLOW, "daisy"), -54, -62),
            sprout(_cushion(PINK, "rose"), 28, -62), sprout(standing(68, 76, table), 96, 38),
            sprout(steam, 74, -34, passing("move", lambda age: (-4 * age, -22 * age)))]
