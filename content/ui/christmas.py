"""The Christmas event: its window and icon, the snowy popup board, and snow to lay over the ordinary pictures."""

from kit import shapes, svg
from kit.assets import picture
from kit.palette import BLUE, FIR, GOLD, RED, SNOW, WOOD, Tones
from ui import garlands, popups, props, woodwork
from ui.buttons import APPLE, BERRY, WIDE, circular, collar
from ui.letters import word
from ui.puzzle_display import TRAY_SIZE, TRAY_TOP
from ui.words import GILT
from ui.woodwork import raised

FOLDER = "event/Christmas/"
CRANBERRY = Tones("#c8323c", "#961c2c", "#6a1022", "#380612")
NIGHT_FIR = FIR.mixed(FIR.line, 0.4)
GAUGE = (250, 28)


def trimmings():
    """Snow, fir and baubles round the popup's panel."""
    baubles = [svg.place(garlands.bauble(radius, tones, cord), x, -10)
               for x, cord, radius, tones in ((-296, 82, 17, GOLD), (-262, 64, 15, BLUE), (298, 98, 16, RED))]
    beads = [shapes.ball(x, y, radius, tones) for x, y, radius, tones in (
        (-190, -14, 13, GOLD), (-150, 2, 15, RED), (-108, -26, 11, BLUE), (112, -24, 12, GOLD), (150, 0, 14, RED))]
    drifts = [svg.place(shapes.snow_cap(width, 17, seed=x), x, y, turn=x * 0.06)
              for x, y, width in ((-246, -30, 70), (-160, -46, 84), (-66, -62, 66), (72, -62, 72), (176, -44, 92))]
    top = [svg.place(shapes.snow_cap(560, 34, seed=2), y=14), baubles, garlands.fir_swag(236, 82, seed=5), drifts,
           beads, svg.mirrored(svg.place(garlands.holly(48), -240, 4, turn=-20)),
           garlands.blooms([("poinsettia", -62, -4, 34), ("poinsettia", 62, -4, 34), ("poinsettia", 0, -14, 54)])]
    feet = svg.mirrored(svg.place(garlands.holly(38), 262, 304, turn=-42))
    return svg.shadow([svg.place(top, y=popups.PANEL_TOP), feet], 4, 3, 0.45)


def tree(height):
    tiers = [svg.place([props.edged("M0,-30Q10,-6 32,10Q0,22 -32,10Q-10,-6 0,-30Z", shapes.shaded(APPLE), FIR, 2.5),
                        svg.line("M-26,9Q0,18 26,9", SNOW.light, 4)], y=y, scale=scale)
             for y, scale in ((22, 1.15), (0, 0.9), (-20, 0.66))]
    beads = [shapes.ball(x, y, 4.5, tones) for x, y, tones in ((-14, 25, RED), (13, 26, GOLD), (7, 2, RED),
                                                              (-4, -17, BLUE))]
    return svg.place([svg.box(13, 16, WOOD.dark, 3, y=44, stroke=WOOD.line, stroke_width=2), tiers, beads,
                      svg.place(shapes.star(11), y=-42)], scale=height / 100)


def event_board():
    """From the top: the time left at -178, the gifts opened at -84, the gauge at -39 and the rules at 75."""
    flakes = [svg.place(garlands.snowflake(radius, 0.3), x, y, turn=x) for x, y, radius in (
        (-196, -182, 22), (200, -172, 19), (-144, -160, 10), (150, -196, 11), (-232, 200, 12), (234, 176, 11))]
    clock = [svg.circle(0, 0, 13, SNOW.base, stroke=GOLD.base, stroke_width=3), svg.line("M0,-7V0L5,3", RED.line, 2.5)]
    return picture(
        FOLDER + "UI/event_popup.png", *popups.BOARD_SIZE, popups.panel(CRANBERRY), flakes,
        svg.place(word("MERRY CHRISTMAS", 33, GILT, bounce=2), y=-240),
        svg.place(shapes.slot(230, 42, tones=CRANBERRY.mixed(CRANBERRY.line, 0.6), lip=CRANBERRY.light), y=-178),
        svg.place(clock, -92, -178), svg.place(woodwork.gilt_hollow(460, 288, 28, NIGHT_FIR), y=10),
        svg.place(shapes.slot(GAUGE[0] + 8, GAUGE[1] + 8, tones=FIR.mixed("#02100c", 0.8), lip=FIR.base), y=-39),
        svg.place(tree(92), -174, -66), trimmings())


def event_icon():
    """The countdown stands 14 above the picture's foot. The present keeps low and to the right, clear of the
    lessons' skip label above and to the left of it."""
    return raised(FOLDER + "NewUI/btn_eventicon.png", 116, 104, svg.place(
        [collar(78), shapes.button(*circular(66), APPLE), svg.place(props.present(48), y=-1),
         svg.place(garlands.holly(21), 29, -23, turn=45)], 6, 2, scale=0.86),
        svg.box(106, 24, svg.linear(BERRY.base, BERRY.dark), 12, y=37, stroke=GOLD.base, stroke_width=2), lift=1)


def overlays():
    yield picture(FOLDER + "UI/board_play_02_event.png", 700, 72, svg.place(shapes.snow_cap(650, 20, seed=1), y=0),
                  svg.mirrored(svg.place(garlands.holly(28), 312, 12, turn=24)))
    yield picture(FOLDER + "Block/board_play_btm_event.png", *TRAY_SIZE,
                  svg.place(shapes.snow_cap(396, 16, seed=3), 42, TRAY_TOP + 2),
                  svg.place(garlands.holly(30), 328, 104, turn=-40))
    yield picture(FOLDER + "UI/event_btn.png", WIDE[0], 44, svg.place(shapes.snow_cap(WIDE[0] - 34, 16, seed=4), y=-2))


def assets():
    yield picture(FOLDER + "UI/board_popup_option.png", *popups.BOARD_SIZE, popups.panel(), trimmings())
    yield from (event_board(), event_icon(), *overlays())
    yield picture(FOLDER + "UI/event_gage.png", *GAUGE, woodwork.gauge_bar(*GAUGE, GOLD))
    yield raised(FOLDER + "UI/event_present_small.png", 76, 76, props.present(68), lift=2)
