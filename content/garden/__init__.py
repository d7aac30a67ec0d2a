"""The garden: its pages in both seasons, the nine ornaments, their plots, the life between them, and the tables.

`layout` says where things are. Drawings are in screen units with y down and their origin where they meet the ground;
the light comes from the top left, so shadows fall to the right.
"""

from garden import ambience, christmas, grounds, meadow, ornaments, plots, tables, tools


def assets():
    for module in (grounds, meadow, christmas, plots, ornaments, ambience, tools, tables):
        yield from module.assets()
