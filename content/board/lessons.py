"""The tutorials' shades, each with a hole over what matters, and the ghosts that act out a move."""

from board.blocks import block
from board.grid import TILE
from kit import svg
from kit.assets import picture

SHADE = "#0a0804"
# A lesson's shade is drawn ten times its size, eight pixels above the centre of the grid.
SHADE_SCALE = 10
SHADE_LIFT = 8

# The lit tiles as (column, row, columns, rows) from the bottom left, and the ghost's cells in pixels from its centre.
LESSONS = {
    "a": ([(0, 4, 8, 1)], [(0, 0)]),
    "b": ([(0, 3, 8, 2)], [(0, -45), (0, 35)]),
    "c": ([(3, 0, 3, 8)], [(-80, 0), (0, 0), (80, 0)]),
    "d": ([(0, 3, 8, 2), (3, 0, 2, 8)], [(-40, -40), (40, -40), (-40, 40)]),
}


def _shade(width, height, holes):
    return svg.masked([svg.box(width, height, "#ffffff"), holes], svg.box(width, height, SHADE, fill_opacity=0.68))


def _hole(column, row, columns, rows):
    margin = 6
    hole = svg.rect((column - 4) * TILE - margin, (4 - row - rows) * TILE - margin + SHADE_LIFT,
                    columns * TILE + 2 * margin, rows * TILE + 2 * margin, "#000000", 16)
    return svg.place(hole, scale=1 / SHADE_SCALE)


def assets():
    for letter, (lit, cells) in LESSONS.items():
        yield picture(f"Quadrivo/tuto_{letter}.png", 160, 256, _shade(160, 256, [_hole(*tiles) for tiles in lit]))
        ghost = svg.glow([svg.place(block("rose"), x, y, 0.9) for x, y in cells], softness=4)
        width, height = (2 * max(abs(cell[axis]) for cell in cells) + TILE + 24 for axis in (0, 1))
        yield picture(f"Quadrivo/tuto_{letter}_rose.png", width, height, svg.group(ghost, opacity=0.8))
    spotlight = svg.circle(0, 0, 17, svg.radial((0.68, "#000000"), (1, "#000000", 0)))
    yield picture("tutorial/tutorial_01b_back.png", 1024, 1024, _shade(1024, 1024, spotlight))
