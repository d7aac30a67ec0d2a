"""The fourteen flowers: each one's colours, blossom, bud and loose petal; and a few that bloom in winter too. All are
centred on the origin."""

from functools import cache
from typing import Callable, NamedTuple

from kit import blossoms, buds, palette, plants, shapes, svg
from kit.palette import Tones

LOTUS_PINK = Tones("#ffffff", "#ffb4dc", "#f0509e", "#a0286c")
LILY_CREAM = Tones("#ffffff", "#fff8d2", "#f2d45a", "#8f7a1e")
SCARLET = Tones("#ff7060", "#e01c24", "#a00c1c", "#5c0612")


class Species(NamedTuple):
    tones: Tones
    form: str
    blossom: Callable[[Tones], str]
    bud: Callable[[Tones], str]


SPECIES = {
    "rose": Species(palette.RED, "heart", blossoms.rose, buds.rose),
    "cherry": Species(palette.PINK, "notched", blossoms.cherry, buds.cherry),
    "sunflower": Species(palette.YELLOW, "pointed", blossoms.sunflower, buds.sunflower),
    "forget_me_not": Species(palette.BLUE, "round", blossoms.forget_me_not, buds.forget_me_not),
    "pansy": Species(palette.PURPLE, "round", blossoms.pansy, buds.pansy),
    "daisy": Species(palette.WHITE, "strap", blossoms.daisy, buds.daisy),
    "marigold": Species(palette.ORANGE, "frilled", blossoms.marigold, buds.marigold),
    "tulip": Species(palette.CORAL, "cupped", blossoms.tulip, buds.tulip),
    "lotus": Species(LOTUS_PINK, "pointed", blossoms.lotus, buds.lotus),
    "lily": Species(LILY_CREAM, "pointed", blossoms.lily, buds.lily),
    "morning_glory": Species(palette.INDIGO, "round", blossoms.morning_glory, buds.morning_glory),
    "dahlia": Species(palette.MAGENTA, "pointed", blossoms.dahlia, buds.dahlia),
    "hydrangea": Species(palette.TEAL, "cupped", blossoms.hydrangea, buds.hydrangea),
    "poinsettia": Species(SCARLET, "pointed", blossoms.poinsettia, buds.poinsettia),
}

# Block skin n is SKINS[n - 1].
SKINS = tuple(SPECIES)

class Bloom(NamedTuple):
    tones: Tones
    blossom: Callable[[Tones], str]


# Flowers that open in the winter as well as the summer, for the greenery that stays on screen in both seasons. They
# are drawn like the others but are no block skins, so they have no bud.
EVERGREEN = {
    "camellia": Bloom(Tones("#ff9a9a", "#e4283e", "#ac1230", "#600a20"), blossoms.camellia),
    "pink_camellia": Bloom(Tones("#fff0f4", "#ffa6c4", "#e8608e", "#962a56"), blossoms.camellia),
    "hellebore": Bloom(Tones("#ffffff", "#fbfaf2", "#dfe6c8", "#7e8c5e"), blossoms.hellebore),
    "plum_hellebore": Bloom(Tones("#fbe4f2", "#e0a0c8", "#b0608e", "#64284e"), blossoms.hellebore),
    "blue_hellebore": Bloom(Tones("#eef0ff", "#aab4f4", "#6a72d4", "#2e3478"), blossoms.hellebore),
}

# How far each bud is lightened (or, below 0, darkened) from its flower's colours. The buds are told apart at a glance
# and in the tray at half size, also by a player who sees no colour, so they stand on a ladder of lightness: neighbours
# on it differ in outline.
BUD_LIGHTNESS = {
    "rose": -0.55, "cherry": 0.4, "sunflower": 0.35, "forget_me_not": -0.3, "pansy": 0.2, "daisy": 0.45,
    "marigold": 0.1, "tulip": 0.3, "lotus": 0.25, "lily": 0.4, "morning_glory": -0.75, "dahlia": -0.65,
    "hydrangea": 0.15, "poinsettia": -0.25,
}


def bud_tones(name):
    tones, share = SPECIES[name].tones, BUD_LIGHTNESS[name]
    return tones.mixed("#ffffff", share) if share > 0 else tones.mixed(tones.line, -share)


def _species(name):
    return SPECIES.get(name) or EVERGREEN[name]


@cache
def _blossom(name, tones):
    return svg.shared(_species(name).blossom(tones or _species(name).tones))


def flower(name, radius, tones=None):
    """The open flower, in its own colours unless given others."""
    return svg.place(_blossom(name, tones), scale=radius / 50)


def bud(name, radius, tones=None, turn=0):
    """The flower before it opens, without leaves. However it is turned, its sheen stays at the top left."""
    closed = svg.place(SPECIES[name].bud(tones or bud_tones(name)), turn=turn)
    sheen = svg.place(svg.ellipse(0, 0, 21, 13, svg.haze("#ffffff", 0.5)), -12, -16, turn=-35)
    return svg.place([closed, sheen], scale=radius / 50)


def loose_petal(name, length):
    """One fallen petal."""
    species = SPECIES[name]
    width = length * (0.45 if species.form in ("strap", "pointed") else 0.75)
    return svg.place(plants.petal(length, width, species.tones, species.form), y=length / 2)


def cluster(*places):
    """Flowers given as (name, radius, x, y), from back to front, over one shadow."""
    return svg.shadow([svg.place(flower(name, radius), x, y) for name, radius, x, y in places], 2, 2, 0.6)


def posy(name, radius, turn=0, tones=None):
    """The flower on three leaves, which reach 1.5 times its radius."""
    leaves = [svg.place(plants.leaf(radius * 1.5, radius * 0.8), turn=turn + angle) for angle in (-115, 10, 120)]
    return svg.join(leaves, flower(name, radius, tones))


def berries(size):
    """A bunch of four red berries, each `size` in radius, on two small leaves."""
    leaves = [svg.place(plants.leaf(size * 2.4, size * 1.3, palette.DEEP_LEAF), turn=angle) for angle in (-62, 58)]
    balls = [shapes.ball(*svg.polar(size * 0.95, angle), size, palette.RED) for angle in (0, 120, 240)]
    return svg.join(leaves, balls, shapes.ball(0, 0, size * 0.85, palette.RED))
