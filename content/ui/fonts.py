"""The bitmap font of scores and counts, and the copy of the text font."""

from kit import shapes, svg
from kit.assets import Copy, File, Page
from kit.palette import INK
from ui import letters

CHARACTERS = "0123456789+-%,.:xX"
# The game shows sizes 20 to 75; drawn in between, the digits neither blur nor sparkle.
SIZE = 60
LINE_HEIGHT = 68
SCALE = 0.45
OUTLINE = 9


def _advance(character):
    return round(letters.advance(character, OUTLINE) * SCALE)


def _glyph(character):
    edge = letters.stroke(character, INK, OUTLINE)
    face = letters.stroke(character, letters.downwards((0.3, "#ffffff"), (0.65, "#fff2b8"), (1, "#ffd35c")), -1)
    body = svg.place([svg.place(edge, y=6), edge, face], y=-1, scale=SCALE)
    return svg.Drawing(_advance(character) + 10, LINE_HEIGHT, body)


def _record(character, place=(0, 0), width=0, height=0):
    advance = _advance(character)
    return (f"char id={ord(character)} x={place[0]} y={place[1]} width={width} height={height} "
            f"xoffset={(advance - width) // 2} yoffset=0 xadvance={advance}")


def assets():
    glyphs = {character: _glyph(character) for character in CHARACTERS}
    page = Page("UI/bitmapfont.png", glyphs)
    lines = [f'info face="Petaloom" size={SIZE}', f"common lineHeight={LINE_HEIGHT} base=56",
             'page id=0 file="bitmapfont.png"', _record(" "),
             *(_record(name, page.places[name], glyph.width, glyph.height) for name, glyph in glyphs.items())]
    yield page
    yield File("UI/bitmapfont.fnt", "\n".join(lines) + "\n")
    yield Copy("fonts/ArimaKoshi-Bold.ttf", shapes.FONT_FILE)
