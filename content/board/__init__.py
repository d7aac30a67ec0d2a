"""The puzzle board: its ground and grid, the blocks, what flies over it, and the tutorials' shades."""

from board import blocks, butterflies, grid, ground, lessons, saw
from kit.assets import sheet


def assets():
    yield from sheet("Quadrivo/quadrivo.plist", {**blocks.frames(), **grid.frames()}, density=2)
    for module in (blocks, butterflies, grid, ground, lessons, saw):
        yield from module.assets()
