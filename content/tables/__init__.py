"""The tables that set the game's pace: coins for a score, missions and the seasonal event.

They are tuned together. The garden costs 800 coins and a new player has 20. An ordinary game of 600 points pays 17,
and the missions add about 300 over the first 30 games, which is when the garden is finished.
"""

from kit.table import table
from tables import missions

LEVELS = 100
BEYOND_ANY_SCORE = 50_000_000
CHRISTMAS_RULES_TEXT = 150


def reward_levels():
    """The first levels come quickly and pay extra, so that even a short game is worth something."""
    rows = [(level, 20 + 10 * level**2, 3 if level <= 3 else 2 + level // 10) for level in range(1, LEVELS)]
    # A score past the last row would earn nothing at all.
    rows.append((LEVELS, BEYOND_ANY_SCORE, 100))
    return table("RewardData.csv", "Level Score RewardCount", rows)


def events():
    """A cleared line counts 8 towards a goal, so the first gift takes a game or two."""
    columns = "EventName StartMonth StartDay EndMonth EndDay EventText1 EventText2 Goal1 Goal2 Goal3 Goal4 Goal5"
    christmas = (1, 12, 1, 1, 10, CHRISTMAS_RULES_TEXT, CHRISTMAS_RULES_TEXT, 400, 800, 1200, 1600, 2000)
    return table("MapScriptData/EventData.csv", columns, [christmas])


def assets():
    return reward_levels(), missions.mission_table(), events()
