"""The interface: boards, buttons, icons, words, fonts and the gift box.

The game places each picture by its middle, so most sizes here follow from the distance to a neighbour or a caption.
"""

from ui import buttons, christmas, fonts, garden_display, gift_box, lights, popups, puzzle_display, tools, words


def assets():
    for module in (buttons, christmas, fonts, garden_display, gift_box, lights, popups, puzzle_display, tools, words):
        yield from module.assets()
