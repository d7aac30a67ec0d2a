"""The popup's board and what lies on it, and the pictures of the continue offer and of a new flower."""

from kit import flowers, plants, shapes, svg
from kit.assets import enlarged, picture, unbanded
from kit.palette import CREAM, DARK_WOOD, DEEP_LEAF, FIR, GOLD, LEAF, SUNLIGHT, WOOD, Tones
from ui import garlands, props, woodwork
from ui.letters import word
from ui.words import ICING
from ui.woodwork import WALNUT, raised

# The picture is mostly margin: the game hangs the coin board on its top edge and the close button on its corner.
BOARD_SIZE = (660, 1040)
PANEL_TOP = -330
UNLIT = Tones("#e8d2ae", "#bf9e74", "#94714a", WALNUT.line)

CROWN = [("forget_me_not", -168, -2, 22), ("daisy", -205, 8, 29), ("marigold", -282, 58, 21), ("cherry", -256, 14, 41),
         ("forget_me_not", 282, 58, 20), ("cherry", 202, 4, 26), ("marigold", 250, 18, 37), ("daisy", 160, -2, 23),
         ("forget_me_not", 114, -6, 19), ("cherry", -112, -4, 20), ("pansy", -64, -4, 31), ("sunflower", 66, -6, 35),
         ("rose", 0, -14, 47)]


def carving(tones):
    """A flowering vine cut shallowly into the field, faint enough for a message to lie over it."""
    def vine(paint):
        leaves = [svg.place(svg.path(plants.outline("leaf", length, length * 0.5), paint), x, y, turn=turn)
                  for x, y, length, turn in ((72, -3, 38, 38), (88, -2, 36, 135), (120, 5, 32, 48), (134, 6, 28, 140),
                                             (168, 0, 34, 72))]
        petal = svg.place(svg.path(plants.outline("notched", 33, 28), paint), y=-9)
        return [svg.mirrored(svg.line("M50,2C80,-14 120,18 168,0", paint, 3), leaves), svg.around(petal, 5),
                svg.circle(0, 0, 6, paint)]

    return svg.group(svg.place(vine(tones.light), y=2), vine(tones.dark), opacity=0.5)


def panel(tones=WALNUT):
    nails = [woodwork.nail(side * 273, y, 4.5) for side in (-1, 1) for y in (-150, 10, 170)]
    return svg.shadow([woodwork.framed(572, -2 * PANEL_TOP, 25, 50, tones, boards=4, seed=4), nails,
                       svg.place(carving(tones), y=68)], dy=12, softness=10, opacity=0.55)


def summer_board():
    crown = svg.place([svg.mirrored(svg.place(plants.fan(62, 4, 100), 268, 38, turn=150)),
                       garlands.leaf_swag(248, 84, seed=3), garlands.blooms(CROWN)], y=PANEL_TOP + 2)
    feet = [svg.place(garlands.sprig(name, 21, turn=side * -42), side * 262, 303)
            for name, side in (("daisy", -1), ("cherry", 1))]
    return picture("UI/board_popup_option.png", *BOARD_SIZE, panel(), svg.shadow([crown, feet], 5, 3, 0.5))


def result_card():
    """Headings stand 130 above and 30 below the middle, their numbers 70 lower. They are tan and need a dark tab.

    A game can end in any month, so each top corner holds a red camellia among evergreen leaves.
    """
    strips = [svg.box(380, 80, CREAM.line, 26, y=y, fill_opacity=0.16) for y in (-60, 101)]
    tabs = [svg.place(shapes.slot(290, 42, tones=DARK_WOOD, lip=CREAM.dark), y=y) for y in (-130, 30)]
    corner = svg.place([plants.fan(40, 3, 80, FIR), flowers.flower("camellia", 14)], 196, -146, turn=-120)
    return raised("UI/board_result_text.png", 480, 380, woodwork.card(456, 350, 30), strips, tabs, svg.mirrored(corner))


def message_hollow():
    return picture("UI/board_exit_text.png", 466, 240, woodwork.gilt_hollow(456, 228, 30, DARK_WOOD),
                   svg.ellipse(0, 0, 220, 106, svg.haze(WOOD.base, 0.35)))


def countdown_ring():
    def band(paint, width, **style):
        return svg.circle(0, 0, 150, stroke=paint, stroke_width=width, **style)

    return picture("UI/gage_continue.png", 336, 336, band(GOLD.line, 30),
                   band(svg.linear(GOLD.light, GOLD.base, "#ff8a1a"), 24),
                   svg.circle(0, 0, 155, stroke="#ffffff", stroke_width=5, stroke_opacity=0.55))


def celebration():
    """A wreath round the place, 100 above the middle, where the new flower opens.

    A flower can be won in the snow as on the summer lawn, so the wreath is of camellias, hellebores and a pansy
    among deep green leaves.
    """
    radius = 196
    leaves = [svg.around(svg.place(plants.leaf(length, tones=tones), 0, -radius + inset, turn=turn), 22, start)
              for tones, length, inset, turn, start in ((DEEP_LEAF, 84, 4, 42, 0), (LEAF, 70, 2, 72, 8),
                                                        (FIR, 50, 4, 104, 3))]
    names = ("camellia", "hellebore", "blue_hellebore", "pink_camellia", "plum_hellebore", "hellebore", "pansy")
    blossoms = garlands.blooms((names[abs(step)], *svg.polar(radius + 4, step * 22), 25 if step % 3 else 36)
                               for step in range(-6, 7))
    medallion = [svg.circle(0, 0, radius, svg.radial(SUNLIGHT, "#7cc44c", DEEP_LEAF.base, DEEP_LEAF.dark)),
                 leaves, blossoms]
    banner = [shapes.ribbon(530, 92), svg.place(word("NEW FLOWER!", 40, ICING, arch=10), y=-6)]
    return raised("NewUI/celebration_board.png", 580, 760, svg.place(medallion, y=-100), svg.place(banner, y=116))


def assets():
    yield from map(unbanded, (summer_board(), result_card(), message_hollow()))
    yield from (countdown_ring(), celebration())
    yield picture("UI/black.png", 128, 128, svg.box(128, 128, "#000000"))
    yield picture("UI/review_star_off.png", 88, 88, svg.place(shapes.star(42, UNLIT), y=3))
    yield picture("UI/review_star_on.png", 88, 88, svg.place(shapes.star(43), y=3))
    # One picture rules off all four answers, which stand 80 apart.
    rule = svg.linear((0, WOOD.light, 0), (0.5, WOOD.light, 0.9), (1, WOOD.light, 0), end=(1, 0))
    yield picture("UI/review_line.png", 440, 330, [svg.box(440, 2.5, rule, y=y) for y in (-160, -80, 0, 80)])
    yield picture("UI/icon_movie.png", 70, 70, props.clapperboard(66))
    yield picture("NewUI/goods.png", 34, 34, shapes.coin(16))
    # The coins that rain on the garden start at five times this size.
    yield enlarged(picture("NewUI/goods_big.png", 112, 112, shapes.coin(55)), 5)
