"""Every sound effect, as a small score. Times are seconds and follow the animation that the effect goes with."""

import random
from functools import partial

from sound.mixing import Track, in_room, trimmed, wav
from sound.voices import air, bass, buzz, celesta, chime, flute, fluttering, glide, harp, kalimba, marimba, pad, wood

# Loudness in decibels, A-weighted: what is heard on every move, or behind something else, stays a little below
# the rest, and no effect is more than a few decibels from any other.
QUIET, NORMAL, FESTIVE = -23, -21, -19.5

PENTATONIC = [name + octave for octave in "4567" for name in "CDEGA"]
EFFECTS = {}


def effect(name, loudness=NORMAL, room=0.3):
    """Registers a score, a function that fills a Track, under its file name."""

    def register(score):
        EFFECTS[name] = (score, loudness, room)
        return score

    return register


def render(name):
    score, loudness, room = EFFECTS[name]
    track = Track()
    score(track)
    return wav(trimmed(in_room(track.samples, room)), loudness)


def scale(first, last):
    """The pentatonic notes from one up to another."""
    return " ".join(PENTATONIC[PENTATONIC.index(first) : PENTATONIC.index(last) + 1])


def sprinkle(track, at, seconds, count, voice, notes, gain):
    """Scatters notes over a span of time, the later ones softer."""
    chance = random.Random(count)
    for i in range(count):
        moment = at + seconds * (i + chance.random() * 0.7) / count
        track.add(moment, voice(chance.choice(notes.split())), gain * (1 - 0.6 * i / count))


def sparkle(track, at, seconds, gain=0.2):
    sprinkle(track, at, seconds, round(seconds * 14), chime, scale("G6", "G7"), gain)


def droplet(note):
    return glide("C5", note, 0.07)


def presence(track, at, gain=1.0, rustle=0.25):
    """A dry knock between 1 and 3 kHz and the rustle that follows it, on top of a thud that a phone's small
    speaker could not play alone. The knock comes a moment late, so that its peak does not fall on the thud's."""
    track.add(at + 0.008, wood("A6", 0.05), 0.25 * gain)
    track.add(at, air(2600, 1200, rustle, swell=0.12), 0.5 * gain)


# The board


@effect("dropflower", QUIET, room=0.06)
def piece_set_down(track):
    track.add(0, glide("G4", "C4", 0.13), 0.35)
    track.add(0, air(1800, 900, 0.09, swell=0.1), 0.25)
    track.add(0.03, marimba("C5", 0.16), 0.3)
    presence(track, 0.02, 0.7)


def lines_bloom(notes, lines, track):
    """Buds popping open, longer and fuller with every line. One line stays low: a streak plays it an octave up."""
    track.add(0, glide("C4", "C5", 0.1), 0.7)
    track.run(0.02, kalimba, notes, 0.055)
    track.add(0, air(900, 2600, 0.25 + 0.08 * lines), 0.12)
    if lines >= 3:
        track.run(0, harp, "C3 G3 E4", 0.03, 0.5)
        sparkle(track, 0.3, 0.15 * lines)


for count, top in enumerate(("G5", "C6", "E6", "G6", "A6", "C7"), start=1):
    effect(str(count), NORMAL + 0.4 * (count - 1))(partial(lines_bloom, scale("D5" if count > 1 else "E5", top), count))


def praise(call, chord, track):
    """A whistled cheer, longer the higher the praise, over a strummed chord."""
    *lead_in, last = call.split()
    track.run(0, partial(flute, seconds=0.15), " ".join(lead_in), 0.12)
    landing = 0.12 * len(lead_in)
    track.add(landing, flute(last, 0.3 + landing))
    track.add(landing, celesta(last), 0.4)
    track.run(landing, harp, chord, 0.025, 0.35)


for word, call, chord in (
    ("good", "G5 C6", "E4 G4"),
    ("nice", "A5 G5 D6", "G4 B4 D5"),
    ("exellent", "G5 C6 D6 E6", "C4 G4 C5 E5"),
    ("awesome", "A5 C6 E6 D6 G6", "G3 D4 G4 B4 D5"),
    ("woohoo", "G5 C6 E6 G6 E6 G6 C7", "C3 G3 E4 G4 C5 E5"),
):
    effect(word)(partial(praise, call, chord))


@effect("rotate", QUIET, room=0.12)
def piece_turns(track):
    track.add(0, air(500, 2400, 0.3, swell=0.6), 0.7)
    track.run(0, wood, "G5 A5 C6", 0.07, 0.35)
    track.add(0.26, marimba("E6", 0.25), 0.6)


@effect("butterfly_input")
def gauge_fills(track):
    track.add(0, fluttering(air(700, 2200, 0.9), 16), 0.7)
    track.run(0.05, partial(celesta, seconds=0.4), "E5 G5 E5 A5 G5 C6 A5 D6", 0.056, 0.4)
    track.hold(0.5, celesta, "C6 E6 G6", 1.2, 0.45)


@effect("cutter", QUIET, room=0.08)
def saw_crosses(track):
    track.add(0, buzz("G3", 2.0), 0.6)
    for tile in range(8):
        track.add(0.3 + 0.19 * tile, air(3000 - 90 * tile, 1300, 0.15, swell=0.15), 0.8)


@effect("spray_play", QUIET)
def can_pours(track):
    track.add(0, air(2400, 3400, 1.6, swell=0.2), 0.6)
    sprinkle(track, 0.08, 1.35, 30, droplet, scale("G5", "C7"), 0.55)


# The end of a game


@effect("before_retry")
def board_wilts(track):
    track.run(0, kalimba, "E6 D6 C6 A5 G5 E5 D5", 0.24, 0.7)
    track.hold(0, pad, "F3 A3 C4", 1.8, 0.2)
    track.run(1.68, harp, "A2 E3 C4 A4", 0.04, 0.45)


@effect("retry")
def offer_opens(track):
    track.run(0, marimba, "G4 D5", 0.13)
    track.hold(0.28, celesta, "G5 A5 D6", 0.9, 0.4)


@effect("EFF_time_hurry", QUIET - 2, room=0.1)
def offer_runs_out(track):
    """Five seconds of a wooden clock that ticks twice as fast for the last two."""
    track.run(0, wood, "G5 D5 " * 3, 0.5, 0.8)
    track.run(3, wood, "A5 E5 " * 4, 0.25)


@effect("flower_end")
def board_blooms_away(track):
    track.add(0, air(500, 2500, 1.9), 0.3)
    track.run(0.1, harp, scale("C4", "G5"), 0.05, 0.4)
    sprinkle(track, 0.5, 1.25, 20, kalimba, scale("C5", "A6"), 0.6)


@effect("game-end")
def result_slides_in(track):
    track.run(0, marimba, "E5 G5 A5 G5", 0.13)
    track.run(0, harp, "F3 C4 G3 D4", 0.13, 0.4)
    track.add(0.56, celesta("C6"), 0.7)
    track.run(0.56, harp, "C3 G3 E4", 0.02, 0.45)


@effect("numberup", QUIET, room=0.1)
def score_counts_up(track):
    for i, note in enumerate(scale("C5", "A6").split()):
        track.run(0.1 * i, partial(marimba, seconds=0.09), f"{note} {note}", 0.05)


@effect("new-score", FESTIVE)
def new_best(track):
    """A fanfare that lands with the trophy, then the flowers opening on the laurel."""
    track.run(0, harp, scale("C4", "E5"), 0.055, 0.4)
    track.run(0.5, partial(flute, seconds=0.17), "G5 G5 A5 B5", 0.135, 0.8)
    track.run(0.5, marimba, "G4 D5 F5 G5", 0.135, 0.4)
    track.hold(1.05, flute, "E5 G5 C6", 1.0, 0.45)
    track.run(1.05, bass, "C3 G3", 0.02, 0.45)
    track.hold(1.3, pad, "C4 G4 E5", 2.2, 0.2)
    track.run(2, celesta, "C6 E6 G6 D6 A6 C7", 0.11, 0.4)
    sparkle(track, 2.4, 0.8)


# Rewards


@effect("Effect_result_getCoin")
def coins_jingle(track):
    track.run(0, marimba, "C5 E5 G5 C6", 0.08, 0.7)
    sprinkle(track, 0.3, 1.3, 17, partial(chime, seconds=0.3), "C7 D7 E7 G7", 0.5)


@effect("EFF_bl_match", NORMAL - 2, room=0.2)
def coin_lands(track):
    track.add(0, chime("G6", 0.2), 0.7)
    track.add(0.07, chime("C7"))
    track.add(0.07, marimba("C6"), 0.5)


@effect("get_reward")
def prize_flies(track):
    """Rises for the 2.4 seconds of the flight and leaves its chord open for the prize to answer."""
    track.add(0, air(400, 3000, 2.4, swell=0.85), 0.3)
    track.hold(0, pad, "G3 D4 G4", 2.5, 0.15)
    for i, notes in enumerate(("G4 B4 D5 G5", "B4 D5 G5 B5", "D5 G5 B5 D6", "F5 B5 D6 F6", "G5 D6 F6 G6")):
        track.run(0.45 * i, partial(harp, seconds=0.7), notes, 0.1125, 0.35 + 0.08 * i)


@effect("get_reward2", FESTIVE)
def prize_appears(track):
    track.run(0, harp, "C3 G3 E4 C5", 0.02, 0.5)
    track.run(0.04, celesta, "E5 G5 C6 E6", 0.04, 0.6)
    track.hold(0, pad, "E4 G4 D5", 1.5, 0.2)
    sparkle(track, 0.25, 1.0, 0.3)


# The title and the garden


@effect("intro", room=0.45)
def title(track):
    """The leaves close at 2 s, the flowers open from 3 s, the logo pops at 4.5 s and the leaves part at 6.5 s."""
    track.hold(0, pad, "C3 G3 E4", 3.2, 0.16)
    track.run(0.3, harp, "C4 G4 D5 E5", 0.4, 0.4)
    track.add(1.9, air(700, 2000, 1.2), 0.25)
    track.hold(2, pad, "F3 C4 A4", 2.6, 0.16)
    track.run(3, kalimba, "A4 C5 D5 F5 A5 G5 B5 D6 G6", 0.14, 0.5)
    track.run(4.5, harp, "C3 G3 E4 G4", 0.025, 0.4)
    track.run(4.55, celesta, "E5 G5 C6", 0.16, 0.65)
    track.hold(4.3, pad, "C4 E4 G4", 2.8, 0.16)
    sparkle(track, 5, 0.9, 0.14)
    track.add(6.3, air(2000, 600, 1.1), 0.2)


@effect("Effect_brush", QUIET, room=0.08)
def broom_sweeps(track):
    track.add(0, air(1300, 3200, 0.34), 1.0)
    track.add(0.3, air(2800, 1200, 0.36, swell=0.3), 0.75)


@effect("Effect_hammer", room=0.15)
def hammer_knocks(track):
    for at, note, gain in ((0, "E5", 1.0), (0.4, "D5", 0.85)):
        track.add(at, wood(note), 0.37 * gain)
        track.add(at, glide("G4", "G3", 0.1), 0.3 * gain)
        presence(track, at, gain, rustle=0.35)


@effect("Effect_board", room=0.12)
def sign_lands(track):
    track.add(0, wood("G3", 0.22), 0.35)
    track.add(0, glide("C4", "C3", 0.16), 0.3)
    presence(track, 0, rustle=0.3)
    track.run(0.1, wood, "C4 E4", 0.07, 0.35)


@effect("Effect_Drop_obj")
def object_settles(track):
    """It swoops in, then touches the ground as the dust rises."""
    track.add(0, air(2600, 500, 0.72, swell=0.7), 0.45)
    track.run(0, marimba, "G5 E5 D5 C5 G4", 0.12, 0.3)
    track.add(0.68, glide("G3", "C3", 0.35), 0.35)
    track.add(0.68, air(700, 300, 0.6, swell=0.08), 0.4)
    presence(track, 0.68, rustle=0.4)
    track.run(0.7, harp, "C4 E4 G4", 0.03, 0.2)


def star_bursts(notes, track):
    track.add(0, air(1200, 3500, 0.25, swell=0.08), 0.5)
    track.add(0, glide("G4", notes.split()[0], 0.08), 0.6)
    track.run(0.03, celesta, notes, 0.045, 0.6)
    sparkle(track, 0.15, 0.45)


for number, notes in enumerate(("F5 A5 C6", "G5 B5 D6", "C6 E6 G6"), start=1):
    effect(f"Effect_star{number}")(partial(star_bursts, notes))
