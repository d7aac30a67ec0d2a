"""The instruments. Each returns the samples of one note, starting and ending in silence so that nothing clicks."""

import math
import random
from functools import cache

RATE = 32000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a note such as "A4". There are no sharps or flats: the whole game is in C major."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def frames(seconds):
    return round(seconds * RATE)


def faded(samples, attack, release):
    """Eases the samples in and out, in place."""
    for direction, length in ((1, frames(attack)), (-1, frames(release))):
        first = 0 if direction > 0 else -1
        for i in range(min(length, len(samples))):
            samples[first + direction * i] *= 0.5 - 0.5 * math.cos(math.pi * i / length)
    return samples


def _struck(partials, ring, attack):
    """An instrument that is hit once and dies away. A partial is (pitch ratio, strength, share of the ring)."""

    @cache
    def voice(note, seconds=ring):
        samples = [0.0] * frames(seconds)
        for ratio, strength, share in partials:
            pitch = hertz(note) * ratio
            if pitch < RATE * 0.3:
                step, decay = math.tau * pitch / RATE, -5 / (len(samples) * share)
                samples = [x + strength * math.exp(decay * i) * math.sin(step * i) for i, x in enumerate(samples)]
        return faded(samples, attack, seconds / 4)

    return voice


marimba = _struck([(1, 1, 1), (4, 0.22, 0.25), (9.9, 0.04, 0.1)], ring=0.5, attack=0.003)
kalimba = _struck([(1, 1, 1), (2, 0.16, 0.5), (5.4, 0.1, 0.1)], ring=0.9, attack=0.003)
harp = _struck([(1, 1, 1), (2, 0.42, 0.6), (3, 0.2, 0.4), (4, 0.08, 0.3), (5, 0.04, 0.2)], ring=1.5, attack=0.005)
celesta = _struck([(1, 1, 1), (1.002, 0.25, 1), (2, 0.2, 0.5), (4, 0.1, 0.25)], ring=1.2, attack=0.003)
chime = _struck([(1, 1, 1), (2.76, 0.25, 0.5), (5.4, 0.08, 0.25)], ring=0.6, attack=0.002)
wood = _struck([(1, 1, 1), (1.58, 0.5, 0.6), (2.57, 0.4, 0.45), (4.1, 0.18, 0.3)], ring=0.13, attack=0.001)
bass = _struck([(1, 1, 1), (2, 0.55, 0.7), (3, 0.22, 0.45), (4, 0.06, 0.3)], ring=2.2, attack=0.012)


@cache
def flute(note, seconds):
    """A round, held tone whose vibrato sets in as the note goes on."""
    pitch, samples = hertz(note), []
    for i in range(frames(seconds)):
        t = i / RATE
        phase = math.tau * pitch * t + pitch * 0.0009 * min(1, t * 1.6) * math.sin(math.tau * 5 * t)
        samples.append((math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.07 * math.sin(3 * phase)) / (1 + 0.5 * t))
    return faded(samples, 0.05, min(0.18, seconds / 2))


@cache
def pad(note, seconds):
    """A slow swell of slightly detuned tones, to lie under other instruments."""
    step = math.tau * hertz(note) / RATE
    samples = [
        0.7 * math.sin(step * i) + 0.25 * math.sin(step * 1.004 * i) + 0.15 * math.sin(step * 1.997 * i)
        for i in range(frames(seconds))
    ]
    return faded(samples, seconds * 0.35, seconds * 0.45)


def glide(start, end, seconds):
    """A dying tone that slides between two notes: a bubble when it rises, a thud when it falls."""
    count, phase, samples = frames(seconds), 0.0, []
    first, last = hertz(start), hertz(end)
    for i in range(count):
        phase += math.tau * (last + (first - last) * math.exp(-7 * i / count)) / RATE
        samples.append((math.sin(phase) + 0.15 * math.sin(2 * phase)) * math.exp(-4 * i / count))
    return faded(samples, 0.003, seconds / 3)


def air(start, end, seconds, swell=0.4):
    """Noise in a band that moves between two frequencies, loudest after the share `swell` of its length."""
    noise, count = random.Random(start + end), frames(seconds)
    low = band = smooth = 0.0
    samples = []
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.6 * band)
        smooth += min(1, tuning) * (band - smooth)  # takes the hiss off
        samples.append(smooth)
    peak = max(map(abs, samples))
    return faded([x / peak for x in samples], seconds * swell, seconds * (1 - swell))


def buzz(note, seconds):
    """A small motor that spins up to a note and runs down again."""
    pitch, phase, samples = hertz(note), 0.0, []
    for i in range(frames(seconds)):
        t = i / RATE
        phase += math.tau * pitch * (1 - 0.5 * math.exp(-9 * t) - 0.4 * math.exp(7 * (t - seconds))) / RATE
        samples.append(sum(math.sin(k * phase) / k for k in range(1, 9)) * (0.5 + 0.12 * math.sin(phase / 8)))
    return faded(samples, 0.12, 0.4)


def fluttering(samples, beats_per_second):
    """The samples pulsing like wings."""
    step = math.pi * beats_per_second / RATE
    return [x * math.sin(step * i) ** 2 for i, x in enumerate(samples)]
