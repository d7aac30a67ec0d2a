"""What stands over the garden: the coin board, the missions and the panels for choosing skins."""

from kit import flowers, shapes, svg
from kit.assets import picture
from kit.palette import DARK_WOOD, GOLD, WOOD, Tones
from tables import missions as mission_table
from ui import garlands, props, symbols, woodwork
from ui.buttons import APPLE, badge
from ui.woodwork import raised

TILE = 108
TILE_RADIUS = 24
MISSION_BAR = (178, 38)
# The cream percentage and "Get!" lie on the bar: its lightest green keeps them at 4.5 : 1 or more.
MOSS = Tones("#246a18", "#1b5a14", "#134a10", "#0c360a")


def coin_board():
    return raised("NewUI/board_goods.png", 260, 130, svg.place(shapes.plank(224, 76, 37, thickness=6), 12, 3),
                  svg.place(shapes.slot(170, 48), 27, 0), svg.place(svg.shadow(shapes.coin(41), 2, 2), -82, 0))


def missions():
    """A row carries its texts on the left, the bar 100 right of its middle and the reward 260."""
    trough = shapes.slot(MISSION_BAR[0] + 8, MISSION_BAR[1] + 8, lip=woodwork.WALNUT.light)
    yield raised("NewUI/quest_01.png", 684, 144, svg.place(woodwork.framed(668, 134, 9, 28, seed=5), -1, 0),
                 svg.place(trough, 100, 1), lift=2)
    # The tails hang below the band, so the canvas is taller than the ribbon.
    yield raised("NewUI/quest_title.png", 440, 190, shapes.ribbon(420, 82))
    yield picture("NewUI/quest_02.png", 100, 104, svg.place(woodwork.card(96, 94, 22), y=-2))
    yield picture("NewUI/quest_03.png", *MISSION_BAR,
                  woodwork.gauge_bar(*MISSION_BAR, MOSS, stripe=(MOSS.line, 0.35), gloss=0))


# A row shows its reward 70 wide when it pays coins and 90 wide when it is a skin, and sets the number 25 below the
# icon's middle: some 40 by 23 for three digits. Each icon carries a plain walnut plate there, in the size that the row
# shows it, so that the digits' light faces stand out from it as they would not from gold or petals.
COIN_SHOWN, SKIN_SHOWN = 70, 90
PLATE = (50, 32, 25)


def reward_plate(scale):
    """The plate under a reward's number, for an icon drawn `scale` times the size of its picture."""
    width, height, y = (length / scale for length in PLATE)
    radius, rim = 9 / scale, 1.6 / scale
    plate = [svg.box(width, height, DARK_WOOD.base, radius, stroke=DARK_WOOD.line, stroke_width=rim * 2),
             svg.box(width - rim * 3, height - rim * 3, radius=radius - rim, stroke=GOLD.dark, stroke_width=rim,
                     stroke_opacity=0.85)]
    return svg.place(svg.shadow(plate, dy=1.5 / scale, softness=1.2 / scale, opacity=0.5), y=y)


def reward_icons():
    # The rows size an icon by its width; the height leaves room below for the plate's shadow. The coin sits high, so
    # that the plate hides no more of it than its lower rim.
    width, height = 112, 156
    scale = COIN_SHOWN / width
    yield picture(mission_table.COIN_ICON, width, height, svg.place(svg.shadow(shapes.coin(46), 2, 2), y=-14),
                  reward_plate(scale))
    skins = sorted({reward.type for _, _, steps in mission_table.MISSIONS for reward in steps.values()
                    if reward.type != mission_table.COIN_REWARD_TYPE})
    width, height = 220, 240
    for number in skins:
        bloom = svg.place(svg.shadow(flowers.flower(flowers.SKINS[number - 1], 94), 3, 2.5), y=-16, scale=0.8)
        yield picture(mission_table.skin_icon(number), width, height, bloom, reward_plate(SKIN_SHOWN / width))


def chosen_mark(tick_x):
    frames = [svg.box(TILE - 2, TILE - 2, radius=TILE_RADIUS, stroke=paint, stroke_width=width)
              for paint, width in ((APPLE.line, 10), (svg.linear(APPLE.light, APPLE.base), 6.5))]
    return svg.join(frames, svg.place(badge(40, APPLE, symbols.TICK, 0.58), tick_x, 38))


def tiles():
    # The flower on a tile is sized from this picture's width, which therefore stays; the card leaves it a margin.
    yield picture("NewUI/sel_btn.png", TILE + 2, TILE + 8, woodwork.card(TILE - 4, TILE - 2, TILE_RADIUS - 2))
    yield picture("NewUI/sel_used.png", 118, 134, svg.place(chosen_mark(37), y=-5))
    yield picture("NewUI/sel_lock.png", TILE + 2, TILE + 8,
                  svg.box(TILE - 4, TILE - 2, DARK_WOOD.dark, TILE_RADIUS - 2, y=1, fill_opacity=0.55),
                  svg.shadow(svg.place([props.shackle(), props.lock_body()], 22, 22, 0.52), 2, 2, 0.6))
    # The pieces of a lock that has burst.
    halves = [svg.clipped(svg.path(f"M0,-20L-9,4L8,18L-5,32L3,52H{side * 50}V-20Z", "#ffffff"), props.lock_body())
              for side in (-1, 1)]
    pieces = (shapes.star(30), svg.place(props.shackle(), y=22), svg.place(halves[0], 16, -18),
              svg.place(halves[1], -16, -18))
    for number, piece in enumerate(pieces, start=1):
        yield picture(f"NewUI/effect_{number}.png", 44, 44, svg.place(piece, scale=0.6))


def flower_list():
    """The list starts 20 above the foot and runs 850 up, 5 left of the middle; the margin above clears a button."""
    # This and the object panel open over the garden in every season, so their crowns bloom in the snow too.
    crown = [garlands.leaf_swag(58, 46, seed=1, layers=garlands.EVERGREEN),
             garlands.blooms([("blue_hellebore", -62, 8, 13), ("hellebore", -40, 2, 19), ("pink_camellia", 44, 2, 18),
                              ("camellia", 0, -2, 26)])]
    yield raised("NewUI/sel_board.png", 226, 1000, svg.place(woodwork.framed(172, 886, 17, 34, seed=6), -3, 46),
                 svg.place(crown, -3, -398), lift=3)
    yield raised("NewUI/sel_board_cut.png", 200, 78, svg.place(
        [shapes.plank(184, 36, 14, WOOD, 5), woodwork.nail(-72, -2, 4), woodwork.nail(72, -2, 4),
         svg.place(garlands.sprig("hellebore", 14), y=-2)], -3, 14), lift=1)


def object_panel():
    """Two tiles stand 75 to either side of the middle."""
    crown = [garlands.leaf_swag(120, 48, seed=2, layers=garlands.EVERGREEN), garlands.blooms(
        [("blue_hellebore", -128, 10, 13), ("blue_hellebore", 128, 10, 13), ("pink_camellia", -100, 0, 16),
         ("plum_hellebore", 100, 0, 16), ("hellebore", -42, -2, 20), ("hellebore", 42, -2, 20),
         ("camellia", 0, -6, 27)])]
    yield raised("NewUI/obj_01.png", 450, 270, svg.place(woodwork.framed(350, 190, 17, 38, seed=8), y=4),
                 svg.place(crown, y=-80), lift=6)
    yield picture("NewUI/obj_05.png", 124, 124, chosen_mark(38))
    yield raised("NewUI/sel_btn_ad.png", 136, 136, svg.place(shapes.star(17, GOLD), 45, -46, turn=14), lift=2)
    yield raised("UI/icon_movie_03.png", 56, 60, props.clapperboard(48), lift=2)


def assets():
    yield coin_board()
    for group in (missions, reward_icons, tiles, flower_list, object_panel):
        yield from group()
