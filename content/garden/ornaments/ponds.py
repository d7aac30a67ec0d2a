"""The pond: reeds and a family of ducks, or koi under a red bridge by an evergreen tree."""

import random

from garden import creatures, greenery, solids
from garden.ornaments.trimmings import glint, ripple, shrub
from garden.rig import Motion, Part, drift, glimmer, sprout, standing, sway, swell
from garden.solids import ROCK, beam, board, on_ring, solid
from kit import shapes, svg
from kit.palette import GOLD, ORANGE, RED, STONE, WATER, WHITE, WOOD, YELLOW, Tones

RADIUS = 128
DEEP_WATER = Tones("#9cf0dc", "#35bcc4", "#17809e", "#0e5070")
# Between the summer's green and the winter's straw, so that the reeds pass in either.
SAGE = Tones("#e8eeb4", "#b6c27c", "#7c8c50", "#44502c")


def _pool(water, rocks):
    chance = random.Random(3)
    rim = [svg.place(solids.stone(chance.uniform(14, 22), rocks.mixed(GOLD.dark, chance.uniform(0, 0.16)), angle),
                     *on_ring(RADIUS * 1.02, angle * side)) for angle in range(6, 180, 12) for side in (1, -1)]
    # The pond is seen a little more from above than the rest, so that its water has room for what swims in it.
    return Part(standing(316, 100, svg.place([solids.water(RADIUS, -4, water), rim], scale=(1, 1.2)), below=76))


def _stepping_stone(x, y, radius, seed):
    """A flat stone standing out of the water, which lies the same in every season."""
    stone = svg.place(solids.stone(radius, ROCK, seed), scale=(1, 0.55))
    wet = svg.ellipse(0, radius * 0.42, radius * 1.15, radius * 0.3, "#ffffff", fill_opacity=0.35)
    return Part(svg.Drawing(radius * 2.6, radius * 1.8, wet, stone), x, y)


def _reeds(x, y, height):
    return sprout(standing(height * 0.8, height + 14, greenery.reeds(height, SAGE)), x, y, sway(4, x / 200))


def duck_pond():
    ducks = [sprout(standing(80 * size, 46 * size, creatures.duck(tones, size), below=12), x, y,
                    drift(9, 2, lag) + sway(4, lag, 2))
             for x, y, size, tones, lag in ((34, -16, 1.15, WHITE, 0), (-22, -8, 0.58, YELLOW, 0.12),
                                            (-58, -14, 0.55, YELLOW, 0.24))]
    return [_reeds(-84, -54, 112), _reeds(-44, -66, 88), shrub(62, -62, 92, "blue_hellebore"), _pool(WATER, ROCK),
            ripple(34, -12, 58), _stepping_stone(-82, 14, 17, 1), _stepping_stone(76, 24, 14, 2), *ducks,
            _reeds(122, 16, 78), glint(-6, 14, 0.2)]


def _bridge():
    def rise(x):
        return -46 * (1 - (x / 112) ** 2)

    def railing(y):
        return svg.place([beam("M-108,-30 Q0,-120 108,-30", RED, 6), beam("M-108,-16 Q0,-106 108,-16", RED, 3),
                          [[solids.post(x, rise(x), 9, 38, RED), shapes.ball(x, rise(x) - 41, 5.5, GOLD)]
                           for x in range(-108, 109, 54)]], y=y)

    planks = "".join(f"M{x},{rise(x):.1f} v-26" for x in range(-104, 112, 13))
    return [railing(-26), svg.path("M-114,0 Q0,-92 114,0 v-26 Q0,-118 -114,-26Z", solids.sidelit(WOOD)),
            svg.line(planks, WOOD.line, 1.2, stroke_opacity=0.6), beam("M-114,3 Q0,-89 114,3", RED, 10), railing(0)]


def _stone_lantern():
    return [solids.turned(STONE, (16, 0), (8, -10), (8, -26)), board(0, -28, 36, 8, STONE),
            solids.post(0, -32, 26, 22, STONE), svg.box(13, 13, GOLD.light, 3, y=-43, stroke=GOLD.dark),
            solid("M-27,-56 Q-8,-60 0,-73 Q8,-60 27,-56 Q0,-46 -27,-56Z", ROCK), shapes.ball(0, -75, 4.5, STONE)]


def _koi(x, y, patch, lag):
    """Swims round and round; the water's slant flattens it as it turns."""
    def course(phase):
        return 24 * swell(phase, 1, lag), -24 * swell(phase, 1, lag - 0.25)

    fish = Part(svg.Drawing(58, 30, creatures.koi(patch)), 0, 0,
                [Motion("move", course, 24), Motion("rotate", lambda phase: 360 * (phase - lag), 1)])
    eddy = svg.Drawing(90, 90, svg.circle(0, 0, 44, svg.haze(DEEP_WATER.dark, 0.3)))
    return sprout(eddy, x, y, [Motion("scale", lambda phase: (0.9, 0.55), 1)], [fish])


def koi_pond():
    glow = svg.Drawing(50, 50, svg.circle(0, 0, 25, svg.haze(GOLD.light, 0.8)))
    lantern = sprout(standing(60, 84, _stone_lantern()), -116, 46, [], [Part(glow, 0, -43, glimmer(dimmest=0.3))])
    evergreen = standing(130, 140, greenery.tree(116, greenery.HOLLY, seed=3))
    return [sprout(evergreen, 74, -64, sway(1.2)), _pool(DEEP_WATER, STONE), _koi(-46, 14, ORANGE, 0),
            _koi(46, 14, RED, 0.3), ripple(0, 18, 46, 0.3), Part(standing(244, 124, _bridge(), below=14), 0, -20),
            _stepping_stone(96, 8, 13, 3), lantern]
