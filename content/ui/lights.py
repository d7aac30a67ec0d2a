"""Glows, rays and shines."""

from kit import shapes, svg
from kit.assets import picture
from kit.palette import GOLD, SUNLIGHT
from ui.buttons import PLAY_AGAIN

SHINE_FRAMES = 9


def radiance(radius, core=0.9):
    """Rays round a warm core."""
    return svg.join(svg.circle(0, 0, radius * 0.8, svg.haze("#ffe27a", core)), shapes.sunburst(radius))


def shine(frame):
    """A gleam crossing the play-again button, which the game shows at twice this size."""
    width, height, radius = PLAY_AGAIN
    x = (frame / (SHINE_FRAMES - 1) - 0.5) * width * 1.2
    gleam = svg.linear((0, "#ffffff", 0), (0.5, "#ffffff", 0.7), (1, "#ffffff", 0), end=(1, 0))
    bars = svg.place([svg.box(64, 200, gleam), svg.box(18, 200, gleam, x=-44)], x, turn=22)
    return svg.place(svg.clipped(svg.box(width - 6, height - 14, "#ffffff", radius - 3), bars), scale=0.5)


def assets():
    for frame in range(SHINE_FRAMES):
        yield picture(f"UI/eff_window_{frame + 1:02d}.png", 158, 81, shine(frame))
    yield picture("NewUI/eff_bomb11.png", 600, 600, svg.circle(0, 0, 300, svg.haze(SUNLIGHT)))
    glints = [svg.place(shapes.sparkle(5 + index % 3 * 2), *svg.polar(84 + index % 4 * 13, index * 51))
              for index in range(7)]
    yield picture("NewUI/ico_daily_01.png", 300, 300, svg.group(radiance(150, core=0.5), opacity=0.75), glints)
    yield picture("UI/eff_change_01.png", 128, 128, svg.circle(0, 0, 64, svg.haze(SUNLIGHT)))
    ring = svg.radial((0.55, SUNLIGHT, 0), (0.84, "#ffffff", 0.95), (1, GOLD.base, 0))
    yield picture("UI/eff_change_02.png", 140, 140, svg.circle(0, 0, 70, ring))
