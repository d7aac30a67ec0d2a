"""Summer and Christmas, and the half-size pictures that the game swaps between them."""

from typing import NamedTuple

from garden.layout import WIDTH
from kit import svg
from kit.assets import enlarged, picture
from kit.palette import WATER, Tones


class Season(NamedTuple):
    folder: str
    snowy: bool
    ground: Tones
    paving: Tones
    water: Tones


SUMMER = Season("MapObjectImage", False, Tones("#bfe66c", "#8ccf4e", "#5aac40", "#1f6234"),
                Tones("#fff3d2", "#f0d9a6", "#d8b47c", "#a07a48"), WATER)
CHRISTMAS = Season("event/Christmas/MapObjectImage", True, Tones("#ffffff", "#ebf3fe", "#b9cff2", "#5570b8"),
                   Tones("#fff0dc", "#ecd0b0", "#c4a698", "#8c7484"), Tones("#f0fdff", "#a8e4f8", "#66b4e8", "#3c78b8"))
SEASONS = (SUMMER, CHRISTMAS)


def doubled(path, width, height, *body, origin=svg.CENTRE):
    """A picture that the game draws at twice its size; the size and the body are as the player sees them."""
    return enlarged(picture(path, width / 2, height / 2, svg.place(body, scale=0.5), origin=origin))


def strip(path, bottom, height, *body):
    """The full width of the map from `bottom` upwards; the body is placed with `at`."""
    return doubled(path, WIDTH, height, svg.place(body, y=bottom), origin=(0, 1))


def at(x, y, *shapes, scale=1):
    """Stands shapes on a point of the map."""
    return svg.place(shapes, x, -y, scale)


def back_to_front(things):
    """Stands each (x, y, shapes) on the map, so that nearer things hide farther ones."""
    return [at(*thing) for thing in sorted(things, key=lambda thing: -thing[1])]


def flipped(points):
    """Map points as drawing points."""
    return [(x, -y) for x, y in points]
