"""A plump display alphabet for scores and praise, piped like icing: each character is one fat stroke."""

import math

from kit import svg
from kit.palette import lighter, mix

HEIGHT = 80
WEIGHT = 23

# Each character's width and centre line, from (0, 0) at its top left down to HEIGHT.
CHARACTERS = {
    "0": (46, "M23,0C-8,0 -8,80 23,80C54,80 54,0 23,0Z"),
    "1": (46, "M7,17L29,0V80"),
    "2": (46, "M2,15C8,-7 45,-5 44,21C43,42 12,54 2,80H45"),
    "3": (46, "M3,9C18,-8 45,1 42,20Q40,35 21,37C56,38 52,80 22,80Q9,80 1,70"),
    "4": (46, "M36,80V0L-1,56H48"),
    "5": (46, "M41,0H8L5,35C26,24 46,35 45,55C44,82 13,86 2,71"),
    "6": (46, "M36,0C14,4 0,28 0,54C0,89 46,89 46,56C46,28 8,26 1,52"),
    "7": (46, "M1,0H45Q22,36 16,80"),
    "8": (46, "M23,37C-3,33 -3,0 23,0C49,0 49,33 23,37C-8,42 -8,80 23,80C54,80 54,42 23,37Z"),
    "9": (46, "M10,80C32,76 46,52 46,26C46,-9 0,-9 0,24C0,52 38,54 45,28"),
    "+": (44, "M0,42H44M22,20V64"),
    "-": (30, "M0,44H30"),
    "%": (76, "M58,0L18,80M6,6v12M70,62v12"),
    ",": (4, "M4,76L0,90"),
    ".": (0, "M0,79v1"),
    ":": (0, "M0,24v1M0,69v1"),
    "!": (2, "M2,-2L1,46M0,80v1"),
    "x": (38, "M0,32L38,80M38,32L0,80"),
    " ": (4, ""),
    "A": (56, "M0,80Q10,30 28,0Q46,30 56,80M8,57H48"),
    "B": (46, "M0,0V80H20C55,80 55,38 18,38H0H16C48,38 48,0 16,0Z"),
    "C": (52, "M52,9C30,-10 0,4 0,40C0,76 30,90 52,71"),
    "D": (52, "M0,0V80H14C65,80 65,0 14,0Z"),
    "E": (40, "M40,0H0V80H40M0,39H32"),
    "F": (38, "M40,0H0V80M0,41H31"),
    "G": (60, "M53,7C30,-9 0,4 0,40C0,90 62,92 60,46H37"),
    "H": (48, "M0,0V80M48,0V80M0,40H48"),
    "I": (0, "M0,0V80"),
    "L": (36, "M0,0V80H38"),
    "M": (66, "M0,80L4,0L33,52L62,0L66,80"),
    "N": (50, "M0,80V0L50,80V0"),
    "O": (62, "M31,0C-10,0 -10,80 31,80C72,80 72,0 31,0Z"),
    "R": (46, "M0,80V0H18C54,0 54,44 18,44H0M22,46L46,80"),
    "S": (46, "M43,7C22,-9 -2,4 2,21C6,42 44,35 46,58C47,82 16,86 1,71"),
    "T": (50, "M0,0H50M25,0V80"),
    "U": (50, "M0,0V50C0,90 50,90 50,50V0"),
    "W": (82, "M0,0L18,80L41,22L64,80L82,0"),
    "X": (50, "M0,0L50,80M50,0L0,80"),
    "Y": (52, "M0,0L26,44L52,0M26,44V80"),
}


def advance(character, gap):
    return CHARACTERS[character][0] + WEIGHT + gap


def stroke(character, paint, spread=0):
    """One character centred on the origin, its stroke widened by `spread` on each side."""
    width, centre_line = CHARACTERS[character]
    return svg.place(svg.line(centre_line, paint, WEIGHT + 2 * spread), -width / 2, -HEIGHT / 2)


def downwards(*stops):
    """Paint that runs from the top of a character to its foot."""
    return svg.linear(*stops, start=(0, -WEIGHT / 2), end=(0, HEIGHT + WEIGHT / 2), absolute=True)


def _glazed(character, tones):
    """Rounded by a dark rim, a lit core and a wet streak."""
    streak = downwards((0, "#ffffff", 0.95), (0.45, "#ffffff", 0.35), (0.7, "#ffffff", 0))
    return [stroke(character, downwards(tones.base, tones.dark), 2),
            svg.place(stroke(character, downwards(lighter(tones.light, 0.2), mix(tones.light, tones.base, 0.6),
                                                  tones.base), -1.5), -0.5, -2),
            svg.place(stroke(character, streak, -9), -3, -5)]


def word(text, height, tones, arch=0, bounce=0, halo=None):
    """A word centred on the origin. It bends through `arch` degrees and its letters dance by `bounce`."""
    gap = 7
    length = sum(advance(character, gap) for character in text)
    poses, along = [], -length / 2
    for index, character in enumerate(text):
        x = along + advance(character, gap) / 2
        along += advance(character, gap)
        swing = bounce * (1 if index % 2 else -1)
        sag = math.radians(arch) * (x * x / length - length / 8) / 2
        poses.append((character, {"x": x, "y": sag + swing, "turn": arch * x / length + swing}))

    def layer(paint, spread, *drops):
        return [svg.place([svg.place(stroke(character, paint, spread), **pose) for character, pose in poses], y=drop)
                for drop in drops]

    return svg.place([halo and layer(halo, 17, 0, 10), layer(tones.line, 8.5, 0, 5, 10),
                      [svg.place(_glazed(character, tones), **pose) for character, pose in poses]],
                     scale=height / (HEIGHT + WEIGHT))
