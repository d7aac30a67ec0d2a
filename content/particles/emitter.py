"""A particle system in plain words, and its translation into the keys that the engine reads."""

import posixpath
from dataclasses import dataclass

from kit.assets import property_list
from kit.palette import channels

ENDLESS = -1
# A burst lets all its particles go within this many seconds.
BURST = 0.08
ALL_ROUND = (90, 180)
# The engine caps opacity at 1, so starting above it keeps a particle solid until it fades at the end of its life.
LINGERING = (3, 0)

Varied = float | tuple[float, float]


def _varied(key, value, variance_key=None):
    middle, variance = value if isinstance(value, tuple) else (value, 0)
    return {key: float(middle), variance_key or key + "Variance": float(variance)}


def _colour(key, values):
    return {key + channel: round(float(value), 3) for channel, value in zip(("Red", "Green", "Blue", "Alpha"), values)}


@dataclass(frozen=True)
class Emitter:
    """A `Varied` value is a number or (middle, variance). y is up; angles run counter-clockwise from the right."""

    texture: str
    count: int
    life: Varied
    size: Varied
    end_size: Varied = -1
    duration: float = BURST
    area: tuple[float, float] = (0, 0)
    angle: Varied = ALL_ROUND
    speed: Varied = 0
    gravity: tuple[float, float] = (0, 0)
    outward: Varied = 0
    swirl: Varied = 0
    # With a `radius` (first, last) the particles circle the emitter at `orbit` degrees a second instead of flying.
    radius: tuple[Varied, Varied] | None = None
    orbit: Varied = 0
    tilt: float = 0
    spin: float = 0
    colour: str = "#ffffff"
    end_colour: str | None = None
    colour_variance: float = 0
    opacity: tuple[float, float] = LINGERING
    glowing: bool = False

    def file(self, path):
        values = {
            "textureFileName": posixpath.relpath(self.texture, posixpath.dirname(path)),
            "maxParticles": self.count,
            "duration": float(self.duration),
            "blendFuncDestination": 1 if self.glowing else 771,
            "sourcePositionVariancex": float(self.area[0]),
            "sourcePositionVariancey": float(self.area[1]),
            **_varied("particleLifespan", self.life),
            **_varied("angle", self.angle),
            **_varied("startParticleSize", self.size),
            **_varied("finishParticleSize", self.end_size),
            **_varied("rotationStart", (0, self.tilt)),
            **_varied("rotationEnd", (0, self.spin)),
            **_colour("startColor", (*channels(self.colour), self.opacity[0])),
            **_colour("finishColor", (*channels(self.end_colour or self.colour), self.opacity[1])),
            **_colour("startColorVariance", (self.colour_variance,) * 3),
            **(self._circling() if self.radius else self._flying()),
        }
        life = values["particleLifespan"]
        if 0 < self.duration < life:
            values["emissionRate"] = self.count / self.duration
        return property_list(path, values)

    def _flying(self):
        return {"emitterType": 0, "gravityx": float(self.gravity[0]), "gravityy": float(self.gravity[1]),
                **_varied("speed", self.speed), **_varied("radialAcceleration", self.outward, "radialAccelVariance"),
                **_varied("tangentialAcceleration", self.swirl, "tangentialAccelVariance")}

    def _circling(self):
        return {"emitterType": 1, **_varied("maxRadius", self.radius[0]), **_varied("minRadius", self.radius[1]),
                **_varied("rotatePerSecond", self.orbit)}
