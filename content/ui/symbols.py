"""The white signs on buttons. Each fills a square of about 100 round the origin."""

from typing import NamedTuple

from kit import svg
from kit.palette import mix


class Symbol(NamedTuple):
    """Filled outlines with softened corners, and strokes of one weight."""

    solid: str = ""
    strokes: str = ""
    weight: float = 12

    def painted(self, paint, spread=0):
        return svg.join(
            self.solid and svg.path(self.solid, paint, fill_rule="evenodd", stroke=paint, stroke_width=7 + 2 * spread),
            self.strokes and svg.line(self.strokes, paint, self.weight + 2 * spread))


def disc(x, y, radius):
    return f"M{x - radius},{y}a{radius},{radius} 0 1 0 {2 * radius},0a{radius},{radius} 0 1 0 {-2 * radius},0Z"


def _through(points):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z"


def squares(cells, size, radius=5):
    """Rounded squares of this size centred on the given points: the blocks of a piece."""
    half = size / 2 - radius
    corner = f"a{radius},{radius} 0 0 1 "
    return "".join(f"M{x - half:.1f},{y - size / 2:.1f}h{2 * half:.1f}{corner}{radius},{radius}v{2 * half:.1f}"
                   f"{corner}{-radius},{radius}h{-2 * half:.1f}{corner}{-radius},{-radius}v{-2 * half:.1f}"
                   f"{corner}{radius},{-radius}Z" for x, y in cells)


def four_points(x, y, radius):
    """A glint, as on something brand new."""
    inner = radius * 0.22
    return (f"M{x},{y - radius}Q{x + inner},{y - inner} {x + radius},{y}Q{x + inner},{y + inner} {x},{y + radius}"
            f"Q{x - inner},{y + inner} {x - radius},{y}Q{x - inner},{y - inner} {x},{y - radius}Z")


def circling(radius, arcs, weight):
    """Arrows that run clockwise round the origin, each from one angle to another."""
    heads, shafts = "", ""
    for start, end in arcs:
        (x1, y1), (x2, y2) = svg.polar(radius, start), svg.polar(radius, end)
        ahead = svg.polar(weight * 1.35, end + 100)
        shafts += f"M{x1:.1f},{y1:.1f}A{radius},{radius} 0 {int(end - start > 180)} 1 {x2:.1f},{y2:.1f}"
        heads += _through([svg.polar(radius - weight * 1.05, end), svg.polar(radius + weight * 1.05, end),
                           (x2 + ahead[0], y2 + ahead[1])])
    return Symbol(heads, shafts, weight)


PLAY = Symbol("M-26,-34Q-26,-43 -18,-38L39,-5Q46,0 39,5L-18,38Q-26,43 -26,34Z")
PAUSE = Symbol(strokes="M-20,-29V29M20,-29V29", weight=25)
CROSS = Symbol(strokes="M-29,-29L29,29M29,-29L-29,29", weight=24)
TICK = Symbol(strokes="M-33,3L-10,27L34,-26", weight=23)
EXCLAMATION = Symbol(disc(0, 36, 9) + "M-10,-42Q0,-50 10,-42L5,8H-5Z")
HOME = Symbol("M0,-41L47,0H33V39H13V16A13,13 0 0 0 -13,16V39H-33V0H-47Z")
NOTE = Symbol(disc(-28, 29, 12) + disc(22, 20, 12) + "M-16,-32L35,-43V-28L-16,-17Z", "M-17,28V-30M33,19V-40", 10)
SPEAKER = Symbol("M-44,-14H-26L0,-36V36L-26,14H-44Z", "M17,-14Q26,0 17,14M31,-30Q53,0 31,30", 10)
LETTER = Symbol("M-42,-31H42L0,1ZM-44,-14L0,19L44,-14V32H-44Z")
GEAR = Symbol(_through(svg.polar(radius, 45 * tooth + offset) for tooth in range(8)
                       for radius, offset in ((32, -13), (44, -7), (44, 7), (32, 13))) + disc(0, 0, 19))
CHECKLIST = Symbol(strokes="M-42,-30l9,9l15,-18M-42,2l9,9l15,-18M2,-28H40M2,4H40M2,36H40M-33,36h4", weight=13)
GAME_PAD = Symbol("M-26,-28H26C44,-28 50,10 50,20C50,36 32,36 20,16H-20C-32,36 -50,36 -50,20C-50,10 -44,-28 -26,-28Z"
                  "M-30,-21h13v9h9v13h-9v9h-13v-9h-9v-13h9Z" + disc(16, 0, 9) + disc(31, -12, 9))
PODIUM = Symbol("M-46,40V4H-24V40ZM-11,40V-14H11V40ZM24,40V16H46V40Z" + disc(0, -37, 8))
MEDAL = Symbol(disc(0, 19, 25) + disc(0, 19, 14) + "M-32,-44H-14L-6,-20L-17,-16ZM32,-44H14L6,-20L17,-16Z")
TURN = circling(32, [(75, 365)], 16)
SWAP = circling(36, [(-75, 45), (105, 225)], 14)
# A piece of three blocks with an arrow turning it: what a full gauge lets the player do.
_TURNING = circling(40, [(-20, 95)], 11)
TURN_PIECE = Symbol(squares([(-32, -4), (-32, 27), (-1, 27)], 21) + _TURNING.solid, _TURNING.strokes, 11)
# Three fresh pieces in a row, glinting: the tray dealt anew.
NEW_TRAY = Symbol(squares([(-35, 26), (0, 26), (35, 26), (35, -9)], 24) + four_points(-14, -20, 24)
                  + four_points(12, -38, 11))
TWO_WAYS = Symbol("M0,-50L21,-26H-21ZM0,50L21,26H-21Z", "M0,-28V28", 18)
SLASH = Symbol(strokes="M-40,-40L40,40", weight=11)


def embossed(symbol, size, tones, face=None):
    """The symbol standing out of a surface of these tones."""
    face = face or svg.linear((0.3, "#ffffff"), (1, mix("#ffffff", tones.light, 0.55)), start=(0, -50), end=(0, 50),
                              absolute=True)
    edge = symbol.painted(mix(tones.dark, tones.line, 0.6), 4)
    return svg.place([svg.place(edge, y=5), edge, symbol.painted(face)], y=-size * 0.015, scale=size / 100)
