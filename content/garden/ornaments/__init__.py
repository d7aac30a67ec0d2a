"""The nine things that the player builds. Each is two lists of parts, one for each skin, about its plot's middle."""

from garden import rig
from garden.layout import PLOT_RISE, PLOTS
from garden.ornaments import arches, beds, birds, fountains, glasshouses, pavilions, ponds, seats, swings
from garden.seasons import SUMMER
from kit import svg
from kit.assets import picture

SKINS = ("normal", "ads")
DESIGNS = {
    "flower_bed": (beds.camellia_bed, beds.flower_cart),
    "bench": (seats.park_bench, seats.parasol_sofa),
    "bird_bath": (birds.stone_bath, birds.dovecote),
    "rose_arch": (arches.camellia_trellis, arches.ivy_gate),
    "pond": (ponds.duck_pond, ponds.koi_pond),
    "swing": (swings.camellia_tree, swings.moon_swing),
    "fountain": (fountains.tiered_fountain, fountains.lotus_fountain),
    "gazebo": (pavilions.gazebo, pavilions.tea_house),
    "greenhouse": (glasshouses.greenhouse, glasshouses.palm_house),
}
ICON_SIZE = 132
# Basins, roofs and tree tops reach a little beyond their plot, and an icon keeps a margin clear of its button's edge.
ICON_MARGIN = 6


def _icon(plot, parts):
    scale = (ICON_SIZE - 2 * ICON_MARGIN) / max(plot.width + 34, plot.height + 30)
    return svg.place(svg.place(rig.still(parts), y=plot.height / 2 - PLOT_RISE - 4), scale=scale)


def assets():
    for plot in PLOTS:
        skins = {skin: design() for skin, design in zip(SKINS, DESIGNS[plot.name])}
        yield from rig.ornament(f"{SUMMER.folder}/object/{plot.name}/{plot.name}", skins).assets()
        for number, parts in enumerate(skins.values(), start=1):
            yield picture(f"{SUMMER.folder}/icon/{plot.name}_{number}.png", ICON_SIZE, ICON_SIZE, _icon(plot, parts))
