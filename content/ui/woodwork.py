"""The joinery of the interface: framed panels, inlays and tiles, centred on the origin."""

from kit import shapes, svg
from kit.assets import picture
from kit.palette import CREAM, GOLD, WOOD, Tones, mix

# Dark enough to carry white and cream captions.
WALNUT = Tones("#9a5f2e", "#74421e", "#572d13", "#2e1507")
BRASS = Tones("#fff0b0", "#e8b445", "#a86a18", "#5e3408")


def raised(path, width, height, *body, lift=4):
    """A picture of things that stand `lift` above what is behind them."""
    return picture(path, width, height, svg.shadow(body, dy=lift, softness=lift * 0.6, opacity=0.45))


def nail(x, y, radius=5):
    return svg.join(svg.circle(x, y + 1.2, radius + 1, WOOD.line, fill_opacity=0.35), shapes.ball(x, y, radius, BRASS))


def field(width, height, radius, tones=WALNUT, boards=1, seed=0):
    """A sunken field of boards laid one above the other."""
    face = svg.box(width, height, svg.radial(mix(tones.light, tones.base, 0.45), tones.base, tones.dark,
                                             centre=(0.5, 0.42), radius=0.8), radius)
    seams = "".join(f"M{-width / 2},{height * (index / boards - 0.5):.1f}h{width}" for index in range(1, boards))
    joints = seams and [svg.line(seams, tones.line, 2, stroke_opacity=0.3),
                        svg.place(svg.line(seams, tones.light, 1.5, stroke_opacity=0.3), y=2)]
    shade = [svg.box(width, height + reach, radius=radius, y=reach * 0.7, stroke=tones.line, stroke_width=reach * 2,
                     stroke_opacity=0.1) for reach in (3, 6, 10)]
    under_rim = svg.box(width, height, svg.linear((0, tones.line, 0.6), (min(16 / height, 0.3), tones.line, 0)), radius)
    return svg.join(svg.box(width + 4, height + 4, WOOD.light, radius + 2, y=1.5, fill_opacity=0.8), face,
                    svg.clipped(face, shapes.grain(width, height, tones, seed), joints, shade), under_rim,
                    svg.box(width, height, radius=radius, stroke=tones.line, stroke_width=2))


def framed(width, height, rim, radius, tones=WALNUT, boards=1, seed=0):
    """A sunken field in a frame of honey-coloured wood."""
    thickness = min(rim * 0.5, 10)
    inner = field(width - 2 * rim, height - 2 * rim - thickness, max(radius - rim * 0.7, 8), tones, boards, seed)
    return svg.join(shapes.plank(width, height, radius, thickness=thickness, seed=seed),
                    svg.place(inner, y=-thickness / 2))


def card(width, height, radius):
    """A cream inlay with a stitched border."""
    return svg.join(
        svg.box(width, height, CREAM.line, radius, y=2, stroke=WALNUT.line, stroke_width=2),
        svg.box(width - 2, height - 2, svg.linear(CREAM.light, CREAM.light, CREAM.base, CREAM.dark), radius - 1, y=-1),
        svg.box(width - 17, height - 17, radius=radius - 8, y=-1, stroke=CREAM.line, stroke_width=1.6,
                stroke_opacity=0.5, stroke_dasharray="7 6"))


def gilt_hollow(width, height, radius, tones):
    """A dark hollow edged with a thread of gold."""
    return svg.join(shapes.slot(width, height, radius, tones, lip=WALNUT.light),
                    svg.box(width - 14, height - 14, radius=radius - 7, stroke=GOLD.base, stroke_width=1.5,
                            stroke_opacity=0.4))


def gauge_bar(width, height, tones, stripe=("#ffffff", 0.11), gloss=0.4):
    """The striped filling of a gauge. A gauge that carries words takes dark stripes and no gloss, which would pale
    the ground behind the letters."""
    bar = svg.box(width - 1, height - 1, shapes.shaded(tones), height / 2, stroke=tones.dark)
    slant = f",{height}l{height * 1.2:.1f},{-2 * height}"
    stripes = "".join(f"M{x}{slant}" for x in range(-width // 2 - height, width // 2, 22))
    shine = [svg.box(width - height * 0.7, height * 0.2, "#ffffff", height * 0.1, y=-height * 0.27,
                     fill_opacity=gloss)] if gloss else []
    return svg.join(bar, svg.clipped(bar, svg.line(stripes, stripe[0], 8, stroke_opacity=stripe[1])), shine)
