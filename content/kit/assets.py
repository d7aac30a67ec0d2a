"""The values that an area's `assets()` yields.

Each has a `path` below the asset folder, a cheap `recipe()` that changes whenever the file would, and `produce()`,
which returns the file's bytes and may be slow.
"""

import base64
import hashlib
import inspect
import plistlib
import struct
import subprocess
import zlib
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, replace
from pathlib import Path, PurePosixPath
from typing import Callable

from kit import svg

FRAME_GAP = 2
COLOUR_LEVELS = 64
# A picture with more than one pixel to the design unit tells the engine so in a resolution chunk right after its
# header: each pixel to the unit is 72 dpi.
PIXELS_PER_METRE_AT_72_DPI = 2834.6457
HEADER_END = 33


class BakeError(Exception):
    """An asset cannot be made as its source describes it."""


def digest(data):
    return hashlib.sha1(data.encode() if isinstance(data, str) else data).hexdigest()


def digest_of_files(root):
    """Changes whenever the file, or any source file below the folder, does."""
    files = [root] if root.is_file() else sorted(root.rglob("*"))
    sources = [file for file in files if file.is_file() and "__pycache__" not in file.parts]
    return digest("".join(f"{file.relative_to(root)}:{digest(file.read_bytes())}" for file in sources))


def is_blank(png):
    """Whether every byte of every pixel is zero, which the PNG row filters leave as zero."""
    height = struct.unpack(">I", png[20:24])[0]
    packed, offset = b"", 8
    while offset < len(png):
        length, kind = struct.unpack(">I4s", png[offset:offset + 8])
        if kind == b"IDAT":
            packed += png[offset + 8:offset + 8 + length]
        offset += length + 12
    has_alpha = png[25] == 6
    rows = bytearray(zlib.decompress(packed))
    del rows[::len(rows) // height]
    return has_alpha and rows.count(0) == len(rows)


def render(drawing, density=1):
    """The drawing as PNG bytes, with `density` pixels to the design unit."""
    command = ["rsvg-convert", "--unlimited", f"--zoom={density}"]
    result = subprocess.run(command, input=drawing.document().encode(), capture_output=True)
    if result.returncode != 0:
        raise BakeError(result.stderr.decode().strip())
    if is_blank(result.stdout) and drawing.body:
        raise BakeError("the picture came out blank")
    return result.stdout


def finished(drawing, density, exact_colours=False):
    """The PNG as it ships. Thinning out its colours makes it a third smaller, and shows only on dark gradients."""
    png = render(drawing if exact_colours else drawing.posterised(COLOUR_LEVELS), density)
    if density == 1:
        return png
    per_metre = round(PIXELS_PER_METRE_AT_72_DPI * density)
    chunk = b"pHYs" + struct.pack(">IIB", per_metre, per_metre, 1)
    return png[:HEADER_END] + struct.pack(">I13sI", 9, chunk, zlib.crc32(chunk)) + png[HEADER_END:]


def embedded(png, x, y, width, height):
    """An SVG element that shows these PNG bytes with their top-left corner at (x, y)."""
    source = "data:image/png;base64," + base64.b64encode(png).decode()
    return svg.element("image", href=source, x=x, y=y, width=width, height=height)


@dataclass
class Picture:
    """A PNG rendered from an `svg.Drawing`. Only a drawing with an empty body may come out blank."""

    path: str
    drawing: svg.Drawing
    density: int = 1
    exact_colours: bool = False

    def recipe(self):
        return f"{self.density}{self.exact_colours}{self.drawing.document()}"

    def produce(self):
        return finished(self.drawing, self.density, self.exact_colours)


def picture(path, width, height, *body, **options):
    """Shorthand for a `Picture` of a new `svg.Drawing`."""
    return Picture(path, svg.Drawing(width, height, *body, **options))


def enlarged(original, density=2):
    """The picture at the same size in the game but with more detail, for one that the game draws enlarged."""
    return replace(original, density=density)


def unbanded(original):
    """The picture with all its colours, for one whose dark gradients would show steps."""
    return replace(original, exact_colours=True)


@dataclass
class File:
    """A file with the given bytes, or text to be stored as UTF-8 with its line ends untouched."""

    path: str
    content: str | bytes

    def recipe(self):
        return self.content

    def produce(self):
        return self.content.encode() if isinstance(self.content, str) else self.content


@dataclass
class Copy:
    """A file taken as it is from this machine, such as an installed font."""

    path: str
    source: str | Path

    def recipe(self):
        return self.produce()

    def produce(self):
        try:
            return Path(self.source).read_bytes()
        except OSError as error:
            raise BakeError(f"cannot copy {self.source}: {error.strerror}") from error


@dataclass
class Computed:
    """The bytes of a slow `function(*arguments)`.

    It is called again only when the arguments' repr or a source in the function's package (or lone module) changed.
    """

    path: str
    function: Callable[..., bytes]
    arguments: tuple = ()

    def recipe(self):
        source = Path(inspect.getfile(self.function))
        root = source.parent if (source.parent / "__init__.py").exists() else source
        return f"{self.function.__qualname__}{self.arguments!r}{digest_of_files(root)}"

    def produce(self):
        return self.function(*self.arguments)


class Page:
    """One PNG that holds many named drawings; `places` has each one's top-left corner."""

    def __init__(self, path, frames, density=1):
        self.path, self.frames, self.density, self.places = path, frames, density, {}
        area = sum((frame.width + FRAME_GAP) * (frame.height + FRAME_GAP) for frame in frames.values())
        self.width = max(int(area ** 0.5 * 1.1), *(frame.width + 2 * FRAME_GAP for frame in frames.values()))
        x = y = self.height = FRAME_GAP
        for name, frame in sorted(frames.items(), key=lambda item: -item[1].height):
            if x + frame.width + FRAME_GAP > self.width:
                x, y = FRAME_GAP, self.height
            self.places[name] = (x, y)
            x += frame.width + FRAME_GAP
            self.height = max(self.height, y + frame.height + FRAME_GAP)

    def recipe(self):
        return repr((self.density, self.places)) + "".join(frame.document() for frame in self.frames.values())

    def produce(self):
        # A filter costs by the size of its canvas, so each frame is rendered alone and then pasted.
        with ThreadPoolExecutor(4) as threads:
            images = list(threads.map(self._pasted, self.frames))
        return finished(svg.Drawing(self.width, self.height, images, origin=svg.TOP_LEFT), self.density)

    def _pasted(self, name):
        frame = self.frames[name]
        try:
            return embedded(render(frame, self.density), *self.places[name], frame.width, frame.height)
        except BakeError as error:
            raise BakeError(f"{name}: {error}") from error


def property_list(path, values):
    return File(path, plistlib.dumps(values))


def sheet(path, frames, density=1):
    """Yields a sprite sheet's property list at `path` and its PNG beside it; `frames` maps names to drawings."""
    page = Page(str(PurePosixPath(path).with_suffix(".png")), frames, density)
    boxes = {name: {"frame": "{{%d,%d},{%d,%d}}" % (*page.places[name], frame.width, frame.height)}
             for name, frame in frames.items()}
    yield page
    yield property_list(path, {"frames": boxes, "metadata": {"textureFileName": PurePosixPath(page.path).name}})
