"""For the birds: a stone bath, or a dovecote."""

from garden import creatures, greenery, solids
from garden.ornaments.trimmings import blooms, glint, ripple, shrub
from garden.rig import Part, sprout, standing
from garden.solids import BARK, PAINT, beam, board
from kit import svg
from kit.palette import BLUE, CORAL, ORANGE, STONE, WHITE, YELLOW


def stone_bath():
    bath = [solids.drum(56, 12, STONE, 4, courses=1), solids.drum(40, 9, STONE, -8),
            solids.turned(STONE, (28, -17), (14, -30), (23, -54), (13, -88), (20, -108)),
            solids.bowl(86, 10, STONE, -140)]
    ivy = greenery.garland([(-30, 0), (-6, -16), (18, -36), (2, -60), (-16, -78)], blooms(8, "hellebore"), 16, 40,
                           tones=greenery.HOLLY)
    return [Part(standing(184, 186, bath, below=32)), sprout(standing(100, 100, ivy, below=20), 0, -6),
            ripple(4, -143, 50), ripple(4, -143, 50, 0.5), shrub(-66, 22, 66, "blue_hellebore"),
            shrub(62, 26, 58, "hellebore"), creatures.bird(2, -138, YELLOW, moment=0.4),
            creatures.bird(-70, -156, BLUE, ORANGE, moment=0.1), creatures.bird(72, -152, CORAL, facing=-1, moment=0.7),
            glint(34, -152, 0.3, 10)]


def _doorway(x, y):
    return [svg.path(f"M{x - 10},{y} v-15 a10,11 0 0 1 20,0 v15Z", svg.linear(BARK.line, BARK.base), stroke=BLUE.dark,
                     stroke_width=2.5), board(x, y + 2, 28, 5, BLUE)]


def dovecote():
    roof = "M0,-248 Q-22,-208 -70,-186 Q0,-150 70,-186 Q22,-208 0,-248Z"
    house = [solids.drum(26, 10, STONE, 4), solids.post(0, -4, 16, 100, PAINT),
             svg.mirrored(beam("M6,-56 Q10,-80 38,-92", PAINT, 5)), solids.drum(72, 6, BLUE, -98),
             solids.drum(50, 76, PAINT, -106), _doorway(-30, -104), _doorway(30, -104), _doorway(0, -128),
             svg.line(solids.near_arc(48, -178), solids.SHADE, 12, stroke_opacity=0.15, stroke_linecap="butt"),
             solids.shingles(roof, 140, -248, -166, BLUE, 14, 16), solids.finial(-242, 5)]
    vine = greenery.garland([(-10, 0), (9, -22), (-8, -44), (6, -62)], blooms(10, "blue_hellebore"), 16, 28,
                            tones=greenery.HOLLY)
    return [Part(standing(152, 266, house, below=20)), sprout(standing(70, 84, vine, below=20), 0, -4),
            shrub(-58, 22, 70, "camellia"), shrub(56, 26, 60, "pansy"),
            creatures.bird(-64, -100, WHITE, WHITE, -1), creatures.bird(44, -196, WHITE, WHITE, moment=0.6),
            creatures.bird(2, 40, WHITE, WHITE, moment=0.4)]
