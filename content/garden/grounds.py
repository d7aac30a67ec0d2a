"""The garden page: lawn, path, brook and fence, and the planting that frames the plots."""

import math
import random

from garden import christmas, greenery, kitchen, layout, solids
from garden.greenery import BLOSSOM, FROST, HOLLY, LIME, SHRUB
from garden.layout import FENCE_FOOT, FRONT_GATE, GARDEN_HEIGHT, PATH_WIDTH, PLAZA_RADIUS, TILT, WIDTH
from garden.seasons import SEASONS, at, back_to_front, flipped, strip
from garden.solids import PAINT, ROCK
from kit import plants, shapes, svg
from kit.palette import BLUE, CORAL, ORANGE, PINK, PURPLE, RED, SOIL, SUNLIGHT, WHITE, WOOD, YELLOW, mix

FLOWER_TONES = (PINK, WHITE, YELLOW, BLUE, CORAL, PURPLE)
BROOK = ((-40, 44), (60, 56), (150, 52), (290, 36), (430, 58), (570, 44), (760, 60))

# (x, y, size) of what grows between the plots. A tree ends below the next plot, which would seem to stand on it.
FRUIT_TREES = ((30, 440, 180), (680, 1570, 200))
BLOSSOM_TREES = ((690, 725, 190), (40, 1230, 230), (668, 2075, 220), (20, 2520, 190))
FIRS = ((712, 335, 200), (22, 935, 200), (700, 1135, 215), (632, 1215, 135), (28, 1900, 220), (98, 1975, 140),
        (725, 1900, 170))
BUSHES = ((20, 245, 130), (690, 225, 140), (590, 195, 80), (620, 455, 95),
          (120, 1050, 100), (545, 1265, 95), (150, 1450, 100), (585, 1655, 100), (215, 2045, 90), (560, 2215, 110),
          (105, 2660, 100))
THICKETS = ((-5, 400, 130), (730, 640, 110), (-15, 880, 110), (-10, 1140, 140), (735, 1060, 110), (0, 1480, 130),
            (735, 1520, 120), (-15, 1760, 130), (725, 1790, 120), (730, 2290, 110), (-20, 2340, 120), (0, 2640, 130))
FLOWER_DRIFTS = ((478, 1250, 38), (600, 2060, 40))
FRONT_YARD = (440, 310)


def _wash(paint):
    return svg.rect(0, -GARDEN_HEIGHT, WIDTH, GARDEN_HEIGHT, paint)


def _lawn(season):
    """Sunlit swells of grass or drifts of snow."""
    chance, ground = random.Random(0), season.ground
    parts = [_wash(ground.base)]
    for y in range(GARDEN_HEIGHT, -100, -120):
        crest = [(x, -y + chance.uniform(-42, 42)) for x in range(-90, WIDTH + 200, 180)]
        paint = svg.linear((0, ground.light, 0.75), (0.3, ground.base, 0.4), (0.7, ground.dark, 0.45),
                           (1, ground.dark, 0))
        parts.append(svg.path(f"{svg.smooth(crest, closed=False)} v210 H-90Z", paint, opacity=0.8))
    for _ in range(GARDEN_HEIGHT // (9 if season.snowy else 2)):
        x, y = chance.uniform(0, WIDTH), chance.uniform(0, GARDEN_HEIGHT)
        if season.snowy:
            parts.append(at(x, y, chance.choice((
                shapes.sparkle(6, halo=None), svg.circle(0, 0, 2, "#ffffff"),
                svg.line("M-9,0 q9,-6 20,0", ground.dark, 2.2, stroke_opacity=0.6)))))
        else:
            colour = mix(ground.base, chance.choice((ground.light, ground.dark, ground.dark)), chance.uniform(0.6, 1))
            parts.append(at(x, y, plants.grass_tuft(chance.uniform(9, 17), colour)))
    return parts


def _side_shade(season):
    """Darkens both sides, which draws the eye to the path."""
    colour, depth = season.ground.line, 0.28 if season.snowy else 0.42
    return _wash(svg.linear((0, colour, depth), (0.22, colour, 0), (0.76, colour, 0), (1, colour, depth), end=(1, 0)))


def _plaza(paving):
    rings = []
    for ring, radius in enumerate(range(PLAZA_RADIUS - 16, 20, -31)):
        slab = 2 * math.pi * radius / round(radius / 7)
        tones = paving.mixed(CORAL.base, 0.3) if ring % 3 == 0 else paving
        for colour, sink in ((tones.line, 4), (mix(tones.light, tones.base, 0.4), 0)):
            rings.append(svg.circle(0, sink, radius, stroke=colour, stroke_width=25, stroke_linecap="butt",
                                    stroke_dasharray=f"{slab - 4:.2f} 4"))
    return svg.place([svg.circle(0, 0, PLAZA_RADIUS + 3, paving.dark, stroke=paving.line, stroke_width=4), rings,
                      svg.circle(0, 0, 26, paving.light)], scale=(1, TILT * 1.2))


def _path(season):
    chance, paving, ground = random.Random(1), season.paving, season.ground
    middle = svg.smooth(flipped(layout.PATH), closed=False)
    bed = [svg.line(middle, ground.dark, PATH_WIDTH + 26, stroke_opacity=0.5),
           svg.line(middle, mix(paving.dark, paving.line, 0.5), PATH_WIDTH + 4),
           svg.place(svg.line(middle, paving.dark, PATH_WIDTH - 6), 3, 2)]
    cobbles, verges = [], []
    for row, y in enumerate(range(GARDEN_HEIGHT, 0, -23)):
        for x in range(row % 2 * 18, WIDTH, 36):
            room = PATH_WIDTH / 2 - layout.distance_to_path(x, y)
            if room > 5:
                tones = paving.mixed(chance.choice((paving.base, paving.base, CORAL.light, ROCK.base)), 0.3)
                cobbles.append(solids.paving_stone(x + chance.uniform(-2, 2), -y + chance.uniform(-2, 2),
                                                   min(room + 3, chance.uniform(15, 17.5)), tones, x + y))
    # Grass or snow creeps over both edges.
    for (x, y), (next_x, next_y) in zip(layout.PATH_LINE, layout.PATH_LINE[1:]):
        heading = complex(next_x - x, next_y - y)
        for side in (1j, -1j):
            edge = complex(x, y) + side * heading / abs(heading) * (PATH_WIDTH / 2 + chance.uniform(2, 8))
            if season.snowy:
                size = chance.uniform(9, 15)
                verge = [svg.ellipse(1, 3, size, size * 0.7, ground.dark),
                         svg.ellipse(0, 0, size, size * 0.7, mix(ground.light, ground.base, 0.4))]
            else:
                verge = plants.grass_tuft(chance.uniform(12, 20), mix(ground.base, ground.dark, chance.random()), 4)
            verges.append(at(edge.real, edge.imag, verge))
    return bed, cobbles, verges[::-1], at(*layout.PLOT["fountain"].middle, _plaza(paving))


def _bare_plot(plot, season):
    radius = plot.width * 0.43
    earth = SOIL.mixed("#d8a468", 0.42)
    furrows = [solids.disc(radius * share, stroke=earth.dark, stroke_width=3, stroke_dasharray="46 9 20 7")
               for share in (0.3, 0.55, 0.8)]
    pebbles = [svg.place(solids.stone(10, season.paving, angle), *solids.on_ring(radius, angle * side, 3))
               for angle in range(5, 180, 10) for side in (1, -1)]
    return at(*plot.middle, solids.disc(radius + 16, season.ground.dark, 3, fill_opacity=0.6),
              solids.disc(radius, svg.linear(earth.base, earth.light)), furrows, pebbles)


def _brook(season):
    chance, water = random.Random(2), season.water
    course = svg.smooth(flipped(BROOK), closed=False)
    parts = [svg.line(course, season.ground.dark, 84), svg.line(course, water.line, 66),
             [svg.place(svg.line(course, colour, width), y=sink) for colour, width, sink in (
                 (water.dark, 58, 4), (water.base, 42, 10), (mix(water.base, water.light, 0.5), 14, 18))]]
    for x, y in layout.trace(BROOK, 5):
        parts += [at(x, y + chance.uniform(-20, 12), svg.line("M0,0 q7,4 14,0 q7,4 14,0", "#ffffff", 2.4, opacity=0.7)),
                  at(x + chance.uniform(-9, 9), y + chance.choice((28, 30, -38)),
                     solids.stone(chance.uniform(9, 17), FROST if season.snowy else ROCK, int(x)))]
    planks = [solids.board(0, -y, 108, 17, WOOD) for y in range(96, -10, -16)]
    rail = [solids.post(54, -92, 11, 32, WOOD), solids.beam("M54,-122 Q60,-96 54,-36", WOOD, 8),
            solids.post(54, -2, 13, 40, WOOD), shapes.ball(54, -44, 8, WHITE if season.snowy else WOOD)]
    return parts, at(FRONT_GATE, 0, svg.rect(-50, -92, 118, 92, solids.SHADE, opacity=0.3), planks, svg.mirrored(rail))


def _fence(season):
    picket = svg.shared(svg.path("M-9,0 V-62 L0,-76 L9,-62 V0Z", solids.sidelit(PAINT), **solids.edged(PAINT, 2)),
                        season.snowy and greenery.snow("M-11,-62 Q0,-94 11,-62 Q5,-56 0,-63 Q-6,-55 -11,-62Z"))
    parts = []
    for left, right in ((-10, FRONT_GATE - 56), (FRONT_GATE + 56, WIDTH + 10)):
        parts += [svg.rect(left, -4, right - left, 16, season.ground.line, opacity=0.25),
                  [solids.board((left + right) / 2, y, right - left, 10, PAINT.mixed(PAINT.dark, 0.5))
                   for y in (-20, -50)], [svg.place(picket, x) for x in range(left + 22, right - 8, 28)]]
    pier = [solids.post(54, 4, 24, 92, PAINT), solids.board(54, -88, 32, 10, PAINT), shapes.ball(54, -103, 11, PAINT)]
    if not season.snowy:
        roses = [greenery.floret(11, tones) for tones in (RED, PINK)]
        parts += [greenery.garland([(x, -6), (x + 25, -52), (x + 75, -44), (x + 120, -58)], roses, seed=x)
                  for x in (-25, 215, 470)]
    return at(0, FENCE_FOOT, parts, svg.place(svg.mirrored(pier), FRONT_GATE))


def _drift(season, radius, seed):
    """A bed of mixed flowers, tall at the back; in winter, holly and poinsettias."""
    chance = random.Random(seed)
    count = int(radius ** 2 / 190) + 3
    spots = sorted((solids.on_ring(radius * math.sqrt(index / count), index * 137.5) for index in range(count)),
                   key=lambda spot: spot[1])
    tall, low = chance.choice((PURPLE, BLUE, PINK)), chance.choice((RED, YELLOW, ORANGE))
    for index, (x, y) in enumerate(spots):
        if season.snowy:
            plant = index % 2 and christmas.winter_plant(index // 2, y < 0)
        elif y < -radius * TILT * 0.35:
            plant = greenery.lupins(tall, chance.uniform(66, 88))
        elif y < radius * TILT * 0.35:
            plant = greenery.tulip(chance.choice((low, low, PINK)))
        else:
            plant = [greenery.puff(0, -8, 19, LIME, index),
                     greenery.sprinkle([greenery.floret(8, WHITE)], 30, 22, 3, -12, index)]
        yield svg.place(plant or (), x, y)


def _shrub(season, width, seed):
    if season.snowy:
        return greenery.bush(width, HOLLY, [greenery.berries(4)] * (seed % 3 > 0), seed, snowy=True)
    return greenery.bush(width, (SHRUB, SHRUB, LIME)[seed % 3], [greenery.floret(11, FLOWER_TONES[seed % 6])], seed)


def _planting(season):
    """Yields (x, y, radius of its shadow, shapes)."""
    snowy = season.snowy
    for x, y, width in FRUIT_TREES:
        fruit = svg.shared(shapes.ball(0, 0, 8.5, RED if snowy or x < WIDTH / 2 else ORANGE))
        yield x, y, width * 0.55, greenery.tree(width, HOLLY if snowy else SHRUB, [fruit], y, snowy)
    for x, y, width in BLOSSOM_TREES:
        blooms = [shapes.sparkle(11)] if snowy else [greenery.floret(10, WHITE)]
        yield x, y, width * 0.55, greenery.tree(width, FROST if snowy else BLOSSOM, blooms, y, snowy)
    for x, y, height in FIRS:
        yield x, y, height * 0.45, greenery.fir(height, snowy)
    for seed, (x, y, width) in enumerate(BUSHES):
        yield x, y, width * 0.62, _shrub(season, width, seed)
    for x, y, width in THICKETS:
        yield x, y, width * 0.62, greenery.bush(width, HOLLY, seed=y // 10, snowy=snowy)
    for seed, (x, y, radius) in enumerate(FLOWER_DRIFTS):
        yield x, y, radius * 1.3, list(_drift(season, radius, seed))
    yield *FRONT_YARD, 150, christmas.trimmed_tree() if snowy else kitchen.patch()


def _strewn(season, planting):
    """Small finds on the open lawn."""
    chance = random.Random(4)
    for index in range(420):
        x, y = chance.uniform(0, WIDTH), chance.uniform(FENCE_FOOT + 60, GARDEN_HEIGHT)
        if not layout.is_lawn(x, y) or any(math.dist((x, y), plant[:2]) < plant[2] for plant in planting):
            continue
        if index % 14 == 0:
            rock = solids.stone(chance.uniform(12, 19), seed=index)
            yield x, y, [solids.cast_shadow(22, 0.3), rock, season.snowy and svg.place(shapes.snow_cap(28, 12), y=-16)]
        elif season.snowy:
            if index % 9 == 0:
                yield x, y, christmas.crocuses()
        elif index % 23 == 0:
            yield x, y, [greenery.toadstool(26), svg.place(greenery.toadstool(17), 16, 5)]
        else:
            bloom = greenery.floret(6.5, (WHITE, WHITE, YELLOW, PINK)[index % 4])
            yield x, y, [greenery.blades(20, LIME, 5, 130), greenery.sprinkle([bloom], 34, 16, index % 3, -10, index)]


def _page(season):
    planting = list(_planting(season))
    sunshine = [at(x, y, solids.disc(260, svg.haze(SUNLIGHT, 0.3))) for x, y in layout.PATH[2::3]]
    banks = [(x, y, greenery.reeds(60) if not season.snowy else christmas.crocuses())
             for x, y in ((40, 84), (372, 74), (405, 86), (655, 80))]
    front = [(x, -22, _shrub(season, width, x)) for x, width in ((13, 120), (602, 100), (694, 140))]
    return [_lawn(season), sunshine, _side_shade(season), _path(season),
            [_bare_plot(plot, season) for plot in layout.PLOTS if not plot.paved],
            [at(x, y, solids.cast_shadow(radius, 0.42, season.ground.line)) for x, y, radius, _ in planting],
            back_to_front([*_strewn(season, planting), *((x, y, plant) for x, y, _, plant in planting)]),
            _fence(season), season.snowy and christmas.light_string(christmas.LOWER_LIGHTS), _brook(season),
            back_to_front(banks + front)]


def assets():
    for season in SEASONS:
        yield strip(f"{season.folder}/Map/{layout.GARDEN_PAGE}.png", 0, GARDEN_HEIGHT, _page(season))
