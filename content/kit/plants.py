"""Petals, leaves and foliage. A petal or leaf grows upwards from the origin."""

import random
import re

from kit import svg
from kit.palette import DEEP_LEAF, LEAF, YOUNG_LEAF, lighter, mix

# Outlines one unit long and one unit wide, as "x,y" pairs that `outline` stretches.
FORMS = {
    "round": "M0,0 C-.2,-.15 -.5,-.38 -.5,-.66 C-.5,-.9 -.26,-1 0,-1 C.26,-1 .5,-.9 .5,-.66 C.5,-.38 .2,-.15 0,0Z",
    "pointed": "M0,0 C-.3,-.1 -.5,-.3 -.5,-.5 C-.5,-.74 -.18,-.87 0,-1 C.18,-.87 .5,-.74 .5,-.5 C.5,-.3 .3,-.1 0,0Z",
    "strap": "M0,0 C-.3,-.2 -.5,-.5 -.5,-.74 C-.5,-.92 -.25,-1 0,-1 C.25,-1 .5,-.92 .5,-.74 C.5,-.5 .3,-.2 0,0Z",
    "notched": "M0,0 C-.3,-.16 -.52,-.4 -.5,-.64 C-.48,-.84 -.32,-.97 -.15,-1 L0,-.87 L.15,-1 "
               "C.32,-.97 .48,-.84 .5,-.64 C.52,-.4 .3,-.16 0,0Z",
    "frilled": "M0,0 C-.2,-.2 -.56,-.5 -.5,-.76 Q-.5,-.94 -.28,-.9 Q-.2,-1.03 -.02,-.96 Q.16,-1.04 .27,-.9 "
               "Q.5,-.94 .5,-.76 C.56,-.5 .2,-.2 0,0Z",
    "cupped": "M0,0 C-.3,-.1 -.56,-.4 -.5,-.68 C-.46,-.88 -.2,-.92 0,-1 C.2,-.92 .46,-.88 .5,-.68 "
              "C.56,-.4 .3,-.1 0,0Z",
    "heart": "M0,0 C-.3,-.1 -.56,-.42 -.5,-.7 C-.45,-.95 -.18,-1.04 0,-.97 C.18,-1.04 .45,-.95 .5,-.7 "
             "C.56,-.42 .3,-.1 0,0Z",
    "leaf": "M0,0 C-.34,-.02 -.52,-.2 -.5,-.42 C-.47,-.68 -.16,-.84 .03,-1 C.16,-.82 .47,-.68 .5,-.42 "
            "C.52,-.2 .34,-.02 0,0Z",
    "holly": "M0,0 Q-.14,-.16 -.42,-.16 Q-.28,-.36 -.52,-.46 Q-.26,-.56 -.38,-.76 Q-.1,-.76 0,-1 "
             "Q.1,-.76 .38,-.76 Q.26,-.56 .52,-.46 Q.28,-.36 .42,-.16 Q.14,-.16 0,0Z",
}


def stretch(unit_path, length, width):
    """Scales path data itself, so that strokes stay even."""
    return re.sub(r"(-?[\d.]+),(-?[\d.]+)",
                  lambda pair: f"{float(pair[1]) * width:.2f},{float(pair[2]) * length:.2f}", unit_path)


def outline(form, length, width):
    return stretch(FORMS[form], length, width)


def contact_shade(edge, colour, reach):
    """Darkens whatever lies just under an outline, so that layers part without a filter."""
    return svg.join(svg.line(edge, colour, reach * share, stroke_opacity=0.11) for share in (1, 0.62, 0.3))


def petal(length, width, tones, form="round", veins=3, paint=None):
    """Deep at its root and light at its rim, unless `paint` says otherwise."""
    edge = outline(form, length, width)
    paint = paint or svg.linear((0, tones.light), (0.36, tones.base), (0.85, tones.dark))
    spreads = [(index - (veins - 1) / 2) * 0.6 / max(veins, 2) for index in range(veins)]
    ribs = "".join(f"M0,-.1 Q{spread * 0.9:.3f},-.45 {spread:.3f},{abs(spread) * 0.4 - 0.8:.3f}" for spread in spreads)
    rim = svg.line(edge, lighter(tones.light, 0.4), length * 0.018, stroke_opacity=0.55)
    return svg.join(
        contact_shade(edge, tones.line, length * 0.15),
        svg.path(edge, paint, stroke=mix(tones.dark, tones.line, 0.55), stroke_width=length * 0.012 + 0.35),
        svg.place(rim, scale=(0.92, 0.965)),
        ribs and svg.line(stretch(ribs, length, width), tones.dark, length * 0.018, stroke_opacity=0.4))


def leaf(length, width=None, tones=LEAF, form="leaf"):
    """A veined leaf, folded along its midrib so that the right half lies in shade."""
    width = width or length * 0.62
    edge = outline(form, length, width)
    stroke = min(0.5 + length * 0.016, 2.2)
    ribs = "".join(f"M0,{-root:.2f} Q{side * reach * 0.6:.2f},{-root - 0.04:.2f} {side * reach:.2f},{-root - 0.17:.2f}"
                   for root, reach in ((0.14, 0.35), (0.32, 0.35), (0.5, 0.26), (0.66, 0.13)) for side in (-1, 1))
    fold = svg.linear((0, "#ffffff", 0.16), (0.49, "#ffffff", 0.04), (0.51, tones.line, 0.3), (1, tones.line, 0.04),
                      end=(1, 0))
    return svg.join(
        contact_shade(edge, tones.line, length * 0.11),
        svg.path(edge, svg.linear((0, tones.light), (0.45, tones.base), (1, tones.dark))),
        svg.path(edge, fold, stroke=tones.line, stroke_width=stroke, stroke_opacity=0.85),
        svg.line(stretch(ribs, length, width), tones.light, stroke * 0.7, stroke_opacity=0.5),
        svg.line(stretch("M0,-.03 Q-.02,-.5 .02,-.88", length, width), tones.light, stroke * 1.1, stroke_opacity=0.8))


def fan(length, count=5, spread=140, tones=LEAF, form="leaf"):
    """Leaves spreading upwards from one point, the middle one longest and in front."""
    angles = sorted((spread * (index / (count - 1) - 0.5) for index in range(count)), key=abs, reverse=True)
    blade = svg.shared(leaf(length, length * 0.52, tones, form))
    return svg.join(svg.place(blade, scale=1 - 0.4 * abs(angle) / spread, turn=angle) for angle in angles)


def frond(length, tones=YOUNG_LEAF, bend=28, pairs=9):
    """A fern frond whose tip leans `bend` degrees to the right."""
    leaflets = svg.shared(svg.mirrored(svg.place(leaf(length * 0.27, length * 0.105, tones), turn=62)))
    shares = [index / pairs for index in range(pairs + 1)]
    spine = [svg.polar(length * 0.9 * share ** 0.85, bend * share / 2) for share in shares]
    return svg.join(svg.line(svg.smooth(spine, closed=False), tones.dark, length * 0.02),
                    svg.place(leaf(length * 0.14, length * 0.06, tones), *spine[-1], turn=bend),
                    (svg.place(leaflets, *point, 1.08 - 0.78 * share ** 1.5, bend * share)
                     for point, share in reversed(list(zip(spine, shares))[1:])))


def foliage(width, height, leaf_length=28, seed=0, layers=(DEEP_LEAF, LEAF, YOUNG_LEAF)):
    """A rounded clump of leaves about the origin: dark at its rim and foot, sunlit towards the top left."""
    chance = random.Random(seed)
    reach_x, reach_y = max(width / 2 - leaf_length * 0.7, 1), max(height / 2 - leaf_length * 0.7, 1)
    parts = [svg.ellipse(0, 0, reach_x + leaf_length * 0.2, reach_y + leaf_length * 0.2, layers[0].dark)]
    for depth, tones in enumerate(layers):
        blade = svg.shared(leaf(leaf_length, tones=tones))
        share = 1 - 0.68 * depth / len(layers)
        count = int(15 * reach_x * reach_y * share ** 2 / leaf_length ** 2) + 7
        for index in range(count):
            angle = index * 137.5 + chance.uniform(-12, 12)
            x, y = svg.polar(share * (1 - index / count) ** 0.5, angle)
            parts.append(svg.place(blade, (x - (1 - share) * 0.3) * reach_x, (y - (1 - share) * 0.7) * reach_y,
                                   chance.uniform(0.72, 0.95), angle + chance.uniform(-30, 30)))
    return svg.join(parts)


def grass_tuft(height, colour, blades=3):
    leans = [(index - (blades - 1) / 2) * height * 0.36 for index in range(blades)]
    return svg.path("".join(f"M{lean * 0.4 - height * 0.08:.1f},0 Q{lean * 0.4:.1f},{-height * 0.6:.1f} {lean:.1f},"
                            f"{abs(lean) * 0.6 - height:.1f} Q{lean * 0.55:.1f},{-height * 0.45:.1f} "
                            f"{lean * 0.4 + height * 0.08:.1f},0Z" for lean in leans), colour)
