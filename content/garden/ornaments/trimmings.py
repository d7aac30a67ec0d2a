"""Small moving parts that several ornaments share.

The ornaments stand in the garden in summer and in the snow alike, so what grows on them keeps its leaves and opens
in both seasons: camellias, hellebores and pansies among evergreen leaves.
"""

from garden import greenery, solids
from garden.rig import breathe, glimmer, hanging, passing, sprout, standing, sway
from kit import flowers, shapes, svg
from kit.palette import RED


def blooms(radius, *names):
    return [flowers.flower(name, radius) for name in names]


def shrub(x, y, width, *names, tones=greenery.HOLLY):
    bush = greenery.bush(width, tones, blooms(7 + width / 16, *names), seed=int(x))
    return sprout(standing(width * 1.2, width * 0.82, bush, below=width * 0.2), x, y, sway(1.5, x / 300))


def potted(x, y, name=None, tones=solids.BRICK):
    """A pot of flowers of this name, or of clipped green without one."""
    flowering = greenery.sprinkle(blooms(11, name), 46, 40, 6, -22) if name else []
    plant = standing(70, 58, greenery.puff(0, -20, 27), flowering, below=16)
    return sprout(standing(44, 38, solids.pot(18, tones)), x, y, [], [sprout(plant, 0, -26, sway(4, x / 200))])


def blossom(x, y, name, radius, tones=None):
    """One flower that opens by itself and nods."""
    art = svg.Drawing(radius * 2.3, radius * 2.3, flowers.flower(name, radius, tones))
    return sprout(art, x, y, sway(9, (x + y) / 170))


def lantern(x, y, tones=RED):
    return sprout(hanging(58, 64, solids.paper_lantern(tones)), x, y, sway(7, x / 250))


def ripple(x, y, radius, lag=0):
    ring = solids.disc(radius, stroke="#ffffff", stroke_width=2, stroke_opacity=0.7)
    spreading = passing("scale", lambda age: 0.3 + 0.7 * age, lag)
    return sprout(svg.Drawing(radius * 2 + 6, radius + 4, ring), x, y, spreading)


def glint(x, y, lag, radius=12):
    return sprout(svg.Drawing(radius * 2 + 2, radius * 2 + 2, shapes.sparkle(radius)), x, y,
                  glimmer(lag) + breathe(0.4, 0.4, lag))
