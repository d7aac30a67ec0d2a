"""The page list and each page's tables, written from the layout."""

from garden import ambience, plots
from garden.layout import GARDEN_HEIGHT, GARDEN_PAGE, MEADOW_HEIGHT, MEADOW_PAGE, PLOT_RISE, PLOTS
from kit.table import table

COLUMNS = {
    "ObjectData": "IconName SpriteName SpineName PosX PosY Type Price TouchAreaX TouchAreaY",
    "EffectData": "EffectName ActionName PosX PosY FrameCount ObjectIndex FrameSpeed DelayTime type",
    "DummyObjData": "DummyName PosX PosY ObjectIndex ActionType",
    "ShadowData": "ShadowName PosX PosY ObjectIndex",
    "OtherObjectData": "ObjName PosX PosY ObjectIndex zorder",
    "OtherFrontObjectData": "ObjName PosX PosY ObjectIndex zorder",
    "BeforeMapData": "SpriteName PosX PosY TargetIndex Zorder Price",
}
FRAMES, SKELETAL = 0, 1
# The game draws a cover this far below its row's position.
COVER_DROP = 105
# Covers lie over the page and its lights but under every sign and object.
COVER_Z = 100
# The game gives a thing standing at height y the depth NEAREST_Z - y.
NEAREST_Z = 4000
BEHIND_OBJECT = -1


def _effect_rows():
    for sight in ambience.SIGHTS:
        # An effect shows once its row's object is the next to be worked on.
        index = sight.after + 1
        if sight.name in ambience.FLIP_BOOKS:
            # The game leaves out the last of the frames that a row counts.
            yield (sight.name, "", sight.x, sight.y, ambience.FRAME_COUNT + 1, index, ambience.FRAME_MILLISECONDS,
                   ambience.PAUSE_MILLISECONDS, FRAMES)
        else:
            yield sight.name, "normal", sight.x, sight.y, 0, index, 0, 0, SKELETAL


def _garden_rows():
    rows = {kind: [] for kind in COLUMNS}
    rows["EffectData"] += _effect_rows()
    for index, plot in enumerate(PLOTS, start=1):
        name, x, y = plot.name, plot.x, plot.y
        prop_x, prop_y = plots.prop_position(plot)
        rows["ObjectData"].append((name, "", name, x, y, SKELETAL, plot.price, plot.width, plot.height))
        rows["ShadowData"].append((f"{name}.png", 0, PLOT_RISE, index))
        rows["OtherObjectData"].append((f"{name}_border.png", 0, PLOT_RISE, index, BEHIND_OBJECT))
        rows["OtherFrontObjectData"].append((f"{name}_prop.png", prop_x, prop_y, index, NEAREST_Z - y + 1))
        rows["BeforeMapData"].append((name, x, y + PLOT_RISE - plots.COVER_FOOT + COVER_DROP, index, COVER_Z - index,
                                      plot.price))
    return rows


def assets():
    yield table("MapScriptData/map_name_data.csv", "DataName Height",
                [(GARDEN_PAGE, GARDEN_HEIGHT), (MEADOW_PAGE, MEADOW_HEIGHT)])
    for page, rows in ((GARDEN_PAGE, _garden_rows()), (MEADOW_PAGE, {})):
        for kind, columns in COLUMNS.items():
            yield table(f"MapScriptData/{page}_{kind}.csv", columns, rows.get(kind, []))
