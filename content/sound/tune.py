"""The garden's music: a slow waltz in four strains of eight bars, whose last bar leads back to its first."""

import random

from sound.mixing import Track, in_room, looped, wav
from sound.voices import bass, celesta, flute, harp, kalimba, pad

BEAT = 0.6
BAR = 3 * BEAT
LOUDNESS = -26.5  # 3 dB and more under the quietest effect that is heard over it

# A chord is its bass note and the three notes that the harp rocks between.
CHORDS = {
    "C": "C3 G3 C4 E4",
    "C/E": "E3 G3 C4 E4",
    "Dm": "D3 A3 D4 F4",
    "Em": "E3 G3 B3 E4",
    "F": "F2 A3 C4 F4",
    "G": "G2 G3 B3 D4",
    "G/B": "B2 G3 D4 G4",
    "G7": "G2 B3 D4 F4",
    "Am": "A2 A3 C4 E4",
}

# A bar is its chord, then the melody. A note lasts one beat unless ":beats" follows it.
THEME = ["C E5 G5 C6", "G/B B5:1.5 A5:.5 G5", "Am A5 E5 A5", "Em G5:3"]
QUESTION = THEME + ["F F5 A5 C6", "C/E G5:1.5 F5:.5 E5", "Dm D5 E5 F5", "G D5:3"]
ANSWER = THEME + ["F A5 C6 D6", "C/E E6:1.5 D6:.5 C6", "G7 D6 G5 B5", "C C6:3"]
STROLL = [
    "Am C5:.5 D5:.5 E5 A5", "Em G5:2 E5", "F A4:.5 B4:.5 C5 F5", "C E5:2 C5",
    "Dm D5:.5 E5:.5 F5 A5", "Am C6:1.5 B5:.5 A5", "F A5 G5 F5", "G G5:2 D5",
]  # fmt: skip
HOMEWARD = THEME + ["F A5 F5 D5", "C/E G5:1.5 E5:.5 C5", "Dm F5 E5 D5", "G7 D5:2"]

# Each strain with its lead instrument, and whether the celesta answers in the lead's long notes.
STRAINS = [(QUESTION, kalimba, False), (ANSWER, flute, True), (STROLL, celesta, False), (HOMEWARD, flute, True)]


class Band:
    """Plays into one track, never twice with quite the same touch."""

    def __init__(self):
        self.track = Track()
        self._touch = random.Random(1)

    def play(self, at, samples, gain):
        gain *= self._touch.uniform(0.9, 1.05)
        at += self._touch.uniform(0, 0.008)
        self.track.add(at, samples, gain)

    def accompany(self, at, chord):
        root, low, middle, high = CHORDS[chord].split()
        self.play(at, bass(root), 0.34)
        for eighth, note in enumerate((low, middle, high, middle, low), start=1):
            self.play(at + eighth * BEAT / 2, harp(note), 0.15 if eighth % 2 else 0.19)
        for note in (middle, high):
            self.play(at, pad(note, BAR * 1.3), 0.055)

    def lead(self, at, voice, melody):
        for written in melody:
            note, _, beats = written.partition(":")
            seconds = float(beats or 1) * BEAT
            if voice is flute:
                self.play(at, flute(note, seconds + 0.06), 0.25)
            else:
                self.play(at, voice(note, seconds + 1.2), 0.42)
            at += seconds

    def answer(self, at, chord):
        """The chord's notes two octaves up, on the bar's later beats."""
        for eighth, note in enumerate(CHORDS[chord].split()[1:], start=3):
            self.play(at + eighth * BEAT / 2, celesta(note[0] + str(int(note[1]) + 2)), 0.11)


def render():
    band = Band()
    bars = [(bar, voice, answered) for strain, voice, answered in STRAINS for bar in strain]
    for number, (bar, voice, answered) in enumerate(bars):
        chord, *melody = bar.split()
        band.accompany(number * BAR, chord)
        band.lead(number * BAR, voice, melody)
        if answered and len(melody) == 1:
            band.answer(number * BAR, chord)
    return wav(looped(in_room(band.track.samples, 0.4), len(bars) * BAR), LOUDNESS)
