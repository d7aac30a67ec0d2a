"""The gift box that pays every reward: it rattles, crouches, bursts open and is gone."""

from kit import flowers, shapes, svg
from kit.skeleton import EASE, EASE_IN, EASE_OUT, Skeleton
from ui import lights, props

SCALE = 2.4
# The box squashes and rocks about its foot.
FOOT = 48 * SCALE
CROUCH, BURST, FADE, END = 0.72, 0.98, 1.4, 1.65
CONFETTI = 14


def _drawing(part, height, middle):
    """One part of the present, on a canvas round its `middle`."""
    return svg.Drawing(250, height, svg.shadow(svg.place(part, y=-middle * SCALE, scale=SCALE), 4, 3))


def _throw_confetti(box, opening):
    kinds = [shapes.star(20), flowers.flower("daisy", 20), shapes.sparkle(21), flowers.flower("cherry", 20)]
    for index in range(CONFETTI):
        name = box.part(f"confetti{index}", svg.Drawing(44, 44, kinds[index % len(kinds)]), y=20, opacity=0)
        x, y = svg.polar(170 + index * 53 % 110, -80 + 160 * index / (CONFETTI - 1))
        opening.move(name, (BURST, (0, 0), EASE_OUT), (FADE, (x, -y), EASE_IN), (END, (x * 1.15, -y - 40)))
        opening.rotate(name, (BURST, 0), (END, -x * 1.5))
        opening.fade(name, (0, 0), (BURST, 0), (BURST + 0.05, 1), (FADE + 0.05, 1), (END, 0))


def assets():
    box = Skeleton("json/box/box")
    opening = box.animation("normal")
    box.part("rays", svg.Drawing(300, 300, lights.radiance(150)), y=30, opacity=0)
    _throw_confetti(box, opening)
    box.bone("foot", y=-FOOT)
    box.part("box", _drawing(props.present_box(), 204, 18), "foot", y=FOOT - 18 * SCALE)
    box.part("lid", _drawing(props.present_lid(), 140, -28), "foot", y=FOOT + 28 * SCALE)

    rattle = [(step * CROUCH / 8, (-1) ** step * (3 + step) if 0 < step < 8 else 0, EASE) for step in range(9)]
    opening.rotate("foot", *rattle)
    opening.scale("foot", (CROUCH, 1, EASE), (BURST - 0.06, (1.2, 0.74), EASE_IN), (BURST + 0.04, (0.88, 1.18), EASE),
                  (BURST + 0.2, (1.06, 0.95), EASE), (FADE, 1, EASE_IN), (END, 0.7))
    opening.move("lid", *((time, (0, abs(angle) * 1.2 * (angle > 0)), EASE) for time, angle, _ in rattle),
                 (BURST, (0, 0), EASE_OUT), (FADE, (90, 210), EASE_IN), (END, (140, 190)))
    opening.rotate("lid", (BURST, 0), (END, -70))
    for part in ("box", "lid"):
        opening.fade(part, (0, 1), (FADE, 1), (END, 0))
    opening.scale("rays", (BURST, 0.4, EASE_OUT), (FADE, 2), (END, 2.2)).rotate("rays", (BURST, 0), (END, -40))
    opening.fade("rays", (0, 0), (BURST, 0), (BURST + 0.1, 1), (FADE, 1), (END, 0))
    yield from box.assets()
