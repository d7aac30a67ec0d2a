"""Where everything lies. The pictures and the tables both read this, in map space: x right, y up from the bottom."""

import math
from typing import NamedTuple

WIDTH = 720
GARDEN_PAGE, GARDEN_HEIGHT = "garden", 2880
MEADOW_PAGE, MEADOW_HEIGHT = "meadow", 1280

# A circle on the ground is seen this much flatter than it is wide.
TILT = 0.42
# The middle of a plot lies this far above its object's position, which is where the game stands the sign.
PLOT_RISE = 50


class Plot(NamedTuple):
    """One object's place. Its touch area is `width` x `height`, centred on x and rising from y."""

    name: str
    x: int
    y: int
    width: int
    height: int
    price: int
    paved: bool = False

    @property
    def middle(self):
        return self.x, self.y + PLOT_RISE


# In building order. The lower half of the garden draws objects over signs, so none may reach its neighbour's sign.
# The first two stand side by side: when the garden opens on the bench's sign, the flower bed is still in view above
# the play button, even on a 3:4 screen.
PLOTS = (
    Plot("flower_bed", 525, 660, 280, 280, 10),
    Plot("bench", 165, 668, 270, 300, 15),
    Plot("bird_bath", 565, 970, 230, 310, 20),
    Plot("rose_arch", 275, 1130, 250, 350, 30, paved=True),
    Plot("pond", 548, 1390, 290, 260, 40),
    Plot("swing", 165, 1580, 270, 420, 50),
    Plot("fountain", 452, 1860, 290, 330, 60, paved=True),
    Plot("gazebo", 162, 2170, 270, 420, 75),
    Plot("greenhouse", 532, 2370, 320, 360, 100),
)
PLOT = {plot.name: plot for plot in PLOTS}

# The game hangs its Christmas lights at fixed places; the fence, the hedge and their gates are built to meet them.
FENCE_FOOT, FRONT_GATE = 125, 145
HEDGE_FOOT, BACK_GATE = 2770, 190

PATH_WIDTH = 96
PATH = ((FRONT_GATE, -40), (FRONT_GATE, 110), (165, 235), (255, 345), (282, 480), (290, 600), (355, 725), (388, 860),
        (365, 985), (295, 1085), (275, 1190), (278, 1330), (315, 1480), (372, 1620), (425, 1770), (452, 1910),
        (420, 2060), (365, 2200), (325, 2360), (298, 2510), (222, 2640), (BACK_GATE, 2770), (BACK_GATE, 2900))
PLAZA_RADIUS = 215


def trace(points, steps=8):
    """Points along a round curve through the given ones."""
    knots = [complex(*point) for point in (points[0], *points, points[-1])]
    curve = [0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t ** 2 + (3 * b - a - 3 * c + d) * t ** 3)
             for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:])
             for t in (step / steps for step in range(steps))]
    return [(point.real, point.imag) for point in (*curve, knots[-1])]


PATH_LINE = trace(PATH, 12)


def distance_to_path(x, y):
    return min((math.dist((x, y), point) for point in PATH_LINE if abs(point[1] - y) < PATH_WIDTH), default=math.inf)


def is_lawn(x, y):
    """Whether this point is clear of the path, the plaza and every plot."""
    def within(plot):
        radius = PLAZA_RADIUS + 25 if plot.name == "fountain" else plot.width / 2 + 15
        return math.hypot(x - plot.x, (y - plot.middle[1]) / (TILT * 1.25)) < radius

    return distance_to_path(x, y) > PATH_WIDTH / 2 + 12 and not any(within(plot) for plot in PLOTS)
