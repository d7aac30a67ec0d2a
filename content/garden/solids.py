"""Timber, stone and water, seen from the garden's one viewpoint: from the front and a little above."""

import math
import random

from garden.layout import TILT
from kit import shapes, svg
from kit.palette import GOLD, RED, STONE, SUNLIGHT, WATER, Tones, lighter, mix

PAINT = Tones("#ffffff", "#f8f3e8", "#cfc6c4", "#7d7078")
IRON = Tones("#6f9a94", "#35595c", "#223c44", "#12222a")
BRICK = Tones("#f7b088", "#dc7c54", "#ab5038", "#6a2c20")
BARK = Tones("#b98450", "#8a5630", "#5e361e", "#38200f")
ROCK = Tones("#e4e2e0", "#b0aeb6", "#7c7c90", "#4a4a60")
JADE = Tones("#9cecd4", "#3fb8a4", "#1f8080", "#0f4a52")
SHADE = "#14304a"


def edged(tones, width=1.6):
    """The style of a solid's outline."""
    return {"stroke": tones.line, "stroke_width": width}


def sidelit(tones):
    """Paint for an upright round thing."""
    return svg.linear((0, tones.base), (0.22, tones.light), (0.58, tones.base), (1, tones.dark), end=(1, 0))


def solid(outline, tones):
    return svg.path(outline, shapes.rounded(tones), **edged(tones))


def disc(radius, fill="none", y=0, **style):
    """A circle lying flat."""
    return svg.ellipse(0, y, radius, radius * TILT, fill, **style)


def on_ring(radius, angle, y=0):
    """A point of a flat circle; angle 0 is its far side and 180 its near side."""
    across, along = svg.polar(radius, angle)
    return across, y + along * TILT


def near_arc(radius, y=0):
    return f"M{-radius},{y} A{radius},{radius * TILT:.1f} 0 0 0 {radius},{y}"


def cast_shadow(radius, opacity=0.4, colour=SHADE):
    paint = svg.radial((0.5, colour, opacity), (0.8, colour, opacity * 0.55), (1, colour, 0))
    return svg.place(disc(radius, paint), radius * 0.16, radius * 0.03)


def beam(outline, tones, width):
    """A rounded rail, rope or branch along a path."""
    return svg.join(svg.line(outline, tones.line, width + 2.6), svg.line(outline, tones.dark, width),
                    svg.place(svg.line(outline, tones.base, width * 0.72), -width * 0.1, -width * 0.1),
                    svg.place(svg.line(outline, tones.light, width * 0.26), -width * 0.2, -width * 0.2))


def board(x, y, width, height, tones, radius=3):
    """A flat piece centred on (x, y)."""
    return svg.join(svg.box(width, height, shapes.shaded(tones), radius, x, y, **edged(tones)),
                    svg.box(width - 5, 1.6, "#ffffff", 1, x, y - height / 2 + 2.6, fill_opacity=0.45))


def post(x, y, width, height, tones):
    return svg.rect(x - width / 2, y - height, width, height, sidelit(tones), min(width / 3, 4), **edged(tones))


def column(x, y, width, height, tones):
    """A post with a foot and a capital."""
    return svg.join(post(x, y, width, height, tones), post(x, y + 2, width * 1.5, width * 1.2, tones),
                    post(x, y - height + width * 0.7, width * 1.5, width * 0.7, tones))


def drum(radius, height, tones, y=0, courses=0, top=None):
    """An upright cylinder, laid in `courses` of blocks if any."""
    side = f"{near_arc(radius, y)} v{-height} H{-radius}Z"
    blocks = []
    for course in range(courses):
        foot, rise, step = y - height * course / courses, height / courses, math.degrees(30 / radius)
        blocks.append(near_arc(radius, foot))
        blocks += ["M%.1f,%.1f v%.1f" % (*on_ring(radius, 95 + step * (index + course % 2 / 2), foot), -rise)
                   for index in range(int(170 / step) + 1)]
    return svg.join(svg.path(side, sidelit(tones), **edged(tones)),
                    blocks and svg.line(" ".join(blocks), tones.line, 1.3, stroke_opacity=0.5),
                    disc(radius, top or svg.linear(tones.light, mix(tones.light, tones.base, 0.6), end=(1, 1)),
                         y - height, **edged(tones)))


def turned(tones, *profile):
    """A shape off the lathe; the profile is (radius, y) from the bottom up."""
    foot = profile[0][0]
    left = svg.smooth([(-radius, y) for radius, y in reversed(profile)], closed=False)
    right = svg.smooth(profile, closed=False).replace("M", f"A{foot},{foot * TILT:.1f} 0 0 0 ")
    return svg.path(f"{left}{right}Z", sidelit(tones), **edged(tones))


def water(radius, y=0, tones=WATER):
    glints = "".join(f"M{x * radius:.1f},{y + rise * radius:.1f} h{length * radius:.1f}"
                     for x, rise, length in ((-0.72, 0.06, 0.2), (-0.5, 0.2, 0.3), (0.42, 0.12, 0.24)))
    return svg.join(disc(radius, svg.linear((0, tones.line), (0.2, tones.dark), (0.62, tones.base), (1, tones.light)),
                         y), svg.line(glints, "#ffffff", 1 + radius / 70, stroke_opacity=0.6))


def bowl(radius, depth, tones, y=0):
    """A fluted bowl full of water, with its rim at y."""
    sag = depth + radius * TILT
    flutes = "".join("M%.1f,%.1f " % on_ring(radius, angle, y) + f"Q{on_ring(radius, angle)[0] * 0.8:.1f},"
                     f"{y + sag * 0.85:.1f} 0,{y + sag - 2:.1f}" for angle in range(110, 260, 20))
    body = f"M{-radius},{y} A{radius},{sag:.1f} 0 0 0 {radius},{y}Z"
    return svg.join(svg.path(body, sidelit(tones), **edged(tones)),
                    svg.clipped(svg.path(body), svg.line(flutes, tones.line, 1.3, stroke_opacity=0.35)),
                    drum(radius + 2, 5, tones, y + 2), water(radius * 0.86, y - 3))


def stone(radius, tones=ROCK, seed=0):
    """A boulder, resting on the origin."""
    chance = random.Random(seed)
    corners = [svg.polar(radius * chance.uniform(0.85, 1.1), angle + chance.uniform(-12, 12))
               for angle in range(0, 360, 51)[:7]]
    edge = svg.smooth([(x, min(y * 0.78, radius * 0.42) - radius * 0.3) for x, y in corners])
    return svg.join(solid(edge, tones), svg.ellipse(-radius * 0.25, -radius * 0.62, radius * 0.42, radius * 0.2,
                                                    lighter(tones.light, 0.5), fill_opacity=0.6))


def pot(radius, tones=BRICK):
    """A flowerpot whose soil lies 1.4 radii above the ground."""
    return svg.join(turned(tones, (radius * 0.66, 0), (radius * 0.92, -radius * 1.1)),
                    drum(radius, radius * 0.35, tones, -radius * 1.05), disc(radius * 0.8, BARK.line, -radius * 1.4))


def shingles(outline, width, top, bottom, tones, size=17, sag=0):
    """A roof of fish-scale tiles inside an outline; its rows dip by `sag` in the middle."""
    chance = random.Random(width)
    tiles = []
    for row, y in enumerate(range(bottom + size, top - sag - size, -int(size * 0.7))):
        for x in range(-width // 2 - row % 2 * size // 2, width // 2 + size, size):
            paint = mix(tones.base, chance.choice((tones.light, tones.dark)), chance.uniform(0, 0.35))
            tiles.append(svg.path(f"M{x},{y - sag * (2 * x / width + 0.06) ** 2 - size:.1f} v{size / 2} "
                                  f"a{size / 2},{size / 2} 0 0 0 {size},0 v{-size / 2}", paint, stroke=tones.line,
                                  stroke_width=1.1, stroke_opacity=0.55))
    light = svg.linear((0.1, SUNLIGHT, 0.15), (0.35, SUNLIGHT, 0.35), (0.55, tones.base, 0), (0.95, tones.line, 0.55),
                       end=(1, 0))
    return svg.join(svg.path(outline, tones.base), svg.clipped(svg.path(outline), tiles),
                    svg.path(outline, light, **edged(tones, 2)))


def finial(y, size=8, tones=GOLD):
    return svg.join(turned(tones, (size, y), (size * 0.4, y - size), (0.8, y - size * 4)),
                    shapes.ball(0, y - size * 1.7, size * 0.85, tones))


def paper_lantern(tones=RED):
    """Hangs from the origin, 62 long."""
    paint = svg.radial((0, SUNLIGHT), (0.45, tones.light), (1, tones.base), centre=(0.45, 0.5), radius=0.6)
    return svg.join(svg.line("M0,0 V50", BARK.line, 1.5), svg.circle(0, 30, 28, svg.haze("#ffd070", 0.6)),
                    beam("M0,51 V59", GOLD, 3), board(0, 30, 13, 35, GOLD),
                    svg.ellipse(0, 30, 17, 14.5, paint, **edged(tones, 1.3)),
                    [svg.ellipse(0, 30, rib, 14.5, stroke=tones.dark, stroke_opacity=0.45) for rib in (5, 12)])


def paving_stone(x, y, radius, tones=STONE, seed=0):
    """A flat slab with a sliver of its side showing."""
    chance = random.Random(seed)
    corners = [svg.polar(radius * chance.uniform(0.88, 1.1), angle + chance.uniform(-16, 16))
               for angle in range(0, 360, 60)]
    edge = svg.smooth([(x + across, y + along * 0.62) for across, along in corners])
    return svg.join(svg.place(svg.path(edge, tones.line, fill_opacity=0.6), 0.8, 2.6),
                    svg.path(edge, mix(tones.light, tones.base, chance.uniform(0, 1))))
