"""Particles for rewards and records."""

from particles.emitter import ENDLESS, Emitter
from particles.textures import CONFETTI, GLINT, GOLD_GLINT, PETAL

EMITTERS = {
    # The trail of a flying coin, which may wait unseen for 1.65 s before it sets off.
    "particle/gem_ticle.plist": Emitter(
        GOLD_GLINT, 16, life=(0.65, 0.2), size=(30, 10), end_size=6, duration=3.2, area=(30, 30), speed=(75, 30),
        gravity=(0, -70), spin=90),
    # A comet that brings a new skin to the middle of the screen.
    "particle/get_item.plist": Emitter(
        GLINT, 60, life=(0.55, 0.2), size=(52, 18), end_size=4, duration=2.4, area=(8, 8), speed=(50, 35), tilt=45,
        spin=120, colour="#fff2b0", end_colour="#ff70b8", opacity=(0.8, 0.2), glowing=True),
    "particle/NewBlock_Bloom.plist": Emitter(
        PETAL, 34, life=(1.5, 0.3), size=(22, 6), end_size=(16, 4), duration=1.4, area=(12, 12), speed=(135, 35),
        outward=-45, swirl=(30, 25), gravity=(0, -40), tilt=180, spin=400),
    "particle/new_best.plist": Emitter(
        CONFETTI, 70, life=(1.7, 0.4), size=(19, 5), duration=0.7, area=(120, 10), angle=(90, 55), speed=(260, 100),
        gravity=(0, -340), tilt=180, spin=700, colour="#ffc0b0", colour_variance=0.6, end_colour="#ffe080"),
    # Eight of each of these two play together: a volley from the lower right, then a lasting shower.
    "particle/NewScore.plist": Emitter(
        PETAL, 11, life=(2.3, 0.4), size=(38, 10), end_size=(26, 6), duration=0.35, area=(30, 10), angle=(106, 22),
        speed=(1120, 340), gravity=(0, -760), tilt=180, spin=720),
    "particle/NewScore2.plist": Emitter(
        PETAL, 10, life=(7, 1), size=(32, 9), duration=ENDLESS, area=(380, 60), angle=(270, 22), speed=(150, 50),
        gravity=(0, -14), tilt=180, spin=800),
    "particle/Event_Icon_particle.plist": Emitter(
        GOLD_GLINT, 9, life=(0.9, 0.3), size=(30, 10), end_size=2, duration=ENDLESS, area=(42, 38), angle=(90, 30),
        speed=(20, 10), spin=70),
}
