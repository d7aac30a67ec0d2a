"""Reads the pixels of the PNG files that the bake writes: eight bits a channel, with or without alpha."""

import base64
import struct
import subprocess
from itertools import accumulate
import zlib
from pathlib import Path

CHANNELS = {2: 3, 6: 4}


class Image:
    def __init__(self, width, height, channels, rows):
        self.width, self.height, self.channels, self.rows = width, height, channels, rows

    def alpha(self, x, y):
        return self.rows[y][x * self.channels + 3] if self.channels == 4 else 255

    def rgb(self, x, y):
        start = x * self.channels
        return tuple(self.rows[y][start:start + 3])


def _paeth(left, above, corner):
    guess = left + above - corner
    to_left, to_above, to_corner = abs(guess - left), abs(guess - above), abs(guess - corner)
    if to_left <= to_above and to_left <= to_corner:
        return left
    return above if to_above <= to_corner else corner


def _unfilter(kind, row, previous, step):
    if kind == 0:
        return row
    if kind == 1:
        for channel in range(step):
            row[channel::step] = bytes(value & 255 for value in accumulate(row[channel::step]))
        return row
    if kind == 2:
        return bytearray((value + above) & 255 for value, above in zip(row, previous))
    for index in range(len(row)):
        left = row[index - step] if index >= step else 0
        if kind == 3:
            row[index] = (row[index] + ((left + previous[index]) >> 1)) & 255
        else:
            corner = previous[index - step] if index >= step else 0
            row[index] = (row[index] + _paeth(left, previous[index], corner)) & 255
    return row


def decode(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    if depth != 8 or colour not in CHANNELS:
        raise ValueError(f"unexpected pixel format: depth {depth}, colour type {colour}")
    packed, offset = bytearray(), 8
    while offset < len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        if kind == b"IDAT":
            packed += data[offset + 8:offset + 8 + length]
        offset += length + 12
    channels = CHANNELS[colour]
    stride = width * channels
    raw = zlib.decompress(packed)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        previous = _unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous, channels)
        rows.append(previous)
    return Image(width, height, channels, rows)


def read(path):
    return decode(Path(path).read_bytes())


def rim_of(path):
    """The opacity of every pixel on the outermost ring of a PNG file.

    Reading a large picture in Python is slow, so the renderer first copies its four edges into a picture of four rows.
    """
    data = Path(path).read_bytes()
    width, height = struct.unpack(">II", data[16:24])
    source = "data:image/png;base64," + base64.b64encode(data).decode()
    image = f'<image href="{source}" width="{width}" height="{height}"/>'

    def window(row, left, top, across, transposed=False):
        # A one-pixel band of the picture laid at the given row; a column is turned into a row by swapping x and y.
        view = f'<svg width="{across}" height="1" viewBox="{left} {top} {across} 1">{image}</svg>'
        if transposed:
            view = (f'<svg width="{across}" height="1" viewBox="{top} {left} {across} 1">'
                    f'<g transform="matrix(0 1 1 0 0 0)">{image}</g></svg>')
        return f'<g transform="translate(0 {row})">{view}</g>'

    longest = max(width, height)
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{longest}" height="4">'
                + window(0, 0, 0, width) + window(1, 0, height - 1, width)
                + window(2, 0, 0, height, True) + window(3, width - 1, 0, height, True) + "</svg>")
    result = subprocess.run(["rsvg-convert", "--unlimited"], input=document.encode(), capture_output=True, check=True)
    strips = decode(result.stdout)
    lengths = (width, width, height, height)
    return [strips.alpha(x, row) for row, length in enumerate(lengths) for x in range(length)]
