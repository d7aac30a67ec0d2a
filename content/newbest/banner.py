"""The banner that unrolls across the top of the screen when the score passes the best: words, a crown, flowers,
stars and the light behind them.

When the move that passes the best also ends the game, the offer to keep going opens while the banner is still up, and
puts its score and its question just above and below the banner's place, higher or lower with the screen. So nothing
here comes down past the top of that score in the middle, and only the tails, their flowers and the stars come lower,
out at the sides where the score never reaches and still above the question.
"""

import math

from kit import flowers, shapes, svg
from kit.assets import picture
from kit.palette import BLUE, GOLD, RED, SUNLIGHT
from kit.skeleton import EASE, EASE_IN, EASE_OUT, OVERSHOOT, Skeleton, wave
from newbest.trophy import POLISHED

SHOW_TIME = 3.2
# The middle of the band, above the skeleton's place; the light stands 50 lower than the skeleton.
BAND_Y = 205
LIGHT_DROP = 50
BAND_WIDTH, BAND_HEIGHT, ARCH = 400, 78, 8
STARS = 10
# Each tail's flower, and the smaller one tucked in front of it.
POSIES = (("camellia", 23, 36), ("hellebore", 16, 150), ("pink_camellia", 23, -40), ("hellebore", 16, 30))
EDGE = {"stroke": RED.line, "stroke_width": 3}


def _crown():
    peaks = ((-58, -58), (0, -78), (58, -58))
    edge = {"stroke": GOLD.line, "stroke_width": 3}
    points = "M-46,0 L-58,-58 Q-38,-30 -24,-34 Q-8,-44 0,-78 Q8,-44 24,-34 Q38,-30 58,-58 L46,0Z"
    return svg.Drawing(150, 120, svg.shadow([
        svg.path(points, POLISHED, **edge),
        svg.box(102, 16, POLISHED, 8, **edge), (shapes.ball(x, y, 8, GOLD) for x, y in peaks),
        shapes.ball(0, -25, 9, RED), svg.mirrored(shapes.ball(31, -19, 6, BLUE))]), origin=(0.5, 0.8))


def _band():
    """The red band, arched a little, with gold piping along both edges."""
    half, top = BAND_WIDTH / 2, -BAND_HEIGHT / 2

    def curve(y):
        return f"{-half},{y + ARCH} Q0,{y - 2 * ARCH} {half},{y + ARCH}"

    outline = f"M{curve(top)} v{BAND_HEIGHT} Q0,{-top - 2 * ARCH} {-half},{-top + ARCH}Z"
    paint = svg.linear(RED.light, RED.base, RED.dark)
    piping = [svg.line("M" + curve(y), GOLD.base, 3, stroke_linecap="butt") for y in (top + 8, -top - 8)]
    sheen = svg.line("M" + curve(top + 17), "#ffffff", 5, stroke_opacity=0.25, stroke_linecap="round")
    return svg.Drawing(BAND_WIDTH + 30, BAND_HEIGHT + 60, svg.shadow([svg.path(outline, paint, **EDGE), sheen, piping],
                                                                     5, 4))


def _tail():
    """The swallow tail folded behind the band's right end, drawn from that end."""
    top, bottom, drop = -BAND_HEIGHT / 2 + 10, BAND_HEIGHT / 2 + 10, 18
    cloth = svg.polygon([(-28, top + drop), (62, top + drop + 6), (40, (top + bottom) / 2 + drop + 3),
                         (62, bottom + drop + 6), (-28, bottom + drop)], svg.linear(RED.base, RED.dark), **EDGE)
    fold = svg.polygon([(-28, bottom + drop), (0, bottom - ARCH), (-28, bottom - ARCH - 6)], RED.line, **EDGE)
    return svg.Drawing(150, 170, svg.shadow([cloth, fold], 5, 4))


def _light():
    """Rays fanning out from behind the band over a warm glow, flattened so that they stay near its height. The
    picture's middle stands below the skeleton's, so all of it lies in its upper half."""
    middle = -(BAND_Y + LIGHT_DROP)
    paint = svg.radial((0.2, GOLD.light, 0.7), (1, SUNLIGHT, 0), centre=(0, 0), radius=340, absolute=True)
    rays = [svg.polygon([(0, 0), svg.polar(340, angle - 5), svg.polar(340, angle + 5)], paint)
            for angle in range(-100, 101, 20)]
    return [svg.place(svg.blur(rays, 2), y=middle, scale=(1, 0.4)),
            svg.ellipse(0, middle, 270, 64, svg.haze("#ffe27a", 0.85)),
            svg.ellipse(0, middle, 130, 40, svg.haze("#ffffff", 0.6))]


def _pop(show, bone, start, length=0.4):
    show.scale(bone, (0, (0, 0)), (start, (0, 0), OVERSHOOT), (start + length, 1))


def assets():
    banner = Skeleton("json/newbest")
    show = banner.animation("animation")
    banner.bone("banner", y=BAND_Y)

    # The stars go first, so that they fly out from behind the band.
    star = svg.Drawing(44, 44, shapes.star(20))
    for index in range(STARS):
        name = banner.part(f"star{index}", star, "banner", opacity=0, scale=1 - index % 3 * 0.2)
        # Round the upper half of an ellipse and a little below its ends, so that none falls into the middle.
        angle = math.radians(-18 + 216 * index / (STARS - 1))
        x, y = math.cos(angle), math.sin(angle)
        show.move(name, (0.45, (0, 0), EASE_OUT), (1.2, (x * 320, y * 80), EASE_IN),
                  (1.9, (x * 345, y * 90 - 30 * abs(x))))
        show.rotate(name, (0.45, 0), (1.9, x * -300)).fade(name, (0, 0), (0.45, 0), (0.5, 1), (1.4, 1), (1.9, 0))

    for side, flip in (("left", -1), ("right", 1)):
        tail = banner.part(f"tail_{side}", _tail(), "banner", x=flip * (BAND_WIDTH / 2 - 4), y=-ARCH,
                           scale=(flip, 1))
        show.scale(tail, (0, (0, 1)), (0.3, (0, 1), OVERSHOOT), (0.6, 1))
    banner.part("band", _band(), "banner")
    show.scale("band", (0, (0, 0.5), OVERSHOOT), (0.45, 1))

    for index, (name, radius, turn) in enumerate(POSIES):
        flip = -1 if index < 2 else 1
        x, y = (BAND_WIDTH / 2 + 38, -58) if index % 2 == 0 else (BAND_WIDTH / 2 + 6, -64)
        posy = svg.Drawing(radius * 3.4, radius * 3.4, svg.shadow(flowers.posy(name, radius, turn), 2, 2))
        _pop(show, banner.part(f"posy{index}", posy, "banner", x=flip * x, y=y), 0.6 + 0.1 * index)
        show.rotate(f"posy{index}", *wave(SHOW_TIME, -8, 8, 2))

    # It drops in from above the screen and lands on the band with a bump.
    banner.part("crown", _crown(), "banner", y=BAND_HEIGHT / 2 - 1, scale=0.6)
    show.move("crown", (0, (0, 140)), (0.5, (0, 140), EASE_IN), (0.78, (0, 0), EASE_OUT), (0.9, (0, 8), EASE_IN),
              (1.02, (0, 0)))
    show.scale("crown", (0.78, 1, EASE), (0.86, (1.12, 0.86), EASE), (1.02, 1))
    show.rotate("crown", (1.02, 0, EASE), (1.25, 6, EASE), (1.5, -4, EASE), (1.8, 0))

    gilt = svg.linear("#ffffff", GOLD.light, GOLD.base)
    for word, x, start in (("NEW", -98, 0.25), ("BEST!", 82, 0.4)):
        words = svg.Drawing(220, 84, shapes.lettering(word, 56, gilt, RED.line))
        _pop(show, banner.part(word, words, "banner", x=x, y=2, rotation=-x / 45), start)
        show.scale(word, (start + 1.2, 1, EASE), (start + 1.4, 1.12, EASE), (start + 1.6, 1))

    show.scale("banner", (SHOW_TIME - 0.45, 1, EASE), (SHOW_TIME - 0.3, 1.06, EASE_IN), (SHOW_TIME, 0))
    yield from banner.assets()
    yield picture("UI/eff_newbest_light.png", 720, 2 * (BAND_Y + LIGHT_DROP + 150), _light())
