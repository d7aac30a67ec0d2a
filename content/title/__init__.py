"""The title screen's logo, and the leafy borders that frame both it and the puzzle."""

from title import borders, logo


def assets():
    yield from borders.assets()
    yield from logo.assets()
