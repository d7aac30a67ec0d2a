"""What surrounds the puzzle: the score board above, the tray and the charge gauge below, the gift balloon."""

from kit import flowers, shapes, svg
from kit.assets import enlarged, picture, unbanded
from kit.palette import CORAL, CREAM, DARK_WOOD, GOLD, PALE_WOOD, SUNLIGHT, TEAL, WOOD, YELLOW
from ui import garlands, props, symbols, woodwork
from ui.buttons import HONEY, OCEAN
from ui.woodwork import raised

TRAY_SIZE = (720, 280)
TRAY_TOP = -84
# The gauge's arrows turn about a point this far above the middle of its pictures.
DIAL_RISE = 5


def socket(x, y, radius):
    return svg.place(shapes.slot(2 * radius, 2 * radius, radius, woodwork.WALNUT), x, y)


def score_board():
    # The board shows in the snow too, so its sprigs are of flowers that open in winter as well.
    sprigs = [svg.place(garlands.sprig(name, 15, turn=side * -32), side * 318, 62)
              for name, side in (("hellebore", -1), ("pink_camellia", 1))]
    yield raised("UI/board_play.png", 700, 220, svg.place(shapes.plank(684, 152, 38, thickness=10, seed=2), y=5),
                 socket(255, 1, 56), svg.circle(255, 1, 54, svg.haze(GOLD.base, 0.55)),
                 [woodwork.nail(side * 320, -48) for side in (-1, 1)], sprigs, lift=6)
    yield picture("UI/slot_bestscore.png", 196, 62, svg.place(shapes.slot(180, 54), x=5))
    yield picture("UI/slot_score.png", 192, 62, shapes.slot(180, 54))
    yield raised("UI/icon_trophy_small.png", 68, 70, svg.place(props.trophy(56), x=2), lift=2)
    yield picture("UI/gift_gauge_board.png", 360, 32, shapes.slot(352, 24))
    yield picture("UI/gift_gauge.png", 346, 18, woodwork.gauge_bar(346, 18, GOLD))
    yield raised("UI/icon_gift.png", 112, 112, svg.place(props.present(86), turn=-6), lift=3)
    # Half size on the score board, but twice its size where coins fly out of it.
    yield enlarged(picture("UI/icon_goods.png", 80, 80, shapes.coin(39)))
    yield picture("UI/board_play_hidden_01.png", 720, 96, shapes.plank(720, 96, 20))


def tray():
    """Deep enough for a bar of five; the item tiles overlap its upper corners.

    A daisy fills the gauge's socket until the player has earned the gauge.
    """
    board = [shapes.plank(708, 208, 34, thickness=9, seed=7),
             svg.place(woodwork.field(560, 172, 22, DARK_WOOD, seed=3), 57, -4), socket(-290, 11, 53),
             svg.place(flowers.posy("daisy", 31), -290, 11), woodwork.nail(-334, 76, 4), woodwork.nail(-244, 76, 4)]
    yield unbanded(raised("UI/board_play_btm.png", *TRAY_SIZE, svg.place(board, y=TRAY_TOP + 104), lift=6))
    for number in (1, 2, 3):
        yield raised(f"NewUI/board_saw_btn_{number:02d}.png", 88, 100,
                     svg.place(shapes.plank(80, 84, 20, PALE_WOOD, 6, seed=number), y=2), lift=3)


def charge_gauge():
    def dial(name, *body):
        return picture(f"UI/{name}.png", 108, 118, svg.place(body, y=-DIAL_RISE))

    def track(paint, width):
        return svg.circle(0, 0, 43, stroke=paint, stroke_width=width)

    def core(tones):
        return [svg.circle(0, 0, 36, shapes.rounded(tones), stroke=tones.line, stroke_width=2),
                svg.ellipse(0, -17, 25, 16, svg.linear((0, "#ffffff", 0.5), (1, "#ffffff", 0)))]

    yield dial("btn_change_01", svg.circle(0, 0, 51, shapes.shaded(woodwork.BRASS), stroke=WOOD.line, stroke_width=2),
               track(OCEAN.line, 11), core(OCEAN))
    yield dial("btn_change_02", track(svg.linear(YELLOW.light, YELLOW.base, YELLOW.dark), 9))
    yield picture("UI/eff_btn_change_01.png", 64, 64, symbols.embossed(symbols.TURN_PIECE, 42, OCEAN))
    # The width of the full glow is also the reach of a tap on the gauge.
    yield picture("UI/eff_btn_change_02.png", 100, 100, svg.circle(0, 0, 36, svg.radial(GOLD.base, HONEY.base)),
                  symbols.embossed(symbols.TURN_PIECE, 50, HONEY),
                  svg.around(svg.place(shapes.sparkle(9), y=-41), 3))
    arrows = symbols.circling(72, [(10, 140), (190, 320)], 9)
    yield picture("UI/eff_btn_change_03.png", 184, 184, svg.glow(arrows.painted(SUNLIGHT), GOLD.base, 3))
    yield raised("UI/icon_movie_02.png", 48, 52, props.clapperboard(40), lift=2)


def balloon():
    """Its parcel hangs 50 above the picture's foot, where the puzzle covers it with the gift on offer; the gift's
    frame there is 104 across, so the envelope ends high enough for the cords to show above it."""
    def y(depth):
        return -144 + depth * 0.84

    def envelope(share):
        return (f"M0,-144C{118 * share},-144 {112 * share},{y(108)} {58 * share},{y(146)}Q{34 * share},{y(164)} "
                f"{26 * share},{y(180)}H{-26 * share}Q{-34 * share},{y(164)} {-58 * share},{y(146)}"
                f"C{-112 * share},{y(108)} {-118 * share},-144 0,-144Z")

    gores = [svg.path(envelope(share), shapes.shaded(tones), stroke=CORAL.line, stroke_opacity=0.35)
             for share, tones in ((1, CORAL), (0.76, CREAM), (0.48, TEAL), (0.17, CREAM))]
    roundness = svg.radial((0, "#ffffff", 0.6), (0.4, "#ffffff", 0), (0.7, CORAL.line, 0), (1, CORAL.line, 0.45),
                           centre=(0.36, 0.26), radius=0.75)
    # Light cords with a dark edge, which show over the dark tiles and the light snow alike.
    rigging = f"M-22,{y(182)}L-35,66M22,{y(182)}L35,66M0,{y(182)}V60"
    cords = svg.join(svg.line(rigging, WOOD.line, 4.5), svg.line(rigging, PALE_WOOD.light, 2))
    yield raised("NewUI/balloon_gift.png", 200, 300, cords, gores, props.edged(envelope(1), roundness, CORAL, 2.5),
                 svg.box(60, 12, shapes.shaded(GOLD), 6, y=y(181), stroke=GOLD.line, stroke_width=2),
                 svg.place(props.present(70), y=98), lift=3)
    yield picture("NewUI/balloon_gift_item.png", 80, 80,
                  svg.circle(0, 0, 36.5, shapes.shaded(GOLD), stroke=GOLD.line, stroke_width=1.5),
                  svg.circle(0, 0, 32, svg.radial(CREAM.light, CREAM.light, CREAM.dark), stroke=GOLD.dark))


def assets():
    for group in (score_board, tray, charge_gauge, balloon):
        yield from group()
