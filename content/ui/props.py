"""Small things that several pictures show, centred on the origin."""

from kit import shapes, svg
from kit.palette import GOLD, PURPLE, RED, STEEL, mix
from ui import symbols

METAL = svg.linear((0, GOLD.dark), (0.25, GOLD.light), (0.55, GOLD.base), (1, "#d87c0a"), end=(1, 0))


def edged(outline, paint, tones, width=3):
    return svg.path(outline, paint, stroke=tones.line, stroke_width=width)


def trophy(size):
    handle = "M26,-33C54,-38 50,2 18,6"
    return svg.place([
        svg.mirrored(svg.line(handle, GOLD.line, 12), svg.line(handle, GOLD.base, 6)),
        edged("M-6,10H6Q5,28 16,33H-16Q-5,28 -6,10Z", METAL, GOLD),
        svg.box(52, 14, METAL, 5, y=39, stroke=GOLD.line, stroke_width=3),
        edged("M-30,-42H30C32,-4 18,17 0,17C-18,17 -32,-4 -30,-42Z", METAL, GOLD),
        svg.box(68, 10, METAL, 5, y=-42, stroke=GOLD.line, stroke_width=3),
        svg.place(shapes.star(14, GOLD._replace(base="#ffffff", dark=GOLD.light, line=GOLD.dark)), y=-14),
        svg.line("M-22,-30Q-22,-10 -14,2", "#ffffff", 3.5, stroke_opacity=0.8),
    ], scale=size / 100)


# A present is about 100 wide. Its parts are separate so that the gift box can burst.


def _band(width, height, y, tones):
    return svg.box(width, height, svg.linear(tones.dark, tones.light, tones.base, tones.dark, end=(1, 0)), y=y,
                   stroke=tones.line, stroke_width=1.2)


def present_box(paper=RED, band=GOLD):
    box = svg.box(80, 60, svg.linear(mix(paper.light, paper.base, 0.4), paper.base, paper.dark, end=(1, 0.7)), 7, y=18,
                  stroke=paper.line, stroke_width=2.2)
    dots = [svg.circle(x + row % 2 * 9, row * 13 + 2, 2.6, "#ffffff", fill_opacity=0.4)
            for row in range(4) for x in range(-40, 40, 18)]
    mouth = edged("M-39,-8L-33,-22H33L39,-8Z", svg.radial(GOLD.light, GOLD.dark, paper.line), paper, 2.2)
    return svg.join(mouth, box, svg.clipped(box, dots), _band(18, 59, 18, band),
                    svg.box(78, 16, svg.linear((0, paper.line, 0.7), (1, paper.line, 0)), y=-3))


def present_lid(paper=RED, band=GOLD):
    loop = [edged("M2,-27C8,-52 40,-58 37,-38C35,-26 16,-25 2,-27Z", shapes.shaded(band), band, 2),
            svg.path("M6,-28C14,-38 26,-42 27,-36C26,-30 16,-28 6,-28Z", mix(band.dark, band.line, 0.45))]
    return svg.join(
        svg.box(94, 22, shapes.shaded(paper), 6, y=-16, stroke=paper.line, stroke_width=2.2),
        svg.line("M-40,-22.5H40", "#ffffff", 2.2, stroke_opacity=0.55), _band(21, 22, -16, band), svg.mirrored(loop),
        svg.box(16, 14, shapes.rounded(band), 6, y=-30, stroke=band.line, stroke_width=2))


def present(size, paper=RED, band=GOLD):
    return svg.place([present_box(paper, band), present_lid(paper, band)], scale=size / 100)


def clapperboard(size):
    """Stands for a reward video."""
    def outlined(width, height, paint, y):
        return svg.box(width, height, paint, 8, y=y, stroke=PURPLE.line, stroke_width=4)

    clapper = outlined(88, 19, "#ffffff", 0)
    bars = svg.line("M-34,12l14,-24M-6,12l14,-24M22,12l14,-24", PURPLE.line, 12)
    return svg.place([svg.place([clapper, svg.clipped(clapper, bars)], -1, -32, turn=-11),
                      outlined(86, 60, shapes.shaded(PURPLE), 13),
                      svg.place(symbols.embossed(symbols.PLAY, 42, PURPLE), y=13)], scale=size / 100)


def shackle():
    bow = "M-21,0V-22A21,21 0 0 1 21,-22V0"
    return svg.join(svg.line(bow, STEEL.line, 16), svg.line(bow, STEEL.base, 10),
                    svg.line("M-22,-20A22,22 0 0 1 -2,-44", "#ffffff", 3))


def lock_body():
    return svg.join(svg.box(72, 56, shapes.shaded(GOLD), 13, y=18, stroke=GOLD.line, stroke_width=3.5),
                    svg.line("M-25,-2H25", "#ffffff", 3.5, stroke_opacity=0.7),
                    svg.path(symbols.disc(0, 14, 8) + "M-3,16L-6,34H6L3,16Z", "#6a3506", fill_rule="nonzero"))
