"""The swing: a plank under a camellia tree, or a crescent moon among hanging stars."""

from garden import creatures, greenery, solids
from garden.greenery import HOLLY
from garden.ornaments.trimmings import blooms, glint, shrub
from garden.rig import Part, breathe, hanging, passing, sprout, standing, sway, swell
from garden.solids import BARK, beam, board, solid
from kit import flowers, plants, shapes, svg
from kit.palette import BLUE, GOLD, INDIGO, ORANGE, PALE_WOOD, PINK, PURPLE, STONE, WOOD


def _falling_petal(x, lag):
    petal = plants.petal(13, 10, flowers.EVERGREEN["pink_camellia"].tones)
    return sprout(svg.Drawing(18, 18, svg.place(petal, y=6.5)), x, -190,
                  passing("move", lambda age: (24 * age + 10 * swell(age, 2), 190 * age), lag) + sway(70, lag, 2))


def camellia_tree():
    twigs = "M-114,-200 Q-126,-226 -122,-252 M-114,-200 Q-98,-226 -80,-244 M-34,-200 Q-14,-250 -22,-296 " \
            "M-22,-250 Q4,-262 14,-290 M50,-200 Q62,-230 82,-252"
    wood = [beam(twigs, BARK, 9), beam("M-70,-130 Q-40,-196 20,-198 T110,-214", BARK, 16),
            svg.place(greenery.trunk(210), -72, 4, (0.9, 1)), greenery.puff(-112, -210, 24, HOLLY),
            greenery.puff(-32, -212, 24, HOLLY)]
    ropes = [svg.mirrored(beam("M30,0 V158", PALE_WOOD, 3)), board(0, 154, 84, 13, WOOD.mixed(WOOD.light, 0.5)),
             board(0, 163, 88, 9, WOOD),
             [greenery.garland([(x, 60), (x, 100), (x, 136)], (), 11, tones=HOLLY) for x in (-30, 30)]]
    flowering = blooms(11, "camellia", "pink_camellia", "camellia")
    boughs = [sprout(svg.Drawing(width * 1.14, width * 0.96, greenery.crown(width, HOLLY, flowering, x)),
                     x, y, breathe(0.012, 0.012, x / 300) + sway(1.2, x / 300))
              for x, y, width in ((-14, -286, 200), (72, -256, 150), (-70, -232, 160))]
    return [Part(standing(280, 304, wood, below=26)),
            sprout(hanging(96, 172, ropes), 46, -198, sway(9), [creatures.bird(0, 150, BLUE, ORANGE)]), *boughs,
            shrub(-104, 22, 58, "hellebore"),
            *(_falling_petal(x, lag) for x, lag in ((-110, 0), (-30, 0.4), (96, 0.7)))]


def _hanging_star(x, y, length):
    art = hanging(34, length + 18, svg.line(f"M0,0 V{length}", GOLD.dark, 1.5), svg.place(shapes.star(13), y=length))
    return sprout(art, x, y, sway(7, x / 200))


def moon_swing():
    leg = [beam("M104,0 C96,-90 150,-200 84,-268 Q46,-304 0,-304", INDIGO, 13),
           greenery.garland([(104, -10), (100, -70), (118, -130), (110, -196)], blooms(11, "hellebore"), 17, 48,
                            tones=HOLLY),
           beam("M106,-40 C132,-44 136,-84 118,-82 M84,-268 C112,-304 136,-268 116,-260", INDIGO, 4),
           svg.place(solids.drum(22, 12, STONE, 8), 104)]
    moon = [beam("M-22,-68 L0,-142 L70,24", GOLD, 2),
            svg.circle(-8, 4, 96, svg.haze(GOLD.light, 0.5)),
            svg.path("M14,-76 A76,76 0 1 0 74,22 C30,62 -62,10 14,-76Z", shapes.rounded(GOLD), **solids.edged(GOLD, 2)),
            svg.line("M-56,-8 q7,8 15,1 M-42,24 q9,8 19,2", GOLD.line, 2.2),
            svg.circle(-52, 12, 10, svg.haze(PINK.dark, 0.7)),
            svg.place(solid("M-24,-12 Q0,-19 24,-12 Q29,0 24,10 Q0,16 -24,10 Q-29,0 -24,-12Z", PURPLE), 22, 26),
            svg.place(blooms(9, "daisy"), 22, 24)]
    vine = greenery.garland([(-78, 30), (-44, 8), (0, 0), (44, 8), (78, 30)], blooms(12, "hellebore", "blue_hellebore"),
                            19, tones=HOLLY)
    return [Part(standing(290, 316, svg.mirrored(leg), below=22)),
            sprout(hanging(212, 246, svg.place(moon, y=142)), 0, -298, sway(5)),
            _hanging_star(-88, -262, 40), _hanging_star(90, -260, 52), _hanging_star(56, -288, 34),
            sprout(standing(204, 24, vine, below=54), 0, -302), shrub(-100, 26, 64, "blue_hellebore"),
            shrub(100, 26, 64, "hellebore"), glint(-70, -70, 0), glint(84, -100, 0.35), glint(36, -190, 0.7)]
