"""The made things that every screen shares. Each is centred on the origin and casts no shadow of its own."""

import random
from xml.sax.saxutils import escape

from kit import svg
from kit.palette import CREAM, DARK_WOOD, GOLD, INK, RED, SNOW, SUNLIGHT, WOOD, lighter, mix

FONT_FAMILY = "Manjari"
FONT_FILE = "/usr/share/fonts/opentype/malayalam/Manjari-Bold.otf"
CAPITAL_HEIGHT = 0.72


def shaded(tones):
    """Paint for a flat thing lit from above."""
    return svg.linear(tones.light, tones.base, tones.dark)


def rounded(tones):
    """Paint for a ball lit from the top left."""
    return svg.radial((0, tones.light), (0.5, tones.base), (1, tones.dark), centre=(0.36, 0.3), radius=0.75)


def ball(x, y, radius, tones):
    """A berry, bead or bauble."""
    return svg.join(svg.circle(x, y, radius, rounded(tones), stroke=tones.line, stroke_width=0.3 + radius * 0.07),
                    svg.circle(x - radius * 0.33, y - radius * 0.38, radius * 0.36, svg.haze("#ffffff")))


def grain(width, height, tones=WOOD, seed=0):
    """Wavering streaks that part round a knot or two; they overrun the box, so clip them."""
    chance = random.Random(seed)
    knots = [(chance.uniform(-0.42, 0.42) * width, chance.uniform(-0.4, 0.4) * height)
             for _ in range(min(int(width * height / 45000), 5))]
    parts, y = [], -height / 2
    while y < height / 2:
        y += chance.uniform(3, 9)
        points, drift = [], 0
        for x in range(int(-width / 2) - 24, int(width / 2) + 48, 24):
            drift = drift * 0.85 + chance.uniform(-0.8, 0.8)
            bulge = sum((9 if y > knot_y else -9) * 2 ** -(((x - knot_x) / 36) ** 2 + ((y - knot_y) / 20) ** 2)
                        for knot_x, knot_y in knots)
            points.append((x, y + drift + bulge))
        parts.append(svg.line(svg.smooth(points, closed=False), chance.choice((tones.line, tones.dark, tones.light)),
                              chance.uniform(0.8, 2.4), stroke_opacity=chance.uniform(0.08, 0.22),
                              stroke_dasharray=f"{chance.randint(90, 400)} {chance.randint(10, 70)}"))
    for x, y in knots:
        parts.append(svg.ellipse(x, y, 16, 7, svg.haze(tones.line, 0.45), stroke=tones.line, stroke_opacity=0.18))
    return svg.join(parts)


def plank(width, height, radius=24, tones=WOOD, thickness=7, seed=0):
    """A bevelled wooden board or panel; its lower edge shows `thickness` of its side, inside the given size."""
    face_height, lift = height - thickness - 2, -thickness / 2
    face = svg.box(width - 3, face_height, svg.linear(mix(tones.light, tones.base, 0.3), tones.base,
                                                      mix(tones.base, tones.dark, 0.65)), radius - 1, y=lift)
    bevel = svg.linear((0, lighter(tones.light, 0.5), 0.9), (0.4, tones.light, 0.45), (1, tones.light, 0.25))
    return svg.join(
        svg.box(width - 2, height - 2, mix(tones.dark, tones.line, 0.45), radius, stroke=tones.line, stroke_width=2.5),
        face, svg.clipped(face, grain(width, height, tones, seed)),
        svg.box(width - 8, face_height - 5, radius=max(radius - 3, 0), y=lift, stroke=bevel, stroke_width=2.5))


def slot(width, height, radius=None, tones=DARK_WOOD, lip=WOOD.light):
    """A hollow cut into a board: shaded under its upper edge, with a lit lower lip."""
    radius = min(height / 2, 24) if radius is None else radius
    depth = min(12 / height, 0.45)
    return svg.join(
        svg.box(width + 2, height + 1, lip, radius + 1, y=1.5, fill_opacity=0.75),
        svg.box(width, height, svg.linear(tones.dark, tones.base), radius),
        svg.box(width, height, svg.linear((0, tones.line, 0.8), (depth, tones.line, 0)), radius, stroke=tones.line,
                stroke_width=1.5))


def button(width, height, radius, tones):
    """A glossy button whose face is centred on the origin; its side shows below."""
    side = min(height * 0.075, 8)
    face_height = height - side
    face = svg.box(width - 5, face_height - 5, svg.linear((0, mix(tones.light, tones.base, 0.2)), (0.45, tones.base),
                                                          (1, mix(tones.base, tones.dark, 0.75))), radius - 2.5)
    top = -face_height / 2
    gloss = svg.box(width - 16, face_height - 14, svg.linear((0, "#ffffff", 0.6), (0.34, "#ffffff", 0.06),
                                                             (0.5, "#ffffff", 0)), radius - 8)
    rim = svg.linear((0, lighter(tones.light, 0.6), 0.9), (0.5, tones.light, 0.15), (1, tones.light, 0.6))
    bounce = svg.ellipse(0, -top, width * 0.5, face_height * 0.34, svg.haze(tones.light, 0.6))
    glint = svg.place(svg.ellipse(0, 0, height * 0.075, height * 0.038, "#ffffff", fill_opacity=0.9),
                      -width / 2 + radius * 0.36 + 11, top + radius * 0.25 + 10, turn=-38)
    return svg.join(
        svg.box(width - 2.5, height - 2.5, mix(tones.dark, tones.line, 0.4), radius, y=side / 2, stroke=tones.line,
                stroke_width=2.5), face, svg.clipped(face, bounce), gloss,
        svg.box(width - 7, face_height - 7, radius=radius - 3.5, stroke=rim, stroke_width=2), glint)


def ribbon(width, height):
    """A red band, arched a little about the origin, with a swallow tail folded behind each end."""
    half, top, arch, drop = width / 2 - height * 0.55, -height / 2, height * 0.1, height * 0.34
    end, fold = width / 2, half - height * 0.45
    edge = {"stroke": RED.line, "stroke_width": 3}
    tail = svg.polygon([(fold, top + drop), (end, top + drop + arch), (end - height * 0.28, drop + arch),
                        (end, -top + drop + arch), (fold, -top + drop)], svg.linear(RED.base, RED.dark), **edge)
    crease = svg.polygon([(fold, -top + drop), (half, -top + arch), (fold, -top - arch)], RED.line, **edge)

    def curve(y):
        return f"{-half},{y + arch} Q0,{y - 2 * arch} {half},{y + arch}"

    band = f"M{curve(top)} v{height} Q0,{-top - 2 * arch} {-half},{-top + arch}Z"
    return svg.join(svg.mirrored(tail, crease),
                    svg.path(band, svg.linear(mix(RED.light, RED.base, 0.4), RED.base, RED.dark), **edge),
                    (svg.line("M" + curve(y), GOLD.base, 3, stroke_linecap="butt") for y in (top + 8, -top - 8)))


def coin(radius):
    """The garden's gold coin, struck with a five-petalled flower."""
    def emblem(paint):
        return svg.around(svg.path("M0,-5 C-17,-14 -12,-29 0,-29 C12,-29 17,-14 0,-5Z", paint), 5)

    return svg.place([
        svg.circle(0, 0, 48.5, GOLD.dark, stroke=GOLD.line, stroke_width=3),
        svg.ellipse(0, -2, 46, 44.5, svg.linear("#fffbd0", GOLD.base, "#f5a916", end=(0.6, 1))),
        svg.circle(0, -2, 36, svg.linear("#f2a412", "#ffd84a"), stroke="#cf7d0a", stroke_width=2),
        svg.place(emblem("#c4720a"), 0.8, 1), svg.place(emblem("#fff3ac"), 0, -2),
        svg.circle(0, -2, 7, GOLD.base, stroke="#cf7d0a", stroke_width=2),
        svg.line("M-37,-20 A41,41 0 0 1 -12,-41", "#ffffff", 4, stroke_opacity=0.9),
    ], scale=radius / 50)


def sparkle(radius, colour="#ffffff", halo=SUNLIGHT):
    """A four-pointed glint; `halo=None` leaves out the glow behind it."""
    star = svg.path("M0,-50 Q5,-5 50,0 Q5,5 0,50 Q-5,5 -50,0 Q-5,-5 0,-50Z", colour)
    return svg.place([halo and svg.circle(0, 0, 36, svg.haze(halo, 0.8)), star], scale=radius / 50)


def sunburst(radius, rays=14):
    """Beams of warm light that fade out before the radius."""
    light = svg.radial((0.25, GOLD.light, 0.6), (1, SUNLIGHT, 0), centre=(0, 0), radius=radius, absolute=True)
    return svg.blur(svg.around(svg.polygon([(0, 0), svg.polar(radius, -6), svg.polar(radius, 6)], light), rays), 2)


def star(radius, tones=GOLD):
    """A plump five-pointed star."""
    corners = [svg.polar(radius * (0.5 if index % 2 else 0.88), index * 36) for index in range(10)]
    return svg.join(svg.polygon(corners, tones.line, stroke=tones.line, stroke_width=radius * 0.24),
                    svg.polygon(corners, shaded(tones), stroke=shaded(tones), stroke_width=radius * 0.12),
                    svg.ellipse(-radius * 0.12, -radius * 0.2, radius * 0.3, radius * 0.26, svg.haze("#ffffff", 0.8)))


def snow_cap(width, depth=20, seed=0):
    """Snow lying along a ledge at y = 0: it mounds a little above it and hangs in soft lobes below."""
    chance = random.Random(seed)
    steps = max(int(width / (depth * 1.9)), 2) * 2
    across = [width * (index / steps - 0.5) for index in range(1, steps)]
    top = [(x, -depth * chance.uniform(0.35, 0.55)) for x in across[::2]]
    hem = [(x, depth * (chance.uniform(0.2, 0.35) if index % 2 else chance.uniform(0.5, 0.95)))
           for index, x in enumerate(across)]
    edge = svg.smooth([(-width / 2, depth * 0.1), *top, (width / 2, depth * 0.1), *reversed(hem)])
    return svg.join(svg.place(svg.path(edge, "#1c2c50", fill_opacity=0.22), y=depth * 0.14),
                    svg.path(edge, svg.linear((0.3, SNOW.light), (0.6, SNOW.base), (1, SNOW.dark)), stroke=SNOW.line,
                             stroke_width=1.2))


def lettering(words, size, fill=None, outline=INK, outline_width=None, drop=None, spacing=0):
    """Words in the game's rounded face, capitals centred on the origin, with an outline that thickens downwards."""
    outline_width = size * 0.09 if outline_width is None else outline_width
    drop = size * 0.05 if drop is None else drop
    fill = fill or svg.linear(CREAM.light, CREAM.dark)
    # The face is a little thin for a game, so the letters are fattened with a stroke of their own paint.
    weight = size * 0.035

    def layer(paint, stroke_width, sink=0):
        return svg.element("text", escape(words), y=size * CAPITAL_HEIGHT / 2 + sink, font_family=FONT_FAMILY,
                           font_weight="bold", font_size=size, text_anchor="middle", letter_spacing=spacing + weight,
                           fill=paint, stroke=paint, stroke_width=stroke_width)

    edges = [layer(outline, weight + 2 * outline_width, sink) for sink in (drop, 0)] if outline else []
    return svg.join(edges, layer(fill, weight))
