"""Lays notes out in time, puts them in a room and writes them as WAV at a chosen loudness."""

import io
import wave
from array import array
from operator import add

from sound.loudness import loudness
from sound.voices import RATE, faded, frames

PEAK_LIMIT = 0.6  # leaves headroom for sounds that play together
ROOM_TAIL = 1.6


class Track:
    """One channel of sound that grows as notes are added."""

    def __init__(self):
        self.samples = []

    def add(self, at, samples, gain=1.0):
        start = frames(at)
        end = start + len(samples)
        self.samples += [0.0] * (end - len(self.samples))
        self.samples[start:end] = [x + gain * y for x, y in zip(self.samples[start:end], samples)]

    def run(self, at, voice, notes, step, gain=1.0):
        """Plays the space-separated notes one after another, `step` seconds apart."""
        for i, note in enumerate(notes.split()):
            self.add(at + i * step, voice(note), gain)

    def hold(self, at, voice, notes, seconds, gain=1.0):
        """Plays the space-separated notes together."""
        for note in notes.split():
            self.add(at, voice(note, seconds), gain)


def _echoes(samples, delay, feedback):
    """The samples repeated every `delay` frames, weaker and duller each time. Working in blocks keeps this fast."""
    result, half = [0.0] * (delay + 1), feedback / 2
    for start in range(0, len(samples), delay):
        earlier = result[start : start + delay + 1]
        result += [x + half * (a + b) for x, a, b in zip(samples[start : start + delay], earlier, earlier[1:])]
    return result[: len(samples)]


def in_room(samples, amount):
    """The samples with reverberation, and longer by its tail."""
    dry = samples + [0.0] * frames(ROOM_TAIL)
    wet = [0.0] * len(dry)
    for delay in (0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0677):
        feedback = 0.001 ** (delay / ROOM_TAIL)
        wet = list(map(add, wet, _echoes(dry, frames(delay), feedback)))
    return [x + amount / 6 * y for x, y in zip(dry, wet)]


def trimmed(samples):
    """The samples without the end that is too quiet to hear."""
    floor = max(map(abs, samples)) * 0.004
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    return faded(samples[: last + 1], 0, 0.03)


def looped(samples, seconds):
    """Exactly one turn of a loop: what rings on past its end is heard over its beginning, so it has no seam."""
    turn, overhang = samples[: frames(seconds)], samples[frames(seconds) :]
    turn[: len(overhang)] = map(add, turn, overhang)
    return turn


def wav(samples, decibels):
    """A 16-bit mono WAV file at a loudness in decibels below full scale, or quieter if its peaks demand it."""
    peak = max(map(abs, samples))
    gain = 32767 * min(10 ** ((decibels - loudness(samples, RATE)) / 20), PEAK_LIMIT / peak)
    values = array("h", (round(x * gain) for x in samples))
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes(values)
    return file.getvalue()
