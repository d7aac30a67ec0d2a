"""A plot through its life: the thicket that covers it, the prop left by the clearing, then its lawn and border."""

import math
import random
from typing import NamedTuple

from garden import greenery, solids
from garden.greenery import LIME
from garden.layout import PLOTS, TILT, WIDTH
from garden.seasons import SEASONS, SUMMER, doubled
from garden.solids import BARK, BRICK, JADE, ROCK, beam, board, on_ring, solid
from kit import plants, shapes, svg
from kit.assets import picture
from kit.palette import (BLUE, CORAL, PALE_WOOD, PINK, PURPLE, RED, SNOW, STEEL, STONE, WHITE, WOOD, YELLOW, Tones,
                         mix)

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


STRAW = Tones("#fbeec4", "#dcc48a", "#a88e58", "#5e4c2e")
ICE = Tones("#ffffff", "#d8f0fc", "#9ccbe8", "#5a8cbc")
MUD = Tones("#8a6a4a", "#5e4632", "#433224", "#281c14")
# Evergreen leaves under frost, for the winter thickets.
WINTER_LEAVES = (greenery.FIR.mixed(greenery.HOLLY.line, 0.2), greenery.HOLLY,
                 greenery.FIR.mixed(greenery.FROST.base, 0.35))


def _frosted(*parts, width, depth=12, seed=0, y=0):
    """Shapes with snow lying along a ledge of this width at height y."""
    return [parts, svg.place(shapes.snow_cap(width, depth, seed), y=y)]


def _bramble(side, snowy=False):
    cane = "M0,0 C-6,-70 56,-84 62,-44 C64,-24 40,-22 40,-40"
    thorns = svg.line(cane, BARK.line, 11, stroke_dasharray="2 13", stroke_linecap="butt")
    fruit = [shapes.ball(x, y, 4.5, RED if snowy else PURPLE.mixed(BARK.line, 0.5)) for x, y in ((50, -60), (28, -66))]
    frost = snowy and svg.line("M-2,-30 C2,-64 40,-80 56,-62", "#ffffff", 4, stroke_opacity=0.9)
    return svg.place([thorns, beam(cane, BARK, 4), frost, fruit], scale=(side * 0.8, 0.9))


def _thistle(snowy=False):
    """In winter only its seed head is left, frosted."""
    if snowy:
        head = [shapes.ball(0, 0, 8, STRAW), svg.place(greenery.blades(14, greenery.FROST, 7, 120), y=-5)]
        return [beam("M0,0 V-56", STRAW, 3), svg.place(head, y=-58), svg.place(shapes.snow_cap(16, 6), y=-63)]
    head = [svg.place(greenery.blades(17, PURPLE, 7, 100), y=-4), shapes.ball(0, 0, 7, WEED)]
    return [beam("M0,0 V-56", WEED, 3), svg.place(head, y=-58), plants.fan(40, 5, 140, WEED, "holly")]


def _dandelion(snowy=False):
    """A flower in summer, a clock of seeds (white with frost) in winter."""
    stalk = beam("M0,0 Q4,-30 0,-58", STRAW if snowy else LIME, 2)
    if snowy:
        seeds = " ".join("M0,0 L%.1f,%.1f" % svg.polar(12, angle) for angle in range(0, 360, 30))
        clock = [svg.circle(0, 0, 13, svg.radial((0.3, "#ffffff", 0.9), (1, greenery.FROST.base, 0.5))),
                 svg.line(seeds, greenery.FROST.dark, 1)]
        return [stalk, svg.place(clock, y=-60)]
    return [stalk, plants.fan(34, 5, 150, LIME, "holly"), svg.place(greenery.floret(10, YELLOW), y=-60)]


def _fern(snowy=False, lean=28):
    tones = greenery.FROST if snowy else plants.YOUNG_LEAF
    return svg.join(svg.place(plants.frond(length, tones, bend), turn=turn)
                    for length, bend, turn in ((70, lean, -10), (58, -lean, -40), (62, lean, 30)))


def _reeds(snowy=False):
    if not snowy:
        return greenery.reeds(78)
    heads = [svg.place([svg.line(f"M0,0 V{-tall - 8}", STRAW.dark, 2), beam(f"M0,{-tall} v16", BARK, 6),
                        svg.place(shapes.snow_cap(10, 5), y=-tall - 1)], turn=lean)
             for tall, lean in ((64, -11), (78, 1), (58, 13))]
    return svg.join(heads, greenery.blades(56, STRAW, 7, 70))


def _tall_grass(snowy=False, seed=0):
    """Grass gone to seed: straw in winter, drifted about with snow."""
    grass = greenery.blades(66 + seed % 3 * 8, STRAW if snowy else LIME, 7, 70)
    return _frosted(grass, width=40, depth=12, seed=seed, y=-6) if snowy else grass


def _puddle(snowy=False):
    """Standing water among the reeds; frozen over in winter."""
    tones = ICE if snowy else solids.WATER
    return [solids.disc(46, MUD.base, 3), solids.water(40, tones=tones),
            snowy and svg.line("M-24,-4 l10,3 l8,-5 M6,6 l12,-3", ICE.line, 1.4, stroke_opacity=0.7)]


def _log(snowy=False):
    bark = [solids.board(0, -15, 104, 28, BARK, 14),
            svg.ellipse(52, -15, 9, 14, PALE_WOOD.base, **solids.edged(BARK, 2)),
            svg.ellipse(52, -15, 4, 7, stroke=PALE_WOOD.dark, stroke_width=1.5)]
    ivy = [svg.place(plants.leaf(15, tones=greenery.HOLLY, form="heart"), x, -26, turn=turn)
           for x, turn in ((-34, -40), (-18, 20), (2, -30), (20, 35))]
    return svg.place(_frosted(bark, ivy, width=96, depth=13, seed=3, y=-29) if snowy else [bark, ivy], turn=-4)


def _rubble(snowy=False, seed=0):
    chance = random.Random(seed)
    blocks = [svg.place(solids.board(0, 0, chance.uniform(30, 40), chance.uniform(18, 24), STONE, 3), x, y, turn=turn)
              for x, y, turn in ((-18, -12, -8), (16, -10, 12), (0, -30, -3))]
    moss = [svg.place(plants.leaf(9, tones=plants.YOUNG_LEAF, form="round"), x, -3, turn=x) for x in (-26, -6, 22)]
    return _frosted(blocks, width=34, depth=10, seed=seed, y=-40) if snowy else [blocks, moss]


def _urn(snowy=False):
    """A stone urn on its side, spilling earth."""
    urn = svg.place([solids.turned(STONE, (12, 0), (22, -20), (16, -36), (20, -42)), solids.disc(17, BARK.line, -42)],
                    y=-4, turn=-70)
    return [urn, snowy and svg.place(shapes.snow_cap(40, 11, 5), 4, -26)]


def _pots(snowy=False):
    """Old flowerpots, stacked and toppled."""
    stack = [solids.pot(18), svg.place(solids.pot(16), 0, -10, turn=6), svg.place(solids.pot(15), 36, -2, turn=-80)]
    return [stack, snowy and svg.place(shapes.snow_cap(30, 9, 2), 1, -31)]


def _snowdrops():
    heads = [svg.place([beam("M0,0 Q2,-22 8,-28", greenery.HOLLY, 1.6),
                        svg.place(solid("M0,0 C6,2 7,12 0,16 C-7,12 -6,2 0,0Z", WHITE), 9, -28, turn=-12)], x, turn=x)
             for x in (-10, 2, 12)]
    return [greenery.blades(24, greenery.HOLLY, 4, 60), heads]


def _nettles(snowy=False):
    nettles = plants.fan(34, 6, 160, greenery.HOLLY if snowy else WEED, "holly")
    return _frosted(nettles, width=30, depth=9, y=-24) if snowy else nettles


def _dog_roses(snowy=False):
    """Wild roses on the brambles in summer; their red hips in winter."""
    if snowy:
        return [_holly_sprig(), [shapes.ball(x, y, 4, RED) for x, y in ((-14, -20), (12, -24), (2, -30))]]
    return [plants.fan(30, 4, 150, BRAMBLE), [svg.place(greenery.floret(9, tones), x, y)
                                             for x, y, tones in ((-12, -18, PINK), (10, -24, WHITE), (0, -8, PINK))]]


def _holly_sprig():
    return [plants.fan(34, 4, 150, greenery.HOLLY, "holly"), svg.place(greenery.berries(4), y=-8)]


def _toadstools_or_snowdrops(snowy=False):
    return _snowdrops() if snowy else greenery.toadstool(32)


def _snowed_on(junk, x=0, y=-46):
    """A piece of junk; in winter with snow lying on it."""
    def drawn(snowy=False):
        return [junk(), snowy and svg.place(shapes.snow_cap(44, 12, 7), x, y)]
    return drawn


class Thicket(NamedTuple):
    """What has taken over one plot."""

    leaves: tuple  # the three layers of its clumps in summer
    back: object  # (snowy, number) -> what grows along its far side
    front: object  # (snowy, number) -> what grows along its near side
    features: tuple  # (share of the radius across, height, (snowy) -> shapes) on the side away from the sign
    clumps: int = 5
    ground: str = BARK.line


def _bracken(snowy=False):
    """Dead fronds in summer shade; in winter, holly, which keeps its leaves."""
    return plants.fan(42, 5, 150, greenery.HOLLY if snowy else BRACKEN)


def _low_reeds(snowy=False, seed=0):
    return svg.place(_tall_grass(snowy, seed), scale=0.6)


def _brambles(side, scale=1.0, y=0):
    return lambda snowy=False: svg.place(_bramble(side, snowy), y=y, scale=scale)


def _seed(make, seed):
    return lambda snowy=False: make(snowy, seed)


# One character for each plot. Its back and its front are drawn again and again, the n-th time by (snowy, n).
THICKETS = {
    # A flower bed gone to seed: dandelions, thistles and a cracked pot.
    "flower_bed": Thicket(
        leaves=(BRAMBLE, WEED.mixed(BRAMBLE.base, 0.3), WEED),
        back=_tall_grass,
        front=lambda snowy, n: (_dandelion, _thistle)[n % 2](snowy),
        features=((0.55, 50, _snowed_on(_cracked_pot, -8, -36)), (-0.6, 30, _thistle), (-0.3, 70, _dandelion),
                  (0.25, 78, _dandelion))),
    # Under the old bench: a fallen log wrapped in ivy, and leaf litter.
    "bench": Thicket(
        leaves=(greenery.HOLLY, BRAMBLE, BRAMBLE.mixed(WEED.light, 0.3)),
        back=lambda snowy, n: _fern(snowy, 20 + n % 3 * 8),
        front=lambda snowy, n: _holly_sprig() if snowy and n % 2 else _bracken(snowy),
        features=((0.45, 60, _log), (-0.6, 40, _fern), (-0.35, 80, _toadstools_or_snowdrops))),
    # Where the bird bath goes: tumbled stones among ferns.
    "bird_bath": Thicket(
        leaves=(plants.DEEP_LEAF, plants.LEAF, plants.YOUNG_LEAF),
        back=lambda snowy, n: _fern(snowy, 30 - n % 2 * 16),
        front=lambda snowy, n: _rubble(snowy, n) if n % 3 == 0 else _fern(snowy, 24),
        features=((0.55, 55, _seed(_rubble, 7)), (-0.55, 35, _seed(_rubble, 2)), (-0.25, 82, _fern)),
        clumps=4),
    # A wall of brambles with their fruit, which the rose arch will replace.
    "rose_arch": Thicket(
        leaves=(BRAMBLE, BRAMBLE.mixed(BRAMBLE.line, 0.3), BRAMBLE.mixed(WEED.light, 0.35)),
        back=lambda snowy, n: _brambles(1 if n % 2 else -1, 1.3, -10)(snowy),
        front=lambda snowy, n: _brambles(-1 if n % 2 else 1, 1, -6)(snowy),
        features=((0.55, 50, _brambles(1, 1.5)), (-0.55, 40, _brambles(-1, 1.4)), (0.05, 70, _dog_roses))),
    # A marsh: reeds round a puddle, and a sunk cartwheel.
    "pond": Thicket(
        leaves=(BRAMBLE, WEED.mixed(BRAMBLE.dark, 0.2), LIME),
        back=lambda snowy, n: _reeds(snowy),
        front=_low_reeds,
        features=((-0.15, 44, _puddle), (0.6, 40, _snowed_on(_cartwheel)), (-0.6, 30, _reeds)),
        clumps=3, ground=MUD.dark),
    # A long meadow that nobody mows.
    "swing": Thicket(
        leaves=(WEED.mixed(BRAMBLE.dark, 0.3), WEED, LIME),
        back=_tall_grass,
        front=lambda snowy, n: (_tall_grass, _dandelion, _thistle)[n % 3](snowy),
        features=((0.5, 50, _snowed_on(_broken_fence)), (-0.5, 40, _dandelion), (-0.2, 80, _seed(_tall_grass, 4)))),
    # The old plaza: rubble, a toppled urn and creeping ivy.
    "fountain": Thicket(
        leaves=(greenery.HOLLY, BRAMBLE, BRAMBLE.mixed(WEED.light, 0.3)),
        back=_rubble,
        front=lambda snowy, n: _rubble(snowy, n + 3) if n % 2 else _holly_sprig() if snowy else plants.fan(36),
        features=((0.55, 50, _urn), (-0.55, 45, _seed(_rubble, 11)), (-0.25, 80, _snowed_on(_stump))),
        clumps=4, ground=STONE.dark),
    # A shady corner: a dead tree, toadstools and bracken; snowdrops in winter.
    "gazebo": Thicket(
        leaves=(plants.DEEP_LEAF, greenery.HOLLY, BRAMBLE),
        back=lambda snowy, n: _fern(snowy, 26),
        front=lambda snowy, n: _toadstools_or_snowdrops(snowy) if n % 2 else _bracken(snowy),
        features=((0.55, 45, _snowed_on(_dead_tree)), (-0.5, 40, _toadstools_or_snowdrops),
                  (-0.2, 78, _toadstools_or_snowdrops))),
    # The potting corner: stacked pots among nettles and thistles.
    "greenhouse": Thicket(
        leaves=(BRAMBLE, WEED.mixed(BRAMBLE.base, 0.3), WEED),
        back=lambda snowy, n: _thistle(snowy),
        front=lambda snowy, n: _nettles(snowy),
        features=((0.55, 55, _pots), (-0.55, 40, _thistle), (-0.3, 78, _seed(_rubble, 5)))),
}


def _cover(plot, index, season):
    chance, radius, snowy, thicket = random.Random(index), plot.width / 2, season.snowy, THICKETS[plot.name]
    leaves = WINTER_LEAVES if snowy else thicket.leaves
    things = [(*on_ring(radius - 30, angle), svg.place(thicket.back(snowy, number), scale=chance.uniform(0.9, 1.2)))
              for number, angle in enumerate(range(-75, 80, 30))]
    spots = ((-0.3, -18), (0.34, -14), (-0.56, 14), (0.58, 16), (0.02, 22))[:thicket.clumps]
    for number, (x, y) in enumerate(spots):
        size = chance.uniform(0.85, 1.15)
        # Snow lies over the whole top of a clump, as it does on the garden's own bushes.
        blanket = snowy and svg.place(greenery.snow_mound(58, index + number), 0, -30, (1.12, 0.8))
        clump = [svg.place(plants.foliage(132, 108, 33, index + number, leaves), y=-24), blanket]
        things.append((x * radius + chance.uniform(-9, 9), y + chance.uniform(-7, 7), svg.place(clump, scale=size)))
    things += [(*on_ring(radius - 26, angle, 22), thicket.front(snowy, number))
               for number, angle in enumerate(range(96, 270, 21))]
    # The sign stands in the middle, so what is worth seeing keeps to the sides.
    side = 1 if index % 2 else -1
    things += [(side * across * radius, y, svg.place(feature(snowy), scale=1.1))
               for across, y, feature in thicket.features]
    ground = [solids.disc(radius - 10, thicket.ground, 12),
              snowy and solids.disc(radius + 4, svg.radial((0.55, SNOW.base), (1, SNOW.dark)), 18)]
    return [solids.cast_shadow(radius + 8, 0.5, season.ground.line), ground,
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


BOX = Tones("#8ed06a", "#3e9048", "#1d6238", "#0c3a24")
FESCUE = Tones("#d6ecf0", "#8fb8c0", "#5c8a96", "#2e5460")
HEATHER = Tones("#f4c0e4", "#c86cb4", "#8e3c88", "#4e1c4e")


def _box(radius, seed=0):
    """A clipped ball of box, green in every season."""
    return greenery.puff(0, -radius * 0.92, radius, BOX, seed)


def _stones(*spots):
    return [svg.place(solids.stone(size, ROCK.mixed(STONE.base, 0.3), seed), x, y)
            for seed, (x, y, size) in enumerate(spots)]


def _heather(width, seed=0):
    """A low mound of heather, which flowers in the cold as well as the warm."""
    bells = [svg.circle(0, 0, 2.6, HEATHER.base, stroke=HEATHER.dark, stroke_width=0.6)]
    mound = greenery.puff(0, 0, width / 2, greenery.HOLLY.mixed(BOX.dark, 0.3), seed)
    return [svg.place(mound, y=-width * 0.3, scale=(1, 0.6)),
            greenery.sprinkle(bells, width * 0.8, width * 0.36, int(width / 4), -width * 0.36, seed)]


def _seed_heads(height, count=3):
    """Stiff stalks with their seed heads left standing, the way a gardener leaves them for the birds."""
    tones = STRAW.mixed(BARK.base, 0.5)
    head = [svg.line("M-6,4 l-5,6 M6,4 l5,6", STRAW.dark, 1.6),
            svg.ellipse(0, -6, 5, 10, shapes.rounded(tones), **solids.edged(tones, 1.2)),
            svg.line("M-4,-12 h8 M-5,-7 h10 M-5,-2 h10 M-4,3 h8", tones.dark, 1, stroke_opacity=0.6)]
    return [svg.place([beam(f"M0,0 V{-height}", STRAW, 2), svg.place(head, y=-height)],
                      turn=(index - (count - 1) / 2) * 12) for index in range(count)]


def _border_clump(kind, seed, side):
    """One clump beside an ornament, which sits as well by the summer lawn as in the snow. What is tall stands on
    the outer side."""
    def at(x, y, *parts):
        return svg.place(parts, side * x, y)

    def stones(*spots):
        return _stones(*((side * x, y, size) for x, y, size in spots))

    ground = solids.cast_shadow(34, 0.3)
    if kind == 0:
        return [ground, at(6, 0, _box(30, seed)), at(-24, 6, _box(19, seed + 1)), stones((30, 10, 9), (-8, 14, 7))]
    if kind == 1:
        return [ground, at(4, 0, greenery.fir(84)), at(-20, 10, _heather(40, seed)), stones((28, 12, 8))]
    if kind == 2:
        return [ground, at(8, 0, _seed_heads(62)), at(4, 4, greenery.blades(44, FESCUE, 9, 130)),
                at(26, 10, _box(16, seed)), stones((-26, 12, 9))]
    return [ground, at(-4, 0, greenery.bush(50, greenery.HOLLY, [greenery.berries(3)], seed)),
            at(24, 10, _heather(36, seed + 2)), stones((-28, 12, 8))]


def _border(plot, index):
    """Evergreens, heather, seed heads and stones behind the ornament, to either side; stone tubs of clipped box
    where it stands on paving. No summer flowers: the same border stands beside the ornament at Christmas."""
    if plot.paved:
        clump = [solids.pot(15, STONE), beam("M0,-22 V-50", BARK, 3), greenery.puff(0, -58, 20, BOX)]
        return [svg.place(clump, side * (plot.width / 2 + 12), -22) for side in (-1, 1)]
    return [svg.place(_border_clump(index % 4, index + side, side), side * plot.width * 0.46, -10)
            for side in (-1, 1)]


def _watering_can(tones):
    return [beam("M-15,-32 C-40,-36 -36,-8 -16,-8", tones, 3.5), beam("M14,-8 L36,-32", tones, 6),
            svg.place(svg.ellipse(0, 0, 9, 4.5, STEEL.base, **solids.edged(STEEL)), 38, -35, turn=42),
            solids.drum(18, 34, tones), solids.disc(11, tones.line, -34), svg.place(greenery.floret(8, WHITE), -2, -12)]


def _potted(plant, tones=BRICK):
    return [solids.pot(19, tones), svg.place(plant, y=-26)]


def _potted_box(seed):
    return _potted(_box(23, seed), STONE)


def _potted_fir():
    return _potted(svg.place(greenery.fir(46), y=2))


def _potted_heather(tones=BRICK):
    return _potted(svg.place(_heather(40, 3), y=4), tones)


def _potted_holly():
    return _potted([greenery.puff(0, -18, 22, greenery.HOLLY, 1), svg.place(greenery.berries(4), 4, -24)],
                   solids.PAINT)


def _pine_cones():
    cone = [svg.ellipse(0, 0, 7, 10, shapes.rounded(BARK), **solids.edged(BARK, 1.2)),
            svg.line("M-6,-4 q6,4 12,0 M-6,3 q6,4 12,0", BARK.line, 1.1)]
    return [beam("M-23,-22 C-22,-62 22,-62 23,-22", WOOD, 3.5),
            solids.drum(25, 22, PALE_WOOD, courses=3, top=BARK.dark),
            [svg.place(cone, x, y, turn=x * 3) for x, y in ((-8, -30), (9, -31), (-15, -24), (16, -23), (0, -22))]]


def _gnome():
    return [solid("M-15,0 C-20,-36 20,-36 15,0Z", BLUE), svg.mirrored(svg.ellipse(8, 0, 8, 4.5, BARK.dark)),
            solid("M-13,-36 Q-14,-14 0,-8 Q14,-14 13,-36Z", WHITE), svg.ellipse(0, -34, 10, 6.5, CORAL.light),
            svg.mirrored(svg.circle(5, -34, 1.4, BARK.line)), shapes.ball(0, -29, 3.8, CORAL),
            solid("M-15,-36 Q-10,-58 5,-68 Q8,-52 15,-36 Q0,-42 -15,-36Z", RED)]


def _log_pile():
    """Split logs, stacked to dry."""
    ends = [svg.ellipse(x, y, 9, 8, PALE_WOOD.base, **solids.edged(BARK, 1.6)) for x, y in (
        (-18, -9), (0, -9), (18, -9), (-9, -24), (9, -24), (0, -39))]
    rings = [svg.ellipse(x, y, 4, 3.5, stroke=PALE_WOOD.dark, stroke_width=1.2) for x, y in (
        (-18, -9), (0, -9), (18, -9), (-9, -24), (9, -24), (0, -39))]
    return [[solids.board(x + 14, y, 30, 16, BARK, 7) for x, y in ((-18, -9), (0, -9), (18, -9), (-9, -24),
                                                                      (9, -24), (0, -39))], ends, rings]


def _props():
    """What the clearing leaves in front of each plot; nothing in them fades or blooms with the season."""
    return (_watering_can(JADE), _potted_heather(), _gnome(), _potted_box(2), _log_pile(), _pine_cones(),
            _potted_holly(), _potted_fir(), _watering_can(CORAL))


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
