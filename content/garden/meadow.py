"""Beyond the garden: the hedge with its shut gate, the misty meadow, and the balloon that promises more."""

import random

from garden import christmas, greenery, solids
from garden.greenery import BLOSSOM, HOLLY, LIME, SHRUB
from garden.layout import BACK_GATE, HEDGE_FOOT, MEADOW_HEIGHT, MEADOW_PAGE, WIDTH
from garden.seasons import SEASONS, SUMMER, at, back_to_front, doubled, strip
from garden.solids import BARK, beam, solid
from kit import plants, shapes, svg
from kit.palette import BLUE, CORAL, CREAM, GOLD, GREEN, PALE_WOOD, PINK, PURPLE, RED, WHITE, WOOD, YELLOW, mix

# The stretch of the map where the game lays the hedge over the seam between the pages.
HEDGE_BOTTOM, HEDGE_HEIGHT = 2580, 600
MIST = "#f2f9ff"
# (height of the crest above the page's bottom, how far it has faded into the mist), from the horizon forwards.
HILLS = ((800, 0.66), (700, 0.54), (590, 0.42), (460, 0.3), (320, 0.2), (150, 0.1))


def _firs(season):
    """These belong to the garden, but their tops reach in front of the hedge."""
    return [at(x, y, solids.cast_shadow(height * 0.45, 0.42, season.ground.line), greenery.fir(height, season.snowy))
            for x, y, height in ((412, 2675, 160), (655, 2700, 130), (708, 2640, 200))]


def _gate():
    door = "M-48,0 V-120 A48,52 0 0 1 48,-120 V0Z"
    planks = [solids.post(x, 2, 16, 180, WOOD) for x in range(-40, 48, 16)]
    return [svg.clipped(svg.path(door), planks, [solids.board(0, y, 100, 10, solids.IRON) for y in (-34, -116)]),
            svg.path(door, svg.linear((0, BARK.line, 0.6), (0.4, BARK.line, 0)), **solids.edged(WOOD, 3)),
            beam("M-8,-82 a8,10 0 0 1 16,0", solids.ROCK, 4), solids.board(0, -71, 28, 24, GOLD, 6),
            svg.line("M0,-74 v7", GOLD.line, 4)]


def _hedge(season):
    chance, snowy = random.Random(1), season.snowy
    tones = HOLLY if snowy else SHRUB
    puffs = [greenery.puff(x + chance.uniform(-5, 5), -rise + chance.uniform(-6, 6), 38, tones, x + rise,
                           snowy and rise != 62)
             for rise, shift in ((104, 0), (62, 24), (22, 0)) for x in range(shift - 10, WIDTH + 40, 48)
             if abs(x - BACK_GATE) > 80]
    arch = [(side * x, y) for x, y in ((0, -208), (40, -196), (70, -160), (80, -115), (80, -70), (80, -24))
            for side in (1, -1)]
    blooms = [greenery.berries(4)] if snowy else [greenery.floret(11, tones) for tones in (PINK, WHITE, RED)]
    return at(0, HEDGE_FOOT, [svg.place(solids.cast_shadow(70, 0.3, season.ground.line), x, 6)
                              for x in range(0, WIDTH, 70)], puffs,
              svg.place(greenery.sprinkle(blooms, 460, 110, 26, -60), 510),
              svg.place([_gate(), [greenery.puff(x, y, 35, tones, y, snowy and y < -150) for x, y in arch],
                         [svg.place(blooms[index % len(blooms)], x + chance.uniform(-14, 14), y + 6)
                          for index, (x, y) in enumerate(arch)]], BACK_GATE))


def _cloud(x, y, size, opacity=1):
    lobes = [svg.circle(*lobe, "#ffffff") for lobe in ((-52, -16, 24), (-16, -32, 36), (28, -26, 30), (60, -12, 20))]
    return svg.place([lobes, svg.box(176, 28, svg.linear("#ffffff", "#e0ecfb"), 14, 2, -4)], x, -y, size,
                     opacity=opacity)


def _windmill():
    sail = [svg.line("M0,0 V-62", BARK.base, 3), svg.rect(1, -62, 15, 46, CREAM.light, **solids.edged(CREAM))]
    return [solids.turned(CREAM, (28, 0), (17, -78)), solid("M-22,-76 Q0,-122 22,-76Z", CORAL),
            solids.post(0, 10, 13, 24, WOOD), svg.place(svg.around(sail, 4, 30), y=-80)]


def _lane(season, crest, fade):
    """The stretch of the lane that climbs one hill, narrowing as it goes."""
    x, half, bend = BACK_GATE + (crest - 150) * 0.4, 42 * (1 - fade) ** 2, 50 if crest % 20 else -50
    outline = f"M{x - 60 - half * 2},{230 - crest} q{bend + 60},-150 {half * 1.6 + 60},-290 h{half * 0.8} " \
              f"q{bend + half},140 {half * 1.6 - 60},290Z"
    paving = season.paving.mixed(MIST, fade * 0.6)
    return svg.path(outline, svg.linear(paving.light, paving.base), stroke=paving.dark, stroke_width=3)


def _hill(season, crest, fade):
    chance, ground = random.Random(crest), season.ground.mixed(MIST, fade * (0.5 if season.snowy else 1))
    ridge = [(x, crest + (34 if (x // 200 + crest // 10) % 2 else -26) + chance.uniform(-14, 14))
             for x in range(-100, WIDTH + 200, 200)]
    outline = svg.smooth([(x, -y) for x, y in ridge], closed=False)
    size = 150 * (1 - fade)
    woods = []
    # Copses keep to the sides and leave a valley for the lane.
    for step in range(6):
        x = (WIDTH if step % 2 else 0) + (-1) ** step * (step * 30 + chance.uniform(-10, 40)) * (0.7 + fade)
        height = size * chance.uniform(0.8, 1.15)
        leafy = greenery.tree(height * 0.8, chance.choice((SHRUB, LIME, BLOSSOM)), seed=step)
        woods.append((x, crest - chance.uniform(40, 85),
                      greenery.fir(height, season.snowy) if season.snowy or step % 3 == 0 else leafy))
    if crest == HILLS[1][0]:
        woods.append((620, crest - 86, _windmill()))
    blooms = [] if season.snowy else [
        at(chance.uniform(0, WIDTH), crest - chance.uniform(50, 140),
           greenery.sprinkle([greenery.floret(7, tones)], 90, 30, 6, seed=seed), scale=1 - fade)
        for seed, tones in enumerate((WHITE, YELLOW, PINK) * 4)]
    veil = svg.rect(0, -crest - 120, WIDTH, 330, svg.linear((0, MIST, 0), (0.6, MIST, fade * 0.9), (1, MIST, 0)))
    paint = svg.linear(ground.light, ground.base, ground.dark, start=(0, -crest - 40), end=(0, 170 - crest),
                       absolute=True)
    hill = svg.path(f"{outline} V0 H-100Z", paint)
    return [hill, blooms, svg.clipped(hill, _lane(season, crest, fade)), back_to_front(woods), veil]


def _meadow(season):
    sky = ("#6f8fe0", "#bcc8f6", "#ffe2e2") if season.snowy else ("#58b4f4", "#b0e2fb", "#fff6d8")
    rainbow = [svg.circle(360, -700, 420 - index * 15, stroke=tones.base, stroke_width=15, opacity=0.33)
               for index, tones in enumerate((RED, YELLOW, GREEN, BLUE, PURPLE))]
    peaks = [svg.place([svg.path("M-190,0 L-18,-186 Q0,-202 18,-186 L190,0Z", mix(sky[1], PURPLE.dark, 0.16)),
                        svg.path("M-62,-138 L-18,-186 Q0,-202 18,-186 L62,-138 L28,-148 L4,-124 L-24,-150Z", MIST)],
                       x, -740, size) for x, size in ((90, 1.1), (640, 1.25), (420, 0.85))]
    banks = [svg.ellipse(x, -y, 330, 60, svg.haze("#ffffff", 0.8))
             for x, y in ((60, 330), (620, 260), (420, 450), (120, 570), (660, 520))]
    return [svg.rect(0, -MEADOW_HEIGHT, WIDTH, 560, svg.linear(*sky)),
            svg.circle(110, -1090, 220, svg.haze("#fffbe0", 0.9)), svg.circle(110, -1090, 44, "#fffdf0"),
            not season.snowy and rainbow, peaks,
            [_cloud(*cloud) for cloud in ((600, 1090, 1.1), (60, 930, 0.9, 0.9), (360, 1170, 0.6, 0.8),
                                          (690, 900, 0.7, 0.8))], [_hill(season, *hill) for hill in HILLS], banks]


def _balloon():
    """A hot-air balloon with a sign that says, without words, that something is still growing."""
    def gore(width):
        return f"M0,-215 C{width * 1.5},-215 {width * 1.25},-50 {width * 0.3},5 H{-width * 0.3} " \
               f"C{-width * 1.25},-50 {-width * 1.5},-215 0,-215Z"

    gores = [svg.path(gore(width), tones.base, stroke=CORAL.dark, stroke_width=2)
             for width, tones in ((112, CORAL), (88, CREAM), (56, CORAL), (20, CREAM))]
    light = svg.radial((0, "#ffffff", 0.55), (0.45, "#ffffff", 0), (1, CORAL.line, 0.5), centre=(0.35, 0.28),
                       radius=0.8)
    hourglass = [svg.path("M-19,-27 C-19,-6 -4,-6 -4,0 C-4,6 -19,6 -19,27 H19 C19,6 4,6 4,0 C4,-6 19,-6 19,-27Z",
                          BLUE.light, **solids.edged(BLUE, 2.5)),
                 svg.path("M-12,-14 H12 L0,-2Z M-15,26 Q0,2 15,26Z", GOLD.dark),
                 [solids.board(0, y, 50, 8, WOOD) for y in (-29, 29)]]
    growth = [svg.place([beam(f"M0,0 V{-height}", GREEN, 3), svg.place(top, y=-height)], x, 30) for x, height, top in (
        (-22, 8, plants.fan(17, 2, 110)), (22, 20, plants.fan(28, 3, 120)), (72, 38, greenery.floret(22, PINK)))]
    return [svg.mirrored(svg.line("M30,5 L92,70 M12,5 L36,70", BARK.base, 3)), gores,
            svg.path(gore(112), light, **solids.edged(CORAL, 3)), solids.board(0, 6, 76, 14, GOLD, 6),
            greenery.garland([(-98, -100), (-52, -76), (0, -70), (52, -76), (98, -100)],
                             [greenery.floret(13, tones) for tones in (YELLOW, WHITE)]),
            svg.place([shapes.plank(250, 112, 20, PALE_WOOD), svg.place(hourglass, -78, -3), growth], y=118)]


def assets():
    for season in SEASONS:
        yield strip(f"{season.folder}/Map/{MEADOW_PAGE}.png", 0, MEADOW_HEIGHT, _meadow(season))
        yield strip(f"{season.folder}/DummyObject/free_dummy.png", HEDGE_BOTTOM, HEDGE_HEIGHT, _hedge(season),
                    season.snowy and christmas.light_string(christmas.UPPER_LIGHTS), _firs(season))
    # The game pins this picture's left edge a quarter of the way across, so half the map's width centres it.
    yield doubled(f"{SUMMER.folder}/Map/coming soon_adballon.png", WIDTH / 2, 440, _balloon())
