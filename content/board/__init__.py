"""The puzzle board: its ground and grid, the blocks, what flies over it, and the tutorials' shades."""

from board import blocks, butterflies, grid, ground, lessons, saw
from kit.assets import sheet


def assets():
    blooms = blocks.flower_frames()
    yield from sheet("Quadrivo/quadrivo.plist", {**blocks.frames(), **blooms, **grid.frames()}, enlarged_frames=blooms)
    for module in (blocks, butterflies, grid, ground, lessons, saw):
        yield from module.assets()
