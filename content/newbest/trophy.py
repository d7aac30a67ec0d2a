"""The trophy in its flowering laurel, and the ribbon that carries the window's title."""

from kit import flowers, plants, shapes, svg
from kit.assets import picture
from kit.palette import DARK_WOOD, FIR, GOLD, LEAF, RED

# In the order that the window places them: down the left branch, then up the right one. Camellias and hellebores,
# with a pansy at the foot, open in winter as well as summer, so the laurel suits a record set in any month.
LAUREL_FLOWERS = (("pink_camellia", 33), ("hellebore", 36), ("blue_hellebore", 27), ("camellia", 41),
                  ("plum_hellebore", 38), ("pansy", 32), ("pink_camellia", 38), ("hellebore", 32),
                  ("blue_hellebore", 33), ("camellia", 42), ("plum_hellebore", 35))
LAUREL_RADIUS = 172
POLISHED = svg.linear((0, GOLD.dark), (0.12, GOLD.base), (0.27, "#fffbd0"), (0.45, GOLD.base), (0.8, GOLD.dark),
                      (0.92, "#f7b322"), (1, "#c8760c"), end=(1, 0))


def _cup():
    edge = {"stroke": GOLD.line, "stroke_width": 3}
    handle = "M72,-96 C140,-126 138,-26 48,-8"
    return [
        svg.mirrored(svg.line(handle, GOLD.line, 20), svg.line(handle, shapes.shaded(GOLD), 14),
                     svg.line("M88,-103 C108,-107 117,-94 116,-80", "#fffbd0", 3.5)),
        svg.path("M-15,24 C-10,62 -18,78 -46,92 H46 C18,78 10,62 15,24Z", POLISHED, **edge),
        svg.box(54, 15, POLISHED, 7.5, y=42, **edge),
        svg.path("M-84,-122 C-88,-40 -62,28 0,32 C62,28 88,-40 84,-122Z", POLISHED, **edge),
        svg.path("M-83,-112 Q0,-92 83,-112 v13 Q0,-78 -83,-99Z", GOLD.line, fill_opacity=0.25),
        svg.ellipse(0, -122, 92, 20, POLISHED, **edge),
        svg.ellipse(0, -124, 78, 11, svg.linear(GOLD.line, GOLD.dark, GOLD.base, end=(1, 0))),
        svg.place(svg.shadow(shapes.coin(40), 2, 2), y=-38),
        svg.line("M-66,-84 Q-64,-40 -48,-12", "#ffffff", 6, stroke_opacity=0.8),
        svg.place(shapes.plank(150, 52, 10, DARK_WOOD.mixed("#b06a30", 0.35)), y=124),
        svg.box(112, 15, POLISHED, 6, y=94, **edge), svg.box(76, 21, POLISHED, 5, y=123, **edge),
        (svg.place(shapes.star(6.5, RED), x, 123.5) for x in (-20, 0, 20))]


def _laurel():
    stem = svg.smooth([svg.polar(LAUREL_RADIUS, angle) for angle in range(190, 39, -15)], closed=False)
    leaves = [svg.place(plants.leaf(60 + angle * 0.14, 30 + angle * 0.04, tones), *svg.polar(LAUREL_RADIUS, angle),
                        turn=angle - 90 + splay)
              for angle in range(46, 180, 13) for tones, splay in ((LEAF, 46), (LEAF, -30), (FIR, 10))]
    return svg.mirrored(svg.line(stem, "#7a5a22", 7), leaves)


def _radiance():
    return [shapes.sunburst(320), svg.circle(0, 0, 230, svg.haze(GOLD.base, 0.7)),
            svg.ellipse(0, 150, 120, 22, svg.haze("#000000", 0.6))]


def assets():
    glints = [svg.place(shapes.sparkle(size), x, y) for size, x, y in ((24, -70, -130), (14, 62, -30), (10, 40, 88))]
    yield picture("UI/best_trophy.png", 280, 330, svg.shadow(_cup()), glints)
    yield picture("UI/best_trophy_down.png", 640, 640, _radiance())
    yield picture("UI/best_laurel.png", 520, 570, svg.shadow(_laurel()))
    yield picture("UI/best_ribbon.png", 600, 210, svg.shadow(svg.place(shapes.ribbon(580, 104), y=-22), 5, 4))
    for number, (name, radius) in enumerate(LAUREL_FLOWERS, 1):
        size = 2 * radius + 16
        yield picture(f"UI/best_flower{number:02d}.png", size, size, flowers.cluster((name, radius, 0, 0)))
