"""How loud a sound seems: A-weighted, over its loudest stretch. The ear hears little below a few hundred hertz,
so a thud that is strong by its samples can still be faint, above all on a phone's small speaker."""

import cmath
import math
import wave
from array import array
from itertools import accumulate
from operator import sub

WINDOW = 0.4  # seconds, about the span over which the ear sums a short sound

# The corners of the A-weighting curve in hertz: it falls away below the rising ones and above the falling pair.
_RISING = (20.598997, 20.598997, 107.65265, 737.86223)
_FALLING = (12194.217, 12194.217)


def _first_order(samples, b0, b1, a1):
    out, last_in, last_out = [], 0.0, 0.0
    for x in samples:
        last_out = b0 * x + b1 * last_in - a1 * last_out
        last_in = x
        out.append(last_out)
    return out


def _sections(rate):
    """The curve as first-order digital sections (b0, b1, a1), by the bilinear transform of each pole. It is
    within a decibel of the standard up to 6 kHz and two at 8 kHz, above which these sounds have little."""
    k = 2 * rate
    for rising, hertz in [(True, f) for f in _RISING] + [(False, f) for f in _FALLING]:
        pole = math.tau * hertz
        yield (k if rising else pole) / (k + pole), (-k if rising else pole) / (k + pole), (pole - k) / (k + pole)


def _gain_at(sections, hertz, rate):
    z = cmath.exp(-1j * math.tau * hertz / rate)  # z to the power -1
    response = 1
    for b0, b1, a1 in sections:
        response *= (b0 + b1 * z) / (1 + a1 * z)
    return abs(response)


def a_weighted(samples, rate):
    sections = list(_sections(rate))
    scale = 1 / _gain_at(sections, 1000, rate)  # the curve passes 1 kHz unchanged
    for b0, b1, a1 in sections:
        samples = _first_order(samples, b0, b1, a1)
    return [x * scale for x in samples]


def _biquad(samples, b, a):
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = (b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2) / a[0]
        x1, x2, y1, y2 = x, x1, y, y1
        out.append(y)
    return out


def band(samples, rate, low, high):
    """The samples between two frequencies, through two second-order filters on either side."""
    for hertz, sign in ((low, -1), (low, -1), (high, 1), (high, 1)):
        w = math.tau * hertz / rate
        alpha, cos = math.sin(w) / math.sqrt(2), math.cos(w)
        through = (1 - sign * cos) / 2
        samples = _biquad(samples, (through, sign * 2 * through, through), (1 + alpha, -2 * cos, 1 - alpha))
    return samples


def level(samples, rate):
    """The mean power of the loudest stretch, in decibels below a full-scale square wave."""
    window = min(len(samples), round(WINDOW * rate))
    energy = [0.0] + list(accumulate(x * x for x in samples))
    loudest = max(map(sub, energy[window:], energy))
    return 10 * math.log10(max(loudest / window, 1e-12))


def loudness(samples, rate):
    """How loud a sound seems, in decibels: its A-weighted level."""
    return level(a_weighted(samples, rate), rate)


def read(path):
    """The samples of a 16-bit mono WAV file as fractions of full scale, and its rate."""
    with wave.open(str(path), "rb") as file:
        assert file.getsampwidth() == 2 and file.getnchannels() == 1, path
        values = array("h", file.readframes(file.getnframes()))
        return [x / 32768 for x in values], file.getframerate()
