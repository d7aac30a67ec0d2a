"""The price signs, and the broom and hammer that do the work they ask for."""

from garden import solids
from garden.rig import standing
from garden.seasons import SUMMER
from garden.solids import beam, board, solid
from kit import plants, shapes, svg
from kit.assets import picture
from kit.palette import CREAM, GOLD, GREEN, ORANGE, PALE_WOOD, RED, STEEL, WOOD
from kit.skeleton import EASE, EASE_IN, EASE_OUT, Skeleton, wave

SIGN_SIZE = (200, 190)
# Time between the two knocks of the hammer's sound; the game's second call of it comes three knocks after its first.
KNOCK = 0.4
# The game starts each tool's sound this long after its animation.
SOUND_DELAY = 0.5
STROKE = 1 / 3


def _broom():
    """Its bristles rest on the origin; 200 tall."""
    straws = "".join(f"M{x * 0.35},-62 Q{x * 0.8},-36 {x},-4" for x in range(-32, 36, 8))
    return [beam("M0,-70 V-192", WOOD, 10),
            solid("M-12,-78 C-22,-56 -38,-36 -43,-2 l12,-3 l6,7 l11,-5 l8,6 l9,-6 l9,5 l7,-6 l12,3 l12,-4 "
                  "C38,-36 22,-56 12,-78Z", GOLD), svg.line(straws, GOLD.line, 1.5, stroke_opacity=0.55),
            board(0, -74, 32, 11, RED, 5), beam("M-22,-54 Q0,-48 22,-54", RED, 4)]


def _hammer():
    """Held at the origin; 170 tall."""
    return [beam("M0,0 V-130", PALE_WOOD, 17), beam("M0,2 V-42", RED, 21), board(0, -136, 92, 50, STEEL, 9),
            svg.mirrored(board(44, -136, 18, 60, STEEL, 7)), board(0, -136, 22, 54, GOLD, 4)]


def _sign(tones, tool):
    """The game sets the coin and the price on the board; the badge under them says what the price buys."""
    badge = [svg.circle(0, 0, 33, shapes.shaded(tones), **solids.edged(tones, 2.5)),
             svg.circle(0, 0, 26.5, svg.linear(CREAM.light, CREAM.dark), stroke=tones.dark, stroke_width=1.5), tool]
    panel = [shapes.plank(172, 92, 18, PALE_WOOD, 6), svg.place(shapes.slot(136, 56, 28, lip=CREAM.light), y=-3),
             svg.mirrored([shapes.ball(74, y, 3, WOOD) for y in (-32, 26)])]
    return [svg.place(solids.cast_shadow(26), 100, 177), solids.post(100, 180, 20, 100, PALE_WOOD),
            svg.place(plants.fan(26, 5, 170), 100, 182),
            svg.shadow([svg.place(panel, 100, 62, turn=3), svg.place(badge, 100, 127)], softness=2.5, dy=3),
            svg.place(plants.fan(25, 3, 110), 29, 29, turn=-42)]


def _sweeping():
    broom = Skeleton(f"{SUMMER.folder}/other_object/broom/broom")
    cloud = svg.Drawing(70, 56, [svg.circle(*lobe, shapes.rounded(CREAM)) for lobe in (
        (-16, 6, 15), (17, 6, 14), (0, -6, 19), (0, 11, 14))])
    leaf = svg.Drawing(36, 64, plants.leaf(28, tones=ORANGE.mixed(GREEN.base, 0.3)))
    loop = broom.animation("normal")
    for side, start in ((1, 0), (-1, STROKE / 2)):
        for kind, art, reach in (("dust", cloud, (70, 26)), ("leaf", leaf, (100, 90))):
            name = broom.part(f"{kind}{side}", art, x=side * 30, y=-30, opacity=0)
            end = start + STROKE * 1.4
            loop.move(name, (start, (0, 0), EASE_OUT), (end, (side * reach[0], reach[1])))
            loop.rotate(name, (start, 0), (end, -side * reach[1] * 2)).scale(name, (start, 0.5), (end, 1.1))
            loop.fade(name, (0, 0), (start + 0.01, 0), (start + 0.06, 0.95, EASE_IN), (end, 0))
    broom.part("broom", standing(96, 202, _broom()), parent=broom.bone("grip", y=100, rotation=-14), y=-140)
    loop.rotate("grip", *wave(2 * STROKE, 20, -20)).scale("broom", *wave(2 * STROKE, 1, (1.08, 0.96), 2))
    return broom


def _knocking():
    hammer = Skeleton(f"{SUMMER.folder}/other_object/hammer/hammer")
    # The game shrinks the hammer to 0.7, which would look puny beside the broom.
    site = hammer.bone("site", scale=1 / 0.7)
    stars = svg.Drawing(190, 190, svg.around(svg.place(shapes.star(13), y=-74), 7), shapes.sparkle(50))
    hammer.part("stake", standing(110, 70, solids.cast_shadow(40), solids.drum(20, 52, PALE_WOOD), below=20), site)
    hammer.part("hammer", standing(116, 172, _hammer(), below=16), site, x=136, y=102, rotation=90)
    hammer.part("flash", stars, site, y=56, opacity=0)
    hit = SOUND_DELAY % KNOCK
    loop = hammer.animation("normal")
    loop.rotate("hammer", (0, -62, EASE_IN), (hit, 0, EASE_OUT), (hit + 0.22, -58, EASE), (KNOCK, -62))
    loop.scale("stake", (0, 1), (hit - 0.01, 1), (hit + 0.03, (1.15, 0.8), EASE_OUT), (hit + 0.2, 1))
    loop.scale("flash", (hit, 0.4, EASE_OUT), (KNOCK, 1.2))
    loop.fade("flash", (0, 0), (hit - 0.01, 0), (hit, 1, EASE_IN), (KNOCK - 0.04, 0))
    return hammer


def assets():
    for letter, tones, tool in (("a", GREEN, svg.place(svg.place(_broom(), y=92), scale=(0.36, 0.29), turn=35)),
                                ("b", ORANGE, svg.place(svg.place(_hammer(), y=88), scale=0.27, turn=-35))):
        yield picture(f"NewUI/notice_{letter}.png", *SIGN_SIZE, _sign(tones, tool), origin=svg.TOP_LEFT)
    yield picture(f"{SUMMER.folder}/object/goods.png", 46, 46, shapes.coin(22))
    yield from _sweeping().assets()
    yield from _knocking().assets()
