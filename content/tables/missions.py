"""The missions, in the order that their window lists them."""

from collections import namedtuple

from kit.table import table

Reward = namedtuple("Reward", "icon type amount")

# The game's mission counters.
OBJECTS_BUILT, POINTS, GAMES, ROTATIONS, CONTINUES = 1, 2, 3, 4, 5
TWO_LINES, THREE_LINES, FOUR_LINES, FIVE_LINES, SIX_LINES = 6, 7, 8, 9, 10
CELLS_CLEARED, WATERINGS = 11, 12

COIN_REWARD_TYPE = 100
# The missions' own icons, which carry a plate for the reward's number.
COIN_ICON = "NewUI/quest_coin.png"


def skin_icon(number):
    return f"NewUI/icon/quest_block{number:02d}.png"


def coins(amount):
    return Reward(COIN_ICON, COIN_REWARD_TYPE, amount)


def skin(number):
    return Reward(skin_icon(number), number, 1)


# A mission is its counter, the text number of its name (its goal's is the next) and the reward for each count.
# The game counts claims per counter, so no counter may serve two missions. Skins hang only on what ordinary play
# reaches: no video and no rare move stands between a player and a flower.
MISSIONS = [
    (GAMES, 47, {2: coins(10), 5: skin(5), 10: coins(15), 20: coins(20), 40: skin(12), 80: coins(100)}),
    (OBJECTS_BUILT, 49, {2: coins(10), 5: skin(6), 7: coins(20), 9: coins(100)}),
    (POINTS, 51, {1000: coins(10), 3000: coins(10), 7000: skin(7), 12000: coins(20), 20000: skin(11),
                  50000: coins(100)}),
    (CELLS_CLEARED, 53, {500: coins(5), 2000: coins(10), 6000: skin(8), 8000: coins(20), 20000: skin(13),
                         50000: coins(100)}),
    (TWO_LINES, 55, {5: coins(5), 25: coins(10), 60: coins(20), 120: skin(10), 400: coins(100)}),
    (THREE_LINES, 57, {1: coins(5), 10: coins(10), 30: coins(20), 100: coins(60)}),
    (FOUR_LINES, 59, {1: coins(10), 5: coins(25), 20: coins(80)}),
    (FIVE_LINES, 61, {1: coins(30), 3: coins(60), 10: coins(100)}),
    (SIX_LINES, 63, {1: coins(50), 3: coins(100), 5: coins(150)}),
    (ROTATIONS, 65, {3: coins(5), 15: coins(10), 50: coins(20), 150: coins(60)}),
    (CONTINUES, 67, {2: coins(5), 10: coins(15), 30: coins(40)}),
    (WATERINGS, 69, {2: coins(5), 10: coins(15), 30: coins(40)}),
]


def mission_table():
    columns = "QuestIndex RewardIcon Type NeedCount RewardType RewardAmount MainText SubText"
    rows = [
        (slot, reward.icon, counter, count, reward.type, reward.amount, name, name + 1)
        for slot, (counter, name, steps) in enumerate(MISSIONS, start=1)
        for count, reward in steps.items()
    ]
    return table("MapScriptData/QuestData.csv", columns, rows)
