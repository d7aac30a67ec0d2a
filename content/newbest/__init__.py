"""A new best score: the banner that pops up during play, and the trophy shown when the game ends."""

from newbest import banner, trophy


def assets():
    yield from banner.assets()
    yield from trophy.assets()
