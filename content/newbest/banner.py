"""The banner that unrolls over the board when the score passes the best: words, a crown, flowers and stars."""

from kit import flowers, shapes, svg
from kit.palette import BLUE, GOLD, RED
from kit.skeleton import EASE, EASE_IN, EASE_OUT, OVERSHOOT, Skeleton, wave
from newbest.trophy import POLISHED

SHOW_TIME = 3.2
STARS = 10
POSIES = (("daisy", 24, -104, 62), ("daisy", 24, 104, 62), ("cherry", 30, -196, -46), ("sunflower", 32, 196, -46))


def _crown():
    peaks = ((-58, -58), (0, -78), (58, -58))
    edge = {"stroke": GOLD.line, "stroke_width": 3}
    points = "M-46,0 L-58,-58 Q-38,-30 -24,-34 Q-8,-44 0,-78 Q8,-44 24,-34 Q38,-30 58,-58 L46,0Z"
    return svg.Drawing(150, 120, svg.shadow([
        svg.path(points, POLISHED, **edge),
        svg.box(102, 16, POLISHED, 8, **edge), (shapes.ball(x, y, 8, GOLD) for x, y in peaks),
        shapes.ball(0, -25, 9, RED), svg.mirrored(shapes.ball(31, -19, 6, BLUE))]), origin=(0.5, 0.8))


def _pop(show, bone, start):
    show.scale(bone, (0, 0), (start, 0, OVERSHOOT), (start + 0.4, 1))


def assets():
    banner = Skeleton("json/newbest")
    show = banner.animation("animation")
    banner.bone("banner")

    star = svg.Drawing(44, 44, shapes.star(20))
    for index in range(STARS):
        name = banner.part(f"star{index}", star, "banner", opacity=0, scale=1 - index % 3 * 0.2)
        x, y = svg.polar(1, 360 * (index + 0.5) / STARS)
        show.move(name, (0.45, (0, 0), EASE_OUT), (1.2, (x * 270, y * 170), EASE_IN), (1.9, (x * 290, y * 170 - 60)))
        show.rotate(name, (0.45, 0), (1.9, x * -300)).fade(name, (0, 0), (0.45, 0), (0.5, 1), (1.4, 1), (1.9, 0))

    banner.part("crown", _crown(), "banner", y=62)
    _pop(show, "crown", 0.55)
    show.move("crown", (0.55, (0, 0), EASE_OUT), (0.8, (0, 46), EASE_IN), (1.05, (0, 0)))
    show.rotate("crown", (1.05, 0, EASE), (1.25, 7, EASE), (1.5, -5, EASE), (1.8, 0))

    banner.part("ribbon", svg.Drawing(560, 210, svg.shadow(shapes.ribbon(530, 100), 5, 4)), "banner")
    show.scale("ribbon", (0, (0, 0.5), OVERSHOOT), (0.45, 1))

    for index, (name, radius, x, y) in enumerate(POSIES):
        posy = svg.Drawing(radius * 3.4, radius * 3.4, svg.shadow(flowers.posy(name, radius, x), 2, 2))
        _pop(show, banner.part(f"posy{index}", posy, "banner", x=x, y=y), 0.6 + 0.1 * index)
        show.rotate(f"posy{index}", *wave(SHOW_TIME, -10, 10, 2))

    gilt = svg.linear("#ffffff", GOLD.light, GOLD.base)
    for word, x, start in (("NEW", -98, 0.25), ("BEST!", 84, 0.4)):
        words = svg.Drawing(220, 90, shapes.lettering(word, 62, gilt, RED.line))
        _pop(show, banner.part(word, words, "banner", x=x, y=3, rotation=-x / 45), start)
        show.scale(word, (start + 1.2, 1, EASE), (start + 1.4, 1.12, EASE), (start + 1.6, 1))

    show.scale("banner", (SHOW_TIME - 0.45, 1, EASE), (SHOW_TIME - 0.3, 1.08, EASE_IN), (SHOW_TIME, 0))
    yield from banner.assets()
