"""The garden's animals. They face right; those that come as a `Part` bring their own habits."""

from garden.rig import Part, breathe, sprout, standing, sway, twitch
from garden.solids import beam, edged, solid
from kit import shapes, svg
from kit.palette import CREAM, INK, ORANGE, PINK, WHITE, Tones

GINGER = Tones("#ffd596", "#f7a24a", "#d4742a", "#7e3e14")
FUR = Tones("#f6e2c8", "#d2a87c", "#a47850", "#64422a")


def eye(x, y, radius=2.2):
    return svg.join(svg.circle(x, y, radius, "#2a1810"),
                    svg.circle(x - radius * 0.3, y - radius * 0.35, radius * 0.36, "#ffffff"))


def bird(x, y, tones, breast=CREAM, facing=1, moment=0.2):
    """A plump songbird that pecks at one moment of the loop."""
    body = "M-11,-19 C-4,-22 -3,-36 8,-36 C18,-36 19,-26 18,-20 C17,-8 8,-4 0,-5 C-7,-6 -11,-10 -14,-14 L-27,-21 " \
           "L-24,-27Z"
    figure = [svg.line("M0,-6 V0 h3 M6,-6 V0 h3", ORANGE.line, 1.5), solid("M16,-30 L25,-26 L16,-23Z", ORANGE),
              solid(body, tones), svg.clipped(svg.path(body), svg.ellipse(13, -12, 11, 12, shapes.shaded(breast))),
              solid("M5,-20 C5,-9 -8,-10 -15,-19 C-8,-20 0,-26 5,-20Z", tones.mixed(tones.dark, 0.45)), eye(11, -28)]
    return sprout(standing(60, 40, svg.place(figure, scale=(facing, 1)), below=3), x, y, twitch(32 * facing, moment))


def duck(tones, size=1):
    return svg.place([
        svg.ellipse(0, 1, 31, 8, stroke="#ffffff", stroke_width=2, stroke_opacity=0.6),
        solid("M-28,-21 Q-16,-13 -4,-18 L18,-17 C28,-6 20,5 0,5 C-20,5 -27,-6 -28,-21Z", tones),
        solid("M21,-31 Q30,-29 35,-28 Q32,-21 21,-23Z", ORANGE),
        svg.circle(13, -28, 12, shapes.rounded(tones), **edged(tones)),
        solid("M7,-9 C4,2 -13,0 -17,-11 Q-4,-15 7,-9Z", tones), eye(17, -31)], scale=size)


def koi(patch=ORANGE):
    """Seen from above, centred on the origin."""
    body = "M22,0 C20,-10 0,-9 -16,-1 L-27,-8 Q-23,0 -27,8 L-16,1 C0,9 20,10 22,0Z"
    return svg.join(svg.path("M10,-5 L1,-13 L1,13 L10,5Z", "#ffffff", fill_opacity=0.7), svg.path(body, WHITE.light),
                    svg.clipped(svg.path(body), svg.circle(13, -2, 6.5, patch.base), svg.circle(-3, 2, 7, patch.base),
                                svg.circle(-25, 0, 7, patch.light)), eye(18, 3, 1.2))


def sleeping_cat(x, y):
    stripes = svg.line("M-22,-31 q4,6 2,13 M-10,-35 q4,7 2,14 M2,-35 q3,6 2,11", GINGER.dark, 3.5)
    body = [solid("M-35,-6 C-42,-44 26,-48 28,-8 Q26,2 0,2 Q-33,3 -35,-6Z", GINGER), stripes]
    head = [svg.mirrored(solid("M4,-13 L17,-24 L18,-4Z", GINGER), svg.path("M10,-13 L15,-18 L15,-9Z", PINK.base)),
            svg.ellipse(0, 0, 20, 16, shapes.rounded(GINGER), **edged(GINGER)), svg.ellipse(0, 7, 9, 6.5, CREAM.light),
            svg.mirrored(svg.line("M5,0 q4,4 8,0 M0,6 q1,4 4,3", INK, 1.4),
                         svg.line("M12,6 l12,-1 M12,9 l11,3", "#ffffff", 0.9)),
            svg.path("M-2.5,4 h5 l-2.5,3Z", PINK.dark), svg.line("M0,-14 v6 M-5,-13 v4 M5,-13 v4", GINGER.dark, 2)]
    tail = svg.Drawing(40, 90, beam("M0,0 C-10,10 4,22 -5,35", GINGER, 8), svg.circle(-5, 35, 4, CREAM.light))
    return sprout(standing(84, 44, body), x, y, breathe(0.01, 0.05),
                  [Part(tail, -28, -6, sway(16)), Part(svg.Drawing(54, 54, head), 22, -13, sway(3, 0.2))])


def rabbit():
    """Sits on the origin, nibbling."""
    ear = standing(20, 42, solid("M0,2 C-11,-12 -8,-36 0,-38 C8,-36 11,-12 0,2Z", FUR),
                   svg.ellipse(0, -19, 3, 12, PINK.base))
    face = standing(48, 26, solid("M-15,-6 C-15,-26 14,-28 20,-6 C22,8 -15,12 -15,-6Z", FUR), eye(7, -9, 2.8),
                    svg.circle(19, -4, 2.4, PINK.dark), svg.circle(4, -1, 5, svg.haze(PINK.dark, 0.6)))
    body = standing(80, 46, shapes.ball(-26, -10, 8, WHITE), solid("M-24,-4 C-32,-46 18,-52 20,-14 Q20,2 0,1Z", FUR),
                    svg.ellipse(11, -15, 7, 11, CREAM.light), solid("M-20,1 C-22,-9 2,-9 3,1Z", FUR),
                    solid("M8,1 C8,-7 22,-6 22,1Z", FUR))
    return Part(body, 0, 0, breathe(0.01, 0.025, cycles=2), [
        Part(ear, 16, -54, twitch(22, 0.1, 0.15)), Part(ear, 5, -53, twitch(-26, 0.6, 0.15)),
        Part(face, 12, -35, sway(2.5, cycles=6))])


def songbird(tones, breast=CREAM):
    """A small bird in flight, seen from the side: its wing, which beats about its shoulder at the origin, and its
    body. Birds stay the winter, so the garden may show them in either season."""
    wing = solid("M-2,0 C-4,-10 -14,-20 -24,-22 C-20,-14 -16,-6 -10,-1 C-7,2 -3,2 -2,0Z", tones.mixed(tones.dark, 0.3))
    body = [solid("M-20,2 L-8,-2 C-2,-8 10,-9 14,-4 L20,-2 L14,1 C10,7 -2,8 -8,4Z", tones),
            svg.clipped(svg.path("M-8,-2 C-2,-8 10,-9 14,-4 L14,1 C10,7 -2,8 -8,4Z"),
                        svg.ellipse(8, 3, 8, 6, shapes.shaded(breast))), eye(10, -4, 1.6)]
    return svg.Drawing(52, 50, svg.place(wing, 0, 2)), svg.Drawing(44, 20, body)
