"""The player's tools: saws, the swap, the rotation, the watering can with its water, and the pointing glove."""

import random

from kit import flowers, shapes, svg
from kit.assets import picture
from kit.palette import GOLD, PURPLE, STEEL, SUNLIGHT, TEAL, WATER, Tones
from ui import props, symbols
from ui.buttons import APPLE, BERRY, HONEY, OCEAN, badge
from ui.woodwork import raised

ITEM_SIZE = 144
GLOVE = Tones("#ffffff", "#fffaf0", "#e6d6c0", "#5a3a22")
# The game holds the glove a third of its width beside the target and about 0.4 of its height below.
GLOVE_SIZE = (168, 184)
# Where the tipped can's rose lies in the spray's picture.
NOZZLE = (112, -132)


def saw(tones, turn):
    """A circular saw whose arrow shows the way it cuts."""
    teeth = [svg.polar(radius, 360 * tooth / 14 + offset) for tooth in range(14)
             for radius, offset in ((52, 0), (61, 12), (66, 23), (52, 22))]
    shine = svg.linear(STEEL.base, STEEL.light, STEEL.dark, STEEL.light, STEEL.dark, end=(1, 1))
    return svg.join(
        svg.polygon(teeth, shine, stroke=STEEL.line, stroke_width=4),
        svg.circle(0, 0, 47, stroke=STEEL.dark, stroke_width=2),
        svg.circle(0, 0, 40, shapes.rounded(tones), stroke=tones.line, stroke_width=3.5),
        svg.place(symbols.embossed(symbols.TWO_WAYS, 58, tones, face="#ffffff"), turn=turn))


def watering_can():
    def tube(outline, width):
        return [svg.line(outline, TEAL.line, width + 6), svg.line(outline, TEAL.base, width),
                svg.place(svg.line(outline, TEAL.light, width * 0.3, stroke_opacity=0.8), -1, -width * 0.2)]

    tin = svg.linear((0, TEAL.base), (0.2, TEAL.light), (0.5, TEAL.base), (1, TEAL.dark), end=(1, 0))
    holes = [svg.circle(x, y, 1.7, GOLD.line) for x, y in ((0, -10), (-11, -9), (11, -9), (-5, -14), (6, -14), (0, -5))]
    rose = [props.edged("M-7,16L-22,-8H22L7,16Z", props.METAL, GOLD),
            svg.ellipse(0, -9, 23, 10, GOLD.light, stroke=GOLD.line, stroke_width=3), holes]
    return svg.join(
        tube("M52,-20C104,-34 104,44 58,44", 11), tube("M-14,-30C-14,-82 50,-82 50,-30", 9),
        tube("M-22,44Q-48,20 -70,-14", 15), svg.place(rose, -76, -22, turn=-40),
        props.edged("M-24,-30H60L68,56Q18,76 -32,56Z", tin, TEAL, 3.5),
        svg.line("M-28,46Q18,64 64,46", GOLD.base, 5),
        svg.ellipse(18, -30, 43, 11, TEAL.light, stroke=TEAL.line, stroke_width=3.5),
        svg.ellipse(18, -29, 34, 6, shapes.shaded(WATER._replace(light=WATER.line))),
        svg.place(flowers.flower("daisy", 25), 18, 16))


def water(seed, dashes, shift=(0, 0)):
    """Jets that arc from the nozzle to the bed; the game lays a layer `shift` away from the first."""
    chance = random.Random(seed)
    jets = []
    for index in range(11):
        x, y = -128 + index * 20 + chance.uniform(-6, 6), chance.uniform(60, 140)
        arc = f"M{NOZZLE[0]},{NOZZLE[1]}Q{x * 0.75 + 10:.0f},{-112 + index * 5} {x:.0f},{y:.0f}"
        paint = svg.linear((0, "#ffffff"), (0.5, WATER.light, 0.9), (1, WATER.base, 0.35))
        jets.append(svg.line(arc, paint, chance.uniform(3, 6), stroke_dasharray=dashes,
                             stroke_dashoffset=chance.randint(0, 40)))
    return svg.place(jets, -shift[0], -shift[1])


def glove():
    """Points up from its fingertip at the origin."""
    outline = ("M-14,8C-14,-12 14,-12 14,8V54C18,42 38,44 39,60C45,50 62,54 62,70C70,62 83,68 82,84"
               "C82,108 78,122 66,136H6C-8,124 -26,106 -40,86C-48,72 -32,60 -14,86Z")
    return svg.join(
        props.edged(outline, svg.linear(GLOVE.light, GLOVE.base, GLOVE.dark, end=(1, 0.8)), GLOVE, 4.5),
        svg.line("M14,54V72M39,60V76M62,70V82", GLOVE.line, 3.5),
        svg.line("M22,98l2,20M39,98v20M56,99l-3,19", GLOVE.dark, 4),
        svg.box(80, 24, shapes.shaded(APPLE), 11, 36, 140, stroke=APPLE.line, stroke_width=4),
        svg.place(flowers.flower("daisy", 13), 36, 140))


def assets():
    items = (saw(BERRY, 0), saw(HONEY, 90), badge(118, PURPLE, symbols.NEW_TRAY, 0.62),
             badge(118, OCEAN, symbols.TURN_PIECE, 0.62))
    for number, item in enumerate(items, start=1):
        yield raised(f"NewUI/btn_saw_{number:02d}.png", ITEM_SIZE, ITEM_SIZE + 12, svg.place(item, y=-6))
    yield raised("UI/item_watering_can.png", 216, 168, watering_can())
    yield picture("UI/eff_item_watering_can.png", 270, 240, svg.ellipse(0, 0, 135, 120, svg.haze(SUNLIGHT)))
    for number, (dashes, shift) in enumerate(((None, (0, 0)), ("16 14", (10, 0)), ("3 19", (30, -20)))):
        yield picture(f"UI/eff_water_{number:02d}.png", 340, 340, water(number, dashes, shift))
    width, height = GLOVE_SIZE
    yield raised("UI/tuto_hand.png", width, height, svg.place(glove(), -width / 3, -height * 0.41, 0.9, -26))
