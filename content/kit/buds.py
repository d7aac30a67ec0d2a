"""The bud of each flower, seen from above with a radius of 50: a collar of parting petals round a closed heart.

Buds are the pieces that the player reads at a glance and at half size, so they are bolder than the blossoms.
"""

from kit import svg
from kit.blossoms import rose_heart, seed_head, whorl
from kit.palette import GOLD, ORANGE, SOIL, WHITE, YELLOW, YOUNG_LEAF, Tones, lighter, mix
from kit.plants import leaf, petal
from kit.shapes import ball


def collar(count, width, tones, form, start=0, length=50):
    paint = svg.linear((0, tones.light), (0.25, tones.base), (0.62, tones.dark))
    return whorl(count, length, width, tones, form, start, veins=0, paint=paint)


def _seat(radius, tones):
    """The shade that a heart casts on its collar."""
    return svg.circle(0, 0, radius * 1.3, svg.radial((0.7, tones.dark, 0.7), (1, tones.dark, 0)))


def furled(radius, count, tones, twist=50, stripe=None):
    """Petals wound into a ball, each tucked under the next."""
    def point(distance, angle):
        return "%.2f,%.2f" % svg.polar(distance * radius, angle)

    step = 360 / count
    bulge = radius * min(0.95, 0.35 + 2.2 / count)
    edge = (f"M0,0 Q{point(0.72, -twist)} {point(0.96, 0)} A{bulge:.1f},{bulge:.1f} 0 0 1 {point(0.96, step)} "
            f"Q{point(0.72, step - twist)} 0,0Z")
    paint = svg.linear(stripe or lighter(tones.light, 0.15), tones.base, mix(tones.base, tones.dark, 0.7),
                       start=svg.polar(radius * 0.6, -twist * 0.6), end=svg.polar(radius * 0.8, step - twist * 0.25),
                       absolute=True)
    fold = svg.path(edge, paint, stroke=mix(tones.dark, tones.line, 0.5), stroke_width=1.5)
    return svg.join(_seat(radius, tones), svg.around(fold, count))


def incurved(radius, gap, count, tones, form="pointed"):
    """Petals that bend inwards from `radius` and leave a hole of radius `gap`."""
    paint = svg.linear(tones.light, tones.base, mix(tones.base, tones.dark, 0.6))
    blade = svg.place(petal(radius - gap, 6.6 * (radius + gap) / 2 / count * 1.25, tones, form, 0, paint), y=radius)
    return svg.around(blade, count)


def _cushion(radius, tones):
    return _seat(radius, tones) + svg.circle(0, 0, radius, tones.dark, stroke=tones.line, stroke_width=1.2)


def rose(tones):
    return svg.join(collar(6, 44, tones, "heart"), _seat(31, tones), rose_heart(34, tones))


def cherry(tones):
    return svg.join(collar(5, 44, tones, "notched", length=52), furled(29, 5, tones),
                    ball(0, 0, 5, tones.mixed("#e0206a", 0.6)))


def sunflower(tones):
    seeds = Tones("#d8963e", "#8a4c1a", "#562a10", SOIL.line)
    return svg.join(collar(12, 25, tones, "pointed", length=52), _seat(32, tones),
                    collar(12, 19, tones.mixed(tones.light, 0.3), "pointed", 15, 38), seed_head(15, seeds, 16))


def forget_me_not(tones):
    return svg.join(collar(5, 44, tones, "round"), furled(30, 5, tones, 30),
                    svg.around(svg.circle(0, -6.5, 4.6, "#ffffff"), 5), ball(0, 0, 6, YELLOW))


def pansy(tones):
    return svg.join(collar(4, 53, tones, "heart", 45, 52), furled(30, 4, tones, 60), ball(0, 0, 6, YELLOW))


def daisy(tones):
    return svg.join(collar(12, 22, tones, "strap"), furled(33, 10, tones, 25), seed_head(12, YELLOW, 12))


def marigold(tones):
    return svg.join(collar(8, 40, tones, "frilled"), _seat(34, tones), collar(7, 34, tones, "frilled", 20, 38),
                    furled(22, 6, tones))


def tulip(tones):
    return svg.join(collar(3, 44, tones, "cupped", 60, 43), collar(3, 58, tones, "cupped", length=54),
                    furled(32, 3, tones, 62, ORANGE.light))


def lotus(tones):
    blush = svg.linear((0, tones.dark), (0.35, tones.base), (0.9, "#ffffff"))

    def scale(length, width, turn):
        return svg.place(petal(length, width, tones, "pointed", 0, blush), 0, 33, turn=turn)

    return svg.join(collar(8, 33, tones, "pointed", length=52), _seat(32, tones), scale(72, 44, 0),
                    svg.mirrored(scale(62, 30, 20)), svg.mirrored(scale(46, 24, 44)), scale(48, 30, 0))


def lily(tones):
    return svg.join(collar(3, 42, tones, "pointed", 60, 54), collar(3, 42, tones, "pointed", 0, 54),
                    furled(27, 6, tones, 8), ball(0, 0, 6, YOUNG_LEAF))


def morning_glory(tones):
    return svg.join(collar(5, 62, tones, "pointed", length=53), furled(33, 5, tones, 85),
                    svg.around(svg.path("M0,0 Q-22,-6 -12,-27 Q-13,-11 0,-5Z", "#f0e4ff"), 5))


def dahlia(tones):
    return svg.join(collar(10, 29, tones, "pointed", length=52), _cushion(33, tones), incurved(35, 13, 10, tones),
                    incurved(21, 3, 7, tones), ball(0, 0, 5, YELLOW))


def hydrangea(tones):
    def bead(shade):
        return svg.shared(furled(16, 4, shade, 20), ball(0, 0, 2.6, WHITE))

    outer = bead(tones.mixed("#4a8cf0", 0.2))
    return svg.join(svg.circle(0, 0, 38, tones.line),
                    (svg.place(outer, *svg.polar(33, index * 360 / 7), turn=index * 25) for index in range(7)),
                    svg.place(bead(tones), scale=1.3))


def poinsettia(tones):
    return svg.join(svg.around(leaf(53, 38, tones.mixed(tones.dark, 0.25), "pointed"), 5),
                    svg.around(leaf(40, 30, tones, "pointed"), 5, 36), svg.around(ball(0, -7.5, 7, GOLD), 3))
