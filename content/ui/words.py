"""Words that are pictures: praise for a big clear, and the small tags."""

from kit import flowers, plants, shapes, svg
from kit.assets import enlarged, picture
from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, MAGENTA, ORANGE, PURPLE, RED, Tones
from ui.buttons import BERRY
from ui.letters import word
from ui.woodwork import raised

GILT = GOLD._replace(line=INK)
ICING = Tones("#ffffff", "#fffbe8", "#ffe2a8", BERRY.line)

# The game may centre a word 210 from the screen's edge and swell it by half, so none reaches further than this.
REACH = 136
# The bigger the clear, the more flowers: each word's colour, its letters' height and narrowing, and its blossoms.
PRAISE = {
    "good": (GREEN, 68, 0.96, ["daisy"]),
    "nice": (BLUE, 78, 1, ["cherry", "daisy"]),
    "excellent": (ORANGE, 48, 0.75, ["forget_me_not", "daisy", "rose"]),
    "awesome": (PURPLE, 52, 0.78, ["sunflower", "cherry", "daisy", "marigold"]),
    "fantastic": (MAGENTA, 49, 0.76, ["sunflower", "forget_me_not", "rose", "daisy", "pansy"]),
}


def praise(text, tones, height, narrowing, blossoms):
    ends = svg.mirrored(svg.place(plants.fan(44, 4, 120), REACH - 22, 12, turn=80))
    crown = []
    for index, name in enumerate(blossoms):
        step = index - (len(blossoms) - 1) / 2
        crown.append(svg.place(flowers.posy(name, 28 - abs(step) * 3, turn=step * 25), step * 48,
                               -height * 0.6 - 27 + step * step * 2.5))
    glints = [svg.place(shapes.sparkle(radius), x * REACH, y * height)
              for x, y, radius in ((-0.86, -0.55, 17), (0.8, -0.68, 13), (0.35, 0.5, 12), (-0.4, 0.56, 9))]
    letters = word(text.upper() + "!", height, tones, arch=16, bounce=3, halo=CREAM.light)
    return enlarged(raised(f"UI/eff_font_{text}.png", 2 * REACH + 60, 232, ends, crown,
                           svg.place(letters, scale=(narrowing, 1)), glints))


def tag(text, width, height):
    return svg.place([svg.box(width, height, shapes.shaded(BERRY), height * 0.4, stroke="#ffffff",
                              stroke_width=height * 0.08), word(text, height * 0.52, ICING)], turn=-8)


def bonus_seal():
    """Advertises what a continued game earns on top of its points."""
    points = [svg.polar(62 if index % 2 else 72, index * 11.25) for index in range(32)]
    return svg.place([svg.polygon(points, shapes.rounded(RED), stroke=CREAM.light, stroke_width=5),
                      svg.place(word("+30%", 33, GILT), y=-12), svg.place(word("BONUS", 20, ICING), y=23)], turn=12)


def assets():
    for text, style in PRAISE.items():
        yield praise(text, *style)
    yield raised("UI/bonus_font.png", 150, 56, svg.place(word("BONUS", 27, GILT, bounce=2), x=-3), lift=2)
    yield raised("UI/icon_freeitem.png", 136, 88, tag("FREE", 116, 58), lift=3)
    yield raised("UI/icon_freeitem_02.png", 80, 60, tag("FREE", 68, 38), lift=2)
    yield raised("UI/eff_ads.png", 160, 168, bonus_seal())
    # Placed on the score, the ribbon is drawn high up to leave the digits free.
    yield raised("UI/eff_font_newbest_ribbon.png", 150, 140, svg.place(shapes.ribbon(270, 66), 0, -44, 0.5), lift=2)
    yield picture("UI/eff_font_newbest_new.png", 90, 140, svg.place(word("NEW", 21, ICING), 0, -45))
