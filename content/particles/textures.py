"""What particles look like. The white ones take their colour from the emitter."""

from kit import shapes, svg
from kit.assets import picture
from kit.palette import GOLD, SNOW, WATER

GLINT = "particle/glint.png"
GOLD_GLINT = "particle/gold_glint.png"
MOTE = "particle/mote.png"
STAR = "particle/star.png"
CONFETTI = "particle/confetti.png"
DROP = "particle/drop.png"
PUFF = "particle/puff.png"
SNOWFLAKE = "particle/snowflake.png"
# The game swaps this for the petal of whichever flower is blooming.
PETAL = "Quadrivo/eff_petal_a.png"


def _puff():
    billow = svg.radial((0, "#ffffff"), (0.75, "#ece6de"), (1, "#cfc6ba"), centre=(0.4, 0.3), radius=0.7)
    lobes = ((-15, -8, 17), (8, -15, 18), (20, 4, 15), (-18, 12, 14), (2, 11, 20))
    return svg.blur([svg.circle(x, y, radius, billow) for x, y, radius in lobes], 1.4)


def _snowflake():
    """Edged in blue, so that it still shows over snow."""
    arm = "M0,0 V-17 M-4.5,-14 L0,-10 L4.5,-14"
    return [svg.around(svg.line(arm, SNOW.line, 5, stroke_opacity=0.5), 6), svg.circle(0, 0, 12, svg.haze("#ffffff")),
            svg.around(svg.line(arm, "#ffffff", 2.8), 6)]


def assets():
    yield picture(GLINT, 64, 64, shapes.sparkle(31, halo="#ffffff"))
    yield picture(GOLD_GLINT, 64, 64, shapes.sparkle(31, GOLD.base, GOLD.dark), shapes.sparkle(19, halo=None))
    yield picture(MOTE, 32, 32, svg.circle(0, 0, 16, svg.haze("#ffffff", 0.8)), svg.circle(0, 0, 4.5, "#ffffff"))
    yield picture(STAR, 56, 56, shapes.star(26))
    yield picture(CONFETTI, 32, 32, svg.path("M-12,-8 Q0,-2 12,-8 V5 Q0,11 -12,5Z",
                                             svg.linear("#d8d8d8", "#ffffff", "#e8e8e8", end=(1, 0))))
    yield picture(DROP, 32, 32, svg.path("M0,-14 C4,-6 10,-1 10,5 A10,9.5 0 0 1 -10,5 C-10,-1 -4,-6 0,-14Z",
                                         shapes.rounded(WATER), stroke=WATER.light, stroke_width=1.2),
                  svg.ellipse(-4, 3, 2, 3.5, "#ffffff"))
    yield picture(PUFF, 80, 80, _puff())
    yield picture(SNOWFLAKE, 44, 44, _snowflake())
