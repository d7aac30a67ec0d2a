"""Every particle system, and the small textures they share."""

from particles import celebrations, garden, puzzle, textures


def assets():
    yield from textures.assets()
    for module in (celebrations, garden, puzzle):
        for path, emitter in module.EMITTERS.items():
            yield emitter.file(path)
