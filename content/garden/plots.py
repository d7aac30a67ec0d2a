"""A plot through its life: the thicket that covers it, the prop left by the clearing, then its lawn and border."""

import math
import random

from garden import greenery, solids
from garden.greenery import HOLLY, LIME, SHRUB
from garden.layout import PLOTS, TILT, WIDTH
from garden.seasons import SEASONS, SUMMER, doubled
from garden.solids import BARK, BRICK, JADE, ROCK, beam, board, on_ring, solid
from kit import flowers, plants, shapes, svg
from kit.assets import picture
from kit.palette import BLUE, CORAL, PALE_WOOD, PINK, PURPLE, RED, STEEL, STONE, WHITE, WOOD, YELLOW, Tones, mix

# A cover reaches this far below and above the middle of its plot.
COVER_FOOT, COVER_TOP = 100, 160
WEED = Tones("#dcdc74", "#9ca844", "#627630", "#2c3c1e")
BRACKEN = Tones("#ecc478", "#bc8a44", "#80562e", "#4a3018")
BRAMBLE = Tones("#8aa868", "#527448", "#344e3a", "#1c2e24")
OLD_WOOD = Tones("#f0dcb8", "#c4a47c", "#8c6e50", "#40322a")


def _stump():
    return [solids.turned(BARK, (36, 0), (27, -14), (25, -42)), solids.drum(25, 2, BARK, -41, top=PALE_WOOD.base),
            [solids.disc(radius, y=-43, stroke=PALE_WOOD.dark, stroke_width=2) for radius in (8, 17)]]


def _broken_fence():
    picket = svg.path("M-9,0 V-78 l6,8 l5,-12 l7,10 V0Z", solids.sidelit(OLD_WOOD), **solids.edged(OLD_WOOD, 2))
    return [svg.place(board(0, 0, 96, 13, OLD_WOOD), 0, -42, turn=14),
            [svg.place(picket, x, turn=lean) for x, lean in ((-26, -12), (2, 3), (26, 20))]]


def _cartwheel():
    return svg.place([svg.around(beam("M0,0 V-34", OLD_WOOD, 5), 7), beam("M0,-36 a36,36 0 1 1 -25,10", OLD_WOOD, 9),
                      shapes.ball(0, 0, 9, OLD_WOOD)], y=-36, scale=(0.85, 1), turn=12)


def _cracked_pot():
    return svg.place([solids.pot(34), svg.line("M8,-34 l-9,12 l8,9 l-6,16", BRICK.line, 2.5)], y=-6, turn=-22)


def _dead_tree():
    return [beam("M0,0 Q6,-50 -4,-96 M2,-44 Q24,-54 30,-84 M0,-64 Q-22,-68 -30,-88 M24,-64 l16,-4", OLD_WOOD, 7),
            beam("M0,0 Q4,-24 2,-46", OLD_WOOD, 14)]


JUNK = (_stump, _broken_fence, _cartwheel, _dead_tree, _cracked_pot)


def _bramble(side):
    cane = "M0,0 C-6,-70 56,-84 62,-44 C64,-24 40,-22 40,-40"
    thorns = svg.line(cane, BARK.line, 11, stroke_dasharray="2 13", stroke_linecap="butt")
    return svg.place([thorns, beam(cane, BARK, 4)], scale=(side * 0.8, 0.9))


def _thistle():
    head = [svg.place(greenery.blades(17, PURPLE, 7, 100), y=-4), shapes.ball(0, 0, 7, WEED)]
    return [beam("M0,0 V-56", WEED, 3), svg.place(head, y=-58), plants.fan(40, 5, 140, WEED, "holly")]


def _weed(number, snowy):
    kinds = (plants.fan(50, 6, 170, BRAMBLE if snowy else WEED, "holly"), greenery.blades(50, BRACKEN, 7, 110),
             solids.stone(21, seed=number), plants.fan(44, 5, 150, BRACKEN if snowy else BRAMBLE))
    return [kinds[number % 4], snowy and number % 4 == 2 and svg.place(shapes.snow_cap(32, 14), y=-18)]


def _cover(plot, index, season):
    chance, radius, snowy = random.Random(index), plot.width / 2, season.snowy
    leaves = (BRAMBLE.mixed(BRAMBLE.line, 0.3), BRAMBLE, (WEED, BRAMBLE.mixed(WEED.light, 0.3), BRACKEN)[index % 3])
    things = [(*on_ring(radius - 30, angle), greenery.blades(chance.uniform(74, 100), BRACKEN, 7, 60))
              for angle in range(-75, 80, 30)]
    for number, (x, y) in enumerate(((-0.3, -18), (0.34, -14), (-0.56, 14), (0.58, 16), (0.02, 22))):
        size = chance.uniform(0.85, 1.15)
        cap = snowy and [svg.place(greenery.snow_mound(width, index + number), across, down, (1, 0.75), across * 0.6)
                         for width, across, down in ((34, 22, -34), (44, -12, -36))[number % 2:]]
        clump = [svg.place(plants.foliage(132, 108, 33, index + number, leaves), y=-24), cap]
        things.append((x * radius + chance.uniform(-9, 9), y + chance.uniform(-7, 7), svg.place(clump, scale=size)))
    things += [(*on_ring(radius - 26, angle, 22), _weed(index + number, snowy))
               for number, angle in enumerate(range(96, 270, 21))]
    # The sign stands in the middle, so what is worth seeing keeps to the sides.
    side = 1 if index % 2 else -1
    things += [(side * radius * 0.55, 50, svg.place(JUNK[index % len(JUNK)](), scale=1.15)),
               (-side * radius * 0.72, 24, _thistle()), (-side * radius * 0.5, 30, svg.place(_thistle(), turn=8)),
               (-side * radius * 0.3, -20, svg.place(_bramble(-side), y=-34)),
               (side * radius * 0.3, -20, svg.place(_bramble(side), y=-24)),
               (-side * radius * 0.3, 76, greenery.toadstool(32))]
    return [solids.cast_shadow(radius + 8, 0.5, season.ground.line), solids.disc(radius - 10, BARK.line, 12),
            [svg.place(thing, x, y) for x, y, thing in sorted(things, key=lambda thing: thing[1])]]


MULCH = Tones("#a0704a", "#6e4630", "#4a2e20", "#2e1c14")
WOOD_CHIPS = Tones("#f2c890", "#cf9a62", "#9c6a3e", "#5e3c22")
GRAVEL = Tones("#f2eee6", "#cdc6ba", "#9c958c", "#6a645e")
EARTH = Tones("#9a7a5c", "#76583e", "#54402e", "#33261c")


def _scatter(chance, radius, count, piece, reach=1.0):
    """Pieces strewn over a flat disc, thinning out a little beyond its rim, from the back to the front."""
    spots = []
    for number in range(count):
        share = math.sqrt((number + 0.5) / count) * reach * chance.uniform(0.96, 1.04)
        spots.append(on_ring(radius * share, number * 137.5 + chance.uniform(-8, 8)))
    return [svg.place(piece(number), x, y) for number, (x, y) in enumerate(sorted(spots, key=lambda spot: spot[1]))]


def _bed(radius, tones):
    """Loose ground with a ragged rim, darker where it meets the ornament."""
    rim = [on_ring(radius * (1 + 0.05 * math.sin(angle * 0.11) + 0.03 * math.sin(angle * 0.37)), angle)
           for angle in range(0, 360, 15)]
    paint = svg.radial((0.2, tones.dark), (0.8, tones.base), (1, tones.light), centre=(0.5, 0.45))
    return [svg.place(svg.path(svg.smooth(rim), tones.line, fill_opacity=0.55), 0, 2.5),
            svg.path(svg.smooth(rim), paint)]


def _mulch(chance, radius, tones=MULCH):
    def chip(number):
        colour = mix(tones.base, (tones.light, tones.dark)[number % 2], chance.uniform(0.2, 0.9))
        length = chance.uniform(4.5, 7.5)
        return svg.place(svg.ellipse(0, 0, length, length * 0.45, colour, stroke=tones.dark, stroke_width=0.8),
                         turn=chance.uniform(-60, 60), scale=(1, 0.75))

    return [_bed(radius, tones), _scatter(chance, radius, int(radius * 1.5), chip, 0.97)]


def _gravel(chance, radius, tones=GRAVEL):
    def pebble(number):
        size = chance.uniform(3.5, 6.5)
        colour = mix(tones.light, (tones.base, tones.dark, ROCK.base)[number % 3], chance.uniform(0.2, 0.8))
        return svg.join(svg.ellipse(0.6, 1.2, size, size * 0.62, tones.line, fill_opacity=0.5),
                        svg.ellipse(0, 0, size, size * 0.62, colour))

    return [_bed(radius, tones.mixed(tones.dark, 0.25)), _scatter(chance, radius, int(radius * 2.2), pebble, 1.02)]


def _flags(chance, radius):
    """A ring of flat stones round a bed of earth."""
    spots = sorted((on_ring(radius * 0.84, angle + chance.uniform(-4, 4)), angle) for angle in range(0, 360, 30))
    slabs = [solids.paving_stone(x, y, radius * 0.19, STONE.mixed(ROCK.base, chance.uniform(0, 0.4)), angle)
             for (x, y), angle in sorted(spots, key=lambda spot: spot[0][1])]
    return [_bed(radius, EARTH), _gravel(chance, radius * 0.6), slabs]


def _pebbles(chance, radius):
    """Round stones along a damp margin."""
    ring = [(on_ring(radius * chance.uniform(0.86, 0.98), angle + chance.uniform(-5, 5)), angle)
            for angle in range(0, 360, 17)]
    stones = [svg.place(solids.stone(chance.uniform(9, 14), ROCK.mixed(STONE.base, chance.uniform(0, 0.5)), angle),
                        x, y + 5) for (x, y), angle in sorted(ring, key=lambda spot: spot[0][1])]
    return [_bed(radius, EARTH.mixed(BRAMBLE.dark, 0.25)), stones]


def _edged_gravel(chance, radius):
    """Gravel inside a rim of bricks set on end."""
    bricks = []
    for angle in range(0, 360, 6):
        x, y = on_ring(radius, angle)
        tones = BRICK.mixed(BARK.base, chance.uniform(0, 0.3))
        along = math.degrees(math.atan2(math.sin(math.radians(angle)) * TILT, math.cos(math.radians(angle))))
        bricks.append((y, svg.place(svg.rect(-6.5, -3.5, 13, 7, shapes.shaded(tones), 1.5, **solids.edged(tones, 1)),
                                    x, y, turn=along)))
    return [_gravel(chance, radius * 0.97), [brick for _, brick in sorted(bricks, key=lambda brick: brick[0])]]


# What each ornament stands on. It must sit as well on snow as on grass, since the game has one footing for both.
FOOTINGS = {"flower_bed": _mulch, "bench": _gravel, "bird_bath": _flags, "pond": _pebbles,
            "swing": lambda chance, radius: _mulch(chance, radius, WOOD_CHIPS), "gazebo": _flags,
            "greenhouse": _edged_gravel}


def _footing(plot):
    """A soft shadow under the ornament, and on unpaved plots the ground that it is set in."""
    if plot.paved:
        return solids.cast_shadow(plot.width * 0.56, 0.22, BARK.dark)
    radius = plot.width * 0.42
    return [solids.cast_shadow(radius + 26, 0.34), FOOTINGS[plot.name](random.Random(plot.y), radius)]


def _border(plot, index):
    """Flowers behind the ornament, to either side; stone tubs of clipped box where it stands on paving."""
    if plot.paved:
        clump = [solids.pot(15, STONE), beam("M0,-22 V-50", BARK, 3), greenery.puff(0, -58, 20)]
        return [svg.place(clump, side * (plot.width / 2 + 12), -22) for side in (-1, 1)]
    tall = (greenery.lupins(PURPLE, 78), greenery.blades(62, LIME, 9, 120),
            [svg.place(greenery.tulip(tones), x, turn=x) for x, tones in ((-14, RED), (14, PINK), (0, YELLOW))],
            [greenery.stemmed("daisy", height, 13, lean) for height, lean in ((70, 8), (52, -14))])[index % 4]
    clump = [svg.place(tall, y=-14), greenery.bush(52, SHRUB, [greenery.floret(7, (WHITE, BLUE)[index % 2])], index)]
    return [svg.place(clump, side * plot.width * 0.46, -10) for side in (-1, 1)]


def _watering_can(tones):
    return [beam("M-15,-32 C-40,-36 -36,-8 -16,-8", tones, 3.5), beam("M14,-8 L36,-32", tones, 6),
            svg.place(svg.ellipse(0, 0, 9, 4.5, STEEL.base, **solids.edged(STEEL)), 38, -35, turn=42),
            solids.drum(18, 34, tones), solids.disc(11, tones.line, -34), svg.place(greenery.floret(8, WHITE), -2, -12)]


def _potted(name, tones=BRICK):
    return [solids.pot(19, tones), greenery.puff(0, -42, 23, LIME),
            greenery.sprinkle([flowers.flower(name, 11)], 38, 30, 4, -44)]


def _apple_basket():
    return [beam("M-23,-22 C-22,-62 22,-62 23,-22", WOOD, 3.5),
            solids.drum(25, 22, PALE_WOOD, courses=3, top=BARK.dark),
            [shapes.ball(x, y, 8.5, RED) for x, y in ((-6, -31), (9, -30), (-14, -24), (15, -23), (0, -22))]]


def _gnome():
    return [solid("M-15,0 C-20,-36 20,-36 15,0Z", BLUE), svg.mirrored(svg.ellipse(8, 0, 8, 4.5, BARK.dark)),
            solid("M-13,-36 Q-14,-14 0,-8 Q14,-14 13,-36Z", WHITE), svg.ellipse(0, -34, 10, 6.5, CORAL.light),
            svg.mirrored(svg.circle(5, -34, 1.4, BARK.line)), shapes.ball(0, -29, 3.8, CORAL),
            solid("M-15,-36 Q-10,-58 5,-68 Q8,-52 15,-36 Q0,-42 -15,-36Z", RED)]


def _toadstools():
    return [greenery.blades(34, HOLLY, 7, 130), svg.place(greenery.toadstool(44), -6),
            svg.place(greenery.toadstool(27), 18, 7)]


def _props():
    return (_watering_can(JADE), _potted("marigold"), _gnome(), _potted("pansy", BLUE), _toadstools(), _apple_basket(),
            _potted("rose", solids.PAINT), _potted("hydrangea"), _watering_can(CORAL))


def prop_position(plot):
    """In front of the plot, on the side away from the path."""
    return plot.x + int(plot.width * 0.4) * (1 if plot.x > WIDTH / 2 else -1), plot.y + 6


def assets():
    folder = SUMMER.folder
    for index, (plot, prop) in enumerate(zip(PLOTS, _props(), strict=True)):
        height = COVER_FOOT + COVER_TOP
        for season in SEASONS:
            yield doubled(f"{season.folder}/Map/before/{plot.name}.png", plot.width + 90, height,
                          _cover(plot, index, season), origin=(0.5, COVER_TOP / height))
        yield picture(f"{folder}/shadow/{plot.name}.png", plot.width + 90, (plot.width + 130) * TILT,
                      _footing(plot))
        yield picture(f"{folder}/other_object/{plot.name}_border.png", plot.width + 90, 220, _border(plot, index))
        yield picture(f"{folder}/other_object/{plot.name}_prop.png", 100, 104,
                      svg.place([solids.cast_shadow(28), prop], y=26))
