"""The bud of each flower, seen from above with a radius of 50: a collar of parting petals round a closed heart.

Buds are the pieces that the player reads at a glance and at half size, so they are bolder than the blossoms.
"""

from kit import svg
from kit.blossoms import whorl
from kit.palette import GOLD, LEAF, ORANGE, PINK, SOIL, YELLOW, YOUNG_LEAF, lighter, mix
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


def sepals(count, length, width, start=0, tones=LEAF):
    """The green cup that still holds a bud, showing between its petals."""
    return whorl(count, length, width, tones, "pointed", start, veins=1)


def rose(tones):
    """Petals wound tight in a green cup, only their lips rolled back."""
    return svg.join(sepals(5, 52, 22, 36), collar(5, 46, tones, "heart", length=44), furled(33, 5, tones, 70),
                    svg.place(furled(15, 3, tones, 80), turn=20))


def cherry(tones):
    return svg.join(collar(5, 44, tones, "notched", length=52), furled(29, 5, tones),
                    ball(0, 0, 5, tones.mixed("#e0206a", 0.6)))


def sunflower(tones):
    """Spiky green bracts, and inside them a cone of rays that still hides the seeds."""
    bract = YOUNG_LEAF.mixed(LEAF.base, 0.3)
    return svg.join(sepals(14, 52, 20, 0, bract), sepals(10, 42, 18, 13, YOUNG_LEAF), _seat(33, tones),
                    incurved(33, 4, 16, tones), svg.circle(0, 0, 5, SOIL.base, stroke=SOIL.line, stroke_width=1))


def forget_me_not(tones):
    return svg.join(collar(5, 44, tones, "round"), furled(30, 5, tones, 30),
                    svg.around(svg.circle(0, -6.5, 4.6, "#ffffff"), 5), ball(0, 0, 6, YELLOW))


def pansy(tones):
    """Its face still folded away but for a gold eye."""
    return svg.join(collar(4, 56, tones, "heart", 45, 53), furled(31, 4, tones, 60, "#ffffff"),
                    svg.circle(0, 0, 12, svg.haze("#ffffff", 0.9)), ball(0, 0, 8, YELLOW))


def daisy(tones):
    """Rays folded in over the heart, their tips still pink from the cold."""
    tipped = svg.linear((0, PINK.base), (0.2, PINK.light), (0.4, tones.light), (1, tones.base))
    blade = petal(37, 13, tones, "strap", 0, tipped)
    return svg.join(sepals(10, 50, 20, 18), _seat(38, LEAF), svg.around(svg.place(blade, y=38), 12),
                    svg.around(svg.place(blade, y=33, scale=0.8), 12, 15), ball(0, 0, 4, YELLOW))


def marigold(tones):
    """A tuft of frills breaking out of a ribbed green cup."""
    cup = LEAF.mixed(YOUNG_LEAF.base, 0.3)
    ribs = svg.around(svg.line("M0,-14 Q3,-28 0,-40", cup.line, 2, stroke_opacity=0.55), 6, 30)
    hollow = svg.radial((0, cup.dark), (0.7, cup.base), (1, cup.light), centre=(0.45, 0.45), radius=0.6)
    return svg.join(sepals(6, 52, 30, 0, cup), svg.circle(0, 0, 40, hollow, stroke=cup.line, stroke_width=1.5), ribs,
                    _seat(27, tones), collar(7, 30, tones, "frilled", 10, 30), furled(17, 5, tones, 60))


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
    """Twisted shut like an umbrella, with a bright star down its folds."""
    return svg.join(collar(5, 62, tones, "pointed", length=53), furled(35, 5, tones, 85),
                    svg.around(svg.path("M0,0 Q-30,-8 -16,-36 Q-18,-13 0,-7Z", "#f6f0ff"), 5))


def dahlia(tones):
    """A pale cushion of quills inside a ring of dark spikes."""
    pale = tones.mixed("#ffffff", 0.3)
    return svg.join(collar(9, 27, tones.mixed(tones.line, 0.35), "pointed", length=53), _cushion(33, tones),
                    incurved(35, 13, 10, pale), incurved(21, 3, 7, pale), ball(0, 0, 5, YELLOW))


def hydrangea(tones):
    """A dome of tight little buds, the outer ones still green."""
    young = tones.mixed(YOUNG_LEAF.base, 0.45)
    rings = ((0, 1, 9, tones), (17, 6, 8.5, tones), (33, 11, 7.5, young))
    return svg.join(svg.circle(0, 0, 43, tones.line), svg.circle(0, 0, 41, young.dark),
                    (ball(*svg.polar(distance, index * 360 / count + distance), radius, shade)
                     for distance, count, radius, shade in reversed(rings) for index in range(count)))


def poinsettia(tones):
    """Young bracts still wrapped round a crown of gold buds, green leaf tips between them."""
    outer = petal(50, 30, tones.mixed(tones.line, 0.3), "pointed", 1)
    return svg.join(sepals(5, 52, 24, 36), svg.around(outer, 5), furled(32, 5, tones, 45),
                    svg.circle(0, 0, 14, svg.haze(tones.line, 0.9)), svg.around(ball(0, -7, 6, GOLD), 4, 45),
                    ball(0, 0, 5, GOLD))
