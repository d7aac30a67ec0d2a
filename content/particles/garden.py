"""Particles in the garden. None adds light, which would be lost over snow."""

from particles.emitter import ENDLESS, Emitter
from particles.textures import CONFETTI, GOLD_GLINT, PUFF, SNOWFLAKE, STAR

EMITTERS = {
    # The broom's dust runs unseen for its first 3.2 s.
    "particle/dust.plist": Emitter(
        PUFF, 20, life=(0.9, 0.2), size=(46, 14), end_size=(110, 20), duration=4.2, area=(80, 40), angle=(90, 70),
        speed=(50, 25), gravity=(20, 20), tilt=40, spin=70, colour="#f0dcb4", opacity=(1.2, 0)),
    "particle/dust_build.plist": Emitter(
        PUFF, 26, life=(0.95, 0.2), size=(60, 16), end_size=(120, 24), duration=0.2, area=(70, 24), speed=(210, 50),
        outward=-170, tilt=40, spin=90, colour="#fff4dc", opacity=(1.3, 0)),
    # A firework is these two together: a ring of stars, and confetti that flutters down.
    "particle/Effect_boom2.plist": Emitter(
        STAR, 22, life=(0.9, 0.12), size=(42, 10), end_size=12, speed=(420, 50), outward=-380, gravity=(0, -70),
        tilt=40, spin=300),
    "particle/Effect_boom3.plist": Emitter(
        CONFETTI, 44, life=(1.3, 0.3), size=(23, 6), speed=(190, 110), outward=-90, gravity=(0, -190), tilt=180,
        spin=720, colour="#ffb8c0", colour_variance=0.6, end_colour="#ffb0a0"),
    # An object changes its skin.
    "particle/particle_texture.plist": Emitter(
        GOLD_GLINT, 32, life=(0.8, 0.25), size=(42, 16), end_size=4, duration=1.4, area=(100, 100), angle=(90, 20),
        speed=(50, 25), spin=100),
    # Flakes start anywhere on the screen, so they swell from nothing and fade away rather than popping up.
    "event/Christmas/particle/Event_particle.plist": Emitter(
        SNOWFLAKE, 60, life=(5, 1.5), size=3, end_size=(30, 10), duration=ENDLESS, area=(380, 680), angle=(262, 16),
        speed=(52, 22), gravity=(2, -4), tilt=60, spin=200, opacity=(1.6, 0)),
}
