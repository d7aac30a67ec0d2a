"""Particles on the board. Dozens of the small ones play at once, so each has only a few particles."""

from dataclasses import replace

from particles.emitter import ENDLESS, Emitter
from particles.textures import DROP, GLINT, GOLD_GLINT, MOTE, PETAL, STAR

_PETALS = Emitter(PETAL, 8, life=(1.0, 0.25), size=(34, 7), end_size=(20, 4), area=(14, 14), tilt=180, spin=420)

# How a spent flower sheds its petals; the skin decides which.
_SHEDDINGS = (
    replace(_PETALS, angle=(90, 50), speed=(250, 70), gravity=(0, -620)),  # tossed up
    replace(_PETALS, speed=(130, 50), gravity=(0, -190), life=(1.2, 0.25)),  # tumbling apart
    replace(_PETALS, speed=(80, 40), gravity=(240, -70), life=(1.3, 0.3)),  # blown to the right
    replace(_PETALS, speed=(250, 40), outward=-210, gravity=(0, -90), count=10),  # bursting like a sun
    replace(_PETALS, radius=(12, (120, 25)), orbit=(170, 40)),  # a pinwheel
    replace(_PETALS, speed=(80, 40), gravity=(-240, -70), life=(1.3, 0.3)),  # blown to the left
    replace(_PETALS, speed=(90, 30), gravity=(0, 170), swirl=(0, 120), count=10),  # lifted by warm air
    replace(_PETALS, speed=(110, 30), swirl=(-260, 60), gravity=(0, -120)),  # caught in an eddy
)

EMITTERS = {
    **{f"particle/FlowerBloom{number}.plist": shedding for number, shedding in enumerate(_SHEDDINGS, 1)},
    "particle/Twinkle.plist": Emitter(
        GLINT, 5, life=(0.6, 0.2), size=(24, 9), end_size=2, duration=0.3, area=(22, 22), speed=(34, 18),
        gravity=(0, 20), spin=60, colour="#fffbe0", end_colour="#ffd860"),
    "particle/butterfly_effect.plist": Emitter(
        MOTE, 12, life=(0.6, 0.2), size=(12, 4), end_size=3, duration=ENDLESS, area=(6, 6), speed=(14, 8),
        gravity=(0, -50), colour="#fff0a0", end_colour="#ffb040", glowing=True),
    "particle/full_charge_eff.plist": Emitter(
        GOLD_GLINT, 12, life=(1.0, 0.3), size=(28, 8), end_size=4, duration=ENDLESS, radius=((44, 3), (66, 8)),
        orbit=(40, 20), spin=90),
    "particle/eff_click_item.plist": Emitter(
        STAR, 16, life=(0.6, 0.15), size=(30, 9), end_size=8, speed=(300, 60), outward=-380, tilt=40, spin=260),
    "particle/eff_click_item_rot.plist": Emitter(
        GLINT, 20, life=(0.5, 0.1), size=(34, 10), end_size=6, duration=0.15, radius=((62, 10), (100, 12)), orbit=300,
        colour="#e0faff", end_colour="#70d0ff"),
    "particle/Spray_image.plist": Emitter(
        DROP, 46, life=(0.42, 0.1), size=(19, 6), end_size=9, duration=1.3, area=(108, 100), angle=(100, 45),
        speed=(170, 60), gravity=(0, -950), tilt=20),
    "particle/water_crash.plist": Emitter(
        DROP, 9, life=(0.55, 0.12), size=(12, 4), end_size=5, area=(8, 6), angle=(90, 65), speed=(120, 35),
        gravity=(0, -440), tilt=30),
}
