"""The game's colours. Light falls from the top left; outlines are a dark shade of their fill, never black."""

from typing import NamedTuple


class Tones(NamedTuple):
    """One material, from its highlight to its outline."""

    light: str
    base: str
    dark: str
    line: str

    def mixed(self, colour, share):
        return Tones(*(mix(tone, colour, share) for tone in self))


def channels(colour):
    """Red, green and blue of "#rrggbb", each from 0 to 1."""
    return tuple(int(colour[start:start + 2], 16) / 255 for start in (1, 3, 5))


def from_channels(values):
    return "#" + "".join(f"{round(255 * min(max(value, 0), 1)):02x}" for value in values)


def mix(colour, other, share):
    return from_channels(a + (b - a) * share for a, b in zip(channels(colour), channels(other)))


def lighter(colour, share):
    return mix(colour, "#ffffff", share)


def darker(colour, share):
    return mix(colour, "#140a14", share)


INK = "#4a230b"
SUNLIGHT = "#fff6c0"

WOOD = Tones("#e3a45c", "#bf7a38", "#94541f", "#54290c")
PALE_WOOD = Tones("#f8dca2", "#e6b873", "#c48d4a", "#7a4a1c")
DARK_WOOD = Tones("#6b3f1d", "#4c2a12", "#321a0a", "#211005")
SOIL = Tones("#6e4726", "#51321a", "#382110", "#22130a")
CREAM = Tones("#fffbee", "#fdf0d0", "#f3d9a4", "#b98a4e")
STONE = Tones("#f4f0e6", "#d3ccbe", "#a39b8e", "#665f57")
STEEL = Tones("#ffffff", "#cdd8e2", "#8798ab", "#435063")
GOLD = Tones("#fff3a0", "#ffcb2e", "#ea9410", "#96530a")
SNOW = Tones("#ffffff", "#eef6ff", "#bcd5f0", "#86a8d0")
WATER = Tones("#c4f2ff", "#62c8f2", "#2b8fd6", "#1a5f9e")

GRASS = Tones("#a6dd66", "#7cc44c", "#55a23a", "#35772a")
YOUNG_LEAF = Tones("#c2ee72", "#7fcb45", "#469b30", "#27641f")
LEAF = Tones("#86d654", "#43a53a", "#23772e", "#124a1e")
DEEP_LEAF = Tones("#3f9c48", "#207036", "#124d2a", "#092e19")
FIR = Tones("#4fae7e", "#237a57", "#12523f", "#0a3028")

RED = Tones("#ff8a8a", "#ee3148", "#b31235", "#6e0a22")
ORANGE = Tones("#ffd070", "#ff9a22", "#e2660c", "#8f3a06")
YELLOW = Tones("#fff49a", "#ffd626", "#f0a00c", "#9c5c06")
GREEN = Tones("#b2ef70", "#5fc436", "#33962a", "#1a5c1a")
TEAL = Tones("#b8fbee", "#45d6c8", "#169ba8", "#0b5a6a")
BLUE = Tones("#a8e0ff", "#3fa2fa", "#1c66d8", "#123c8c")
INDIGO = Tones("#a9b4ff", "#5a5cf0", "#3630b8", "#1f1a72")
PURPLE = Tones("#d9b4ff", "#a05cf2", "#6c2cc8", "#3e1580")
MAGENTA = Tones("#ffa0e2", "#ea3cb0", "#a81484", "#640a52")
PINK = Tones("#ffe6f0", "#ffa0c6", "#f2609e", "#a82a64")
CORAL = Tones("#ffcdb0", "#ff7f6a", "#e04848", "#8e2228")
WHITE = Tones("#ffffff", "#fbf8f0", "#d6d2dc", "#8c8698")
