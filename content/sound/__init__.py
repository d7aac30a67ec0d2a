"""The sound effects and the garden's music, all synthesised."""

from kit.assets import Computed
from sound import effects, tune


def assets():
    yield Computed("sound/bg.wav", tune.render)
    for name in effects.EFFECTS:
        yield Computed(f"sound/{name}.wav", effects.render, (name,))
