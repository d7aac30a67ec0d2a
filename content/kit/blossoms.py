"""The open blossom of each flower, drawn about the origin with a radius of 50."""

from kit import svg
from kit.palette import GOLD, LEAF, SOIL, WHITE, YELLOW, YOUNG_LEAF, Tones, darker, lighter, mix
from kit.plants import contact_shade, leaf, petal
from kit.shapes import ball, rounded

GOLDEN_ANGLE = 137.508
POLLEN = Tones("#fffbd8", "#f4e27a", "#d6b83c", "#8a7420")


def whorl(count, length, width, tones, form="round", start=0, **options):
    """A ring of petals."""
    return svg.around(petal(length, width, tones, form, **options), count, start)


def seed_head(radius, tones, seeds=34):
    """A domed heart with its florets in a spiral."""
    spots = [svg.polar(radius * 0.86 * ((index + 0.5) / seeds) ** 0.5, index * GOLDEN_ANGLE) for index in range(seeds)]
    size = radius * 0.52 / seeds ** 0.5
    return svg.join(svg.circle(0, 1, radius * 1.5, svg.haze(tones.line, 0.8)),
                    svg.circle(0, 0, radius, rounded(tones), stroke=tones.line, stroke_width=0.8),
                    (svg.circle(x + 0.3, y + 0.5, size, tones.line, fill_opacity=0.4)
                     + svg.circle(x, y, size * 0.85, tones.light, fill_opacity=0.85) for x, y in spots))


def stamens(count, length, stalk, tip=GOLD, size=1.8, start=0):
    stamen = svg.line(f"M0,0 Q2,{-length / 2} 0,{-length}", stalk, size * 0.55) + ball(0, -length, size, tip)
    return svg.around(stamen, count, start)


def rose_heart(radius, tones):
    """Petals that wrap each other ever more tightly, as seen from above."""
    edge = "M-46,-14 C-44,-42 -18,-52 2,-50 C26,-50 46,-36 46,-10 C30,-30 -24,-36 -46,-14Z"
    wrap = svg.shared(contact_shade(edge, tones.line, 12),
                      svg.path(edge, svg.linear(tones.light, tones.base, tones.base), stroke=tones.line,
                               stroke_width=1.4, stroke_opacity=0.7))
    turns = [svg.place(wrap, scale=0.2 * 1.125 ** index, turn=index * GOLDEN_ANGLE) for index in range(15)]
    cup = svg.circle(0, 0, 46, svg.radial(tones.line, tones.dark, mix(tones.dark, tones.base, 0.5)))
    return svg.place([cup, turns], scale=radius / 50)


def rose(tones):
    return svg.join(whorl(7, 50, 39, tones, "heart", veins=0), whorl(5, 40, 42, tones, "heart", 20, veins=0),
                    svg.circle(0, 1, 36, svg.haze(tones.line)), rose_heart(27, tones))


def cherry(tones):
    return svg.join(whorl(5, 50, 42, tones, "notched"), svg.circle(0, 0, 19, svg.haze("#d81e6a")),
                    stamens(5, 21, "#fff4f6", start=36), stamens(10, 15, "#fff4f6", start=18),
                    ball(0, 0, 4.5, YELLOW))


def sunflower(tones):
    seeds = Tones("#c98a3a", "#7a4218", "#4a2410", SOIL.line)
    return svg.join(whorl(13, 50, 19, tones.mixed("#f07800", 0.3), "pointed", 14, veins=1),
                    whorl(13, 47, 18, tones, "pointed", veins=2,
                          paint=svg.linear((0, tones.light), (0.25, tones.base), (0.62, tones.dark))),
                    seed_head(20, seeds, 70), svg.circle(0, 0, 10, svg.haze(SOIL.line, 0.7)))


def forget_me_not(tones):
    ray = svg.path("M-5,-7 Q-2,-15 0,-25 Q2,-15 5,-7Z", "#ffffff")
    return svg.join(whorl(5, 49, 46, tones), svg.circle(0, 0, 24, svg.haze("#ffffff", 0.7)), svg.around(ray, 5, 36),
                    svg.around(ball(0, -6.5, 5.2, YELLOW), 5), svg.circle(0, 0, 3.6, YELLOW.line))


def pansy(tones):
    def faced(length, width, face):
        blotch = svg.path("M0,0 C-17,-10 -15,-24 -9,-22 L-7,-28 L-3,-24 L0,-31 L3,-24 L7,-28 L9,-22 C15,-24 17,-10 0,0",
                          darker(tones.line, 0.3))
        paint = svg.linear((0, tones.base), (0.22, tones.light), (0.5, face))
        return petal(length, width, tones, paint=paint) + svg.place(blotch, scale=(width / 50, 0.9))

    return svg.join(svg.mirrored(svg.place(petal(51, 52, tones.mixed(tones.dark, 0.4)), turn=27)),
                    svg.mirrored(svg.place(faced(47, 44, "#ffffff"), 0, 3, turn=84)),
                    svg.place(faced(45, 62, YELLOW.base), 0, 3, turn=180), ball(0, 3, 5, YELLOW))


def daisy(tones):
    return svg.join(whorl(11, 50, 15, tones.mixed(tones.dark, 0.4), "strap", 16, veins=0),
                    whorl(11, 49, 15, tones, "strap", veins=2), seed_head(14, YELLOW))


def marigold(tones):
    rings = ((11, 50, 29), (10, 41, 26), (8, 32, 24), (7, 23, 19), (5, 14, 14))
    return svg.join((whorl(count, length, width, tones, "frilled", index * 19, veins=2)
                     for index, (count, length, width) in enumerate(rings)), ball(0, 0, 3.5, YELLOW))


def tulip(tones):
    flame = svg.linear((0, tones.light), (0.3, tones.base), (0.75, tones.dark), (1, YELLOW.base))
    back = petal(88, 46, tones.mixed(tones.line, 0.25), "pointed", 0)
    return svg.join(svg.mirrored(svg.place(leaf(58, 24), 0, 49, turn=54)),
                    svg.mirrored(svg.place(back, 0, 42, turn=12)),
                    svg.mirrored(svg.place(petal(82, 42, tones, "pointed", paint=flame), 4, 43, turn=25)),
                    svg.place(petal(80, 52, tones, "cupped", paint=flame), 0, 45),
                    svg.ellipse(-10, -8, 7, 19, svg.haze("#ffffff", 0.55)))


def lotus(tones):
    blush = svg.linear((0, tones.dark), (0.22, tones.base), (0.58, "#ffffff"), (1, YELLOW.light))
    rings = ((8, 51, 27, 0), (8, 43, 25, 22.5), (8, 31, 19, 0))
    return svg.join((whorl(count, length, width, tones, "pointed", start, paint=blush)
                     for count, length, width, start in rings),
                    stamens(16, 13, GOLD.dark, size=1.9), seed_head(9, GOLD, 7))


def lily(tones):
    freckles = [svg.circle(x, y, 0.95, "#8a2a0a") for x, y in ((-4, -19), (4, -22), (-5, -26), (3, -29), (-2, -33))]
    paint = svg.linear((0, tones.light), (0.3, tones.base), (0.7, tones.dark), (1, YOUNG_LEAF.base))
    tepal = svg.join(petal(52, 27, tones, "pointed", 1, paint), freckles)
    anther = svg.line("M0,0 Q3,-10 0,-21", "#f4ffd0", 1.4) + svg.ellipse(0, -22, 4.2, 1.9, "#a8400e")
    return svg.join(svg.around(tepal, 3, 60), svg.around(tepal, 3), svg.around(anther, 6, 30), ball(0, 0, 3.4, LEAF))


def morning_glory(tones):
    edge = svg.smooth([svg.polar((50, 45, 44, 45)[index % 4], index * 18) for index in range(20)])
    funnel = svg.radial((0.05, YELLOW.base), (0.2, "#ffffff"), (0.32, "#f4ecff"), (0.55, tones.base),
                        (0.8, tones.base), (1, tones.light), centre=(0, 0), radius=50, absolute=True)
    ray = svg.path("M-5,-14 Q-3,-32 0,-48 Q3,-32 5,-14Z", svg.linear((0, "#ff9af0"), (0.6, "#e8a8ff"), (1, WHITE.base)))
    crease = svg.line("M0,-20 V-42", tones.dark, 1, stroke_opacity=0.5)
    return svg.join(contact_shade(edge, tones.line, 6), svg.path(edge, funnel, stroke=tones.line, stroke_width=1.1),
                    svg.around(crease, 10, 18), svg.around(ray, 5), stamens(5, 4.5, "#ffffff", WHITE, 1.6))


def dahlia(tones):
    rings = ((14, 51, 19), (14, 42, 16), (11, 33, 15), (9, 24, 12), (7, 15, 9))
    paint = svg.linear((0, lighter(tones.light, 0.5)), (0.2, tones.base), (0.55, tones.dark))
    return svg.join((whorl(count, length, width, tones, "pointed", index * 13, veins=1, paint=paint)
                     for index, (count, length, width) in enumerate(rings)), ball(0, 0, 4, YELLOW))


def hydrangea(tones):
    def floret(shade):
        return svg.shared(whorl(4, 16, 16, shade, "cupped", veins=1), ball(0, 0, 2.2, WHITE))

    outer, inner = floret(tones.mixed("#4a8cf0", 0.3)), floret(tones.mixed("#ffffff", 0.15))
    return svg.join(svg.circle(0, 0, 38, tones.line),
                    (svg.place(outer, *svg.polar(34, index * 40), turn=index * 65) for index in range(9)),
                    (svg.place(inner, *svg.polar(19, index * 72 + 15), turn=index * 50) for index in range(5)),
                    svg.place(inner, -1, -1, 1.05, 20))


def poinsettia(tones):
    rings = ((6, 51, 26, LEAF, 30), (6, 51, 27, tones.mixed(tones.dark, 0.3), 0), (6, 36, 21, tones, 30))
    return svg.join((svg.around(leaf(length, width, shade, "pointed"), count, start)
                     for count, length, width, shade, start in rings),
                    svg.around(ball(0, -6, 3.3, GOLD), 6), ball(0, 0, 3.5, YOUNG_LEAF))


def camellia(tones):
    """Broad, round petals in loose rings round a boss of golden stamens."""
    return svg.join(whorl(6, 50, 46, tones, veins=2),
                    whorl(6, 41, 40, tones.mixed(tones.light, 0.15), start=30, veins=2),
                    whorl(5, 30, 32, tones.mixed(tones.light, 0.25), start=12, veins=1),
                    svg.circle(0, 0, 17, svg.haze(tones.line, 0.6)),
                    stamens(20, 17, "#fff4cc", GOLD, 2.3), stamens(12, 11, "#fff4cc", GOLD, 2, 15),
                    ball(0, 0, 5, YELLOW))


def hellebore(tones):
    """Five broad sepals, green at their root, round a ring of nectaries and a spray of pale stamens."""
    paint = svg.linear((0, tones.light), (0.45, tones.base), (0.8, tones.dark), (1, YOUNG_LEAF.light))
    return svg.join(whorl(5, 50, 50, tones, veins=3, paint=paint, start=10),
                    svg.circle(0, 0, 20, svg.haze(YOUNG_LEAF.dark, 0.5)),
                    svg.around(ball(0, -13, 2.6, YOUNG_LEAF), 11),
                    stamens(22, 17, "#f4f8dc", POLLEN, 1.7), stamens(12, 10, "#f4f8dc", POLLEN, 1.6, 15),
                    svg.around(svg.ellipse(0, -3.5, 2, 4, LEAF.base), 5, 36))
