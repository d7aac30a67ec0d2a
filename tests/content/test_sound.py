"""The baked sounds are balanced as the ear hears them, and none is lost on a phone's small speaker."""

import math
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))

from sound import loudness

SOUNDS = ROOT / "build" / "assets" / "sound"
MUSIC = "bg.wav"
# Heard over the garden's music.
GARDEN = {"Effect_board.wav", "Effect_Drop_obj.wav", "Effect_hammer.wav", "Effect_brush.wav", "Effect_star1.wav",
          "Effect_star2.wav", "Effect_star3.wav", "Effect_result_getCoin.wav", "EFF_bl_match.wav"}
THUDS = {"dropflower.wav", "Effect_board.wav", "Effect_Drop_obj.wav", "Effect_hammer.wav"}


def decibels(power):
    return 10 * math.log10(power)


class Measured:
    """What the test needs of one file, measured once."""

    def __init__(self, path):
        self.samples, rate = loudness.read(path)
        self.loudness = loudness.loudness(self.samples, rate)
        self.presence = loudness.level(loudness.band(self.samples, rate, 1000, 3000), rate) - self.loudness
        energy = sum(x * x for x in self.samples)
        self.low_share = sum(x * x for x in loudness.band(self.samples, rate, 1, 400)) / energy


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        paths = sorted(SOUNDS.glob("*.wav"))
        if MUSIC not in {path.name for path in paths}:
            raise AssertionError(f"no baked sounds in {SOUNDS}: bake the assets first")
        cls.sounds = {path.name: Measured(path) for path in paths}
        cls.effects = {name: sound for name, sound in cls.sounds.items() if name != MUSIC}

    def test_the_measure_follows_the_ear(self):
        rate = 32000
        for hertz, weight in ((50, -30.2), (100, -19.1), (400, -4.8), (1000, 0), (2000, 1.2), (4000, 1.0)):
            with self.subTest(hertz):
                sine = [math.sin(math.tau * hertz * i / rate) for i in range(rate)]
                self.assertAlmostEqual(loudness.loudness(sine, rate), decibels(0.5) + weight, delta=0.5)

    def test_every_effect_is_within_8_db_of_every_other(self):
        levels = sorted((sound.loudness, name) for name, sound in self.effects.items())
        (quietest, quiet_name), (loudest, loud_name) = levels[0], levels[-1]
        self.assertLessEqual(loudest - quietest, 8, f"{quiet_name} {quietest:.1f} dB, {loud_name} {loudest:.1f} dB")

    def test_the_music_stays_3_db_under_the_garden(self):
        quietest = min(self.sounds[name].loudness for name in GARDEN)
        self.assertLessEqual(self.sounds[MUSIC].loudness, quietest - 3)

    def test_thuds_carry_a_presence_that_small_speakers_play(self):
        thuds = THUDS | {name for name, sound in self.effects.items() if sound.low_share > 0.4}
        for name in sorted(thuds):
            with self.subTest(name):
                self.assertGreaterEqual(self.sounds[name].presence, -8)

    def test_nothing_clips_or_clicks_and_the_music_loops_without_a_seam(self):
        for name, sound in self.sounds.items():
            with self.subTest(name):
                samples = sound.samples
                self.assertLess(max(map(abs, samples)), 0.99)
                if name != MUSIC:
                    self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.01)
        music = self.sounds[MUSIC].samples
        largest_step = max(abs(b - a) for a, b in zip(music, music[1:]))
        self.assertLessEqual(abs(music[0] - music[-1]), largest_step)


if __name__ == "__main__":
    unittest.main()
