"""The three butterflies that carry a cleared line's charge to the gauge, five frames of a wing beat each."""

from kit import svg
from kit.assets import enlarged, picture
from kit.palette import BLUE, INK, MAGENTA, ORANGE, PINK, TEAL, YELLOW, darker

# The colours of each kind at the root and at the rim of its wings.
KINDS = ((YELLOW, ORANGE), (TEAL, BLUE), (PINK, MAGENTA))
WING_SPREADS = (1, 0.76, 0.36, 0.55, 0.88)
FORE_WING = "M0,-1 C2,-10 11,-17 17,-15 C21,-13 18,-3 13,0 C9,2 3,1 0,-1Z"
HIND_WING = "M0,0 C6,-1 14,0 14,6 C14,12 9,15 6,13 C2,11 0,5 0,0Z"


def _wings(root, rim):
    paint = svg.radial((0.1, root.light), (0.4, root.base), (0.8, rim.base), centre=(0, 0), radius=18, absolute=True)
    edge = darker(rim.line, 0.25)
    return svg.mirrored(
        (svg.path(wing, paint, stroke=edge, stroke_width=1.2) for wing in (HIND_WING, FORE_WING)),
        svg.path("M11,-14.6 C19,-18 21,-12 15.5,-2.5 Q16,-10 11,-14.6Z", edge),
        svg.line("M1,-2 Q7,-9 12,-12 M1,-1 Q8,-4 14,-6 M1,1 Q7,3 11,7 M1,2 Q4,7 7,10", rim.dark, 0.6),
        (svg.circle(x, y, size, "#ffffff") for x, y, size in ((16, -13, 1), (16.8, -9.6, 0.8), (10, 9.5, 1.2))))


def butterfly(root, rim, spread):
    """It heads up and to the left; the game flips it to fly right."""
    body = [svg.ellipse(0, 2, 1.7, 7, INK), svg.circle(0, -6, 2.2, INK),
            svg.mirrored(svg.line("M0,-7 Q1,-12 4,-14", INK, 0.7), svg.circle(4, -14, 0.9, INK))]
    flying = svg.place([svg.place(_wings(root, rim), scale=(spread, 1)), body], y=spread * 2 - 1, scale=0.88, turn=-32)
    return svg.glow(flying, softness=1.3, opacity=0.75)


def assets():
    for kind, colours in enumerate(KINDS, 1):
        for frame, spread in enumerate(WING_SPREADS, 1):
            path = f"Effect/ani_butterfly_{kind:02d}_{frame:02d}.png"
            yield enlarged(picture(path, 50, 50, butterfly(*colours, spread)))
