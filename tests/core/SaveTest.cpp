/*
 * Starts games from prepared stored values and checks what they load, repair, migrate and write
 * back. A typical test builds a Game with a save, changes state through the game manager, runs a
 * frame, restarts and looks at the manager or the save again. A value that still holds after the
 * restart must have come from the save. Several saves are damaged on purpose, with negative
 * counts, odd digits or numbers at the limit of int.
 */
#include <gmock/gmock.h>

#include <climits>

#include "rig/Game.h"

namespace rig {
namespace {

using testing::ElementsAre;

// A draw is random, so 200 are taken to make it very likely that each skin in the pool turns up.
std::set<int> dealtSkins() {
    std::set<int> skins;
    for (int draw = 0; draw < 200; ++draw) skins.insert(gameManager().GetBlockInfo_RandomIndex());
    return skins;
}

TEST(Save, AFirstStartStoresTwentyCoinsAndTheDefaultRecords) {
    Game game;
    EXPECT_EQ(game.savedInt("UserCoins1"), 20);
    // Digit i belongs to skin i + 1, and 2 marks a skin in use: 2022 puts skins 1, 3 and 4 in the
    // pool.
    EXPECT_EQ(game.savedString("UserSaveBlockData1"), "2022" + std::string(26, '0'));
    EXPECT_EQ(game.savedString("UserSaveObjectLockData"), std::string(128, '0'));
    EXPECT_THAT(dealtSkins(), ElementsAre(1, 3, 4));
}

TEST(Save, AnOldSaveIsMigratedOnce) {
    Game game({.save = {{"AppFirstOpen", 1}, {"UserBestScore", 150}, {"UserCoins1", 5}}});
    // A best score with no finished game on record marks the old save. Its 5 coins become 20 and
    // three games are credited.
    EXPECT_EQ(game.savedInt("UserCoins1"), 20);
    EXPECT_EQ(game.savedInt("GamePlayCount_All"), 3);
    EXPECT_EQ(game.savedInt("OldUser"), 20200309);

    // If the migration ran again at the restart, these 5 coins would turn back into 20.
    gameManager().saveUserCoin(5);
    game.step();
    game.restart();
    EXPECT_EQ(game.coins(), 5);
    gameManager().reportGardenTutorialStep(2);
    EXPECT_THAT(game.analytics("Tutorial_Check"), ElementsAre("Tuto_5_2"));
}

TEST(Save, AFirstGameKilledOnItsWayOutIsNoOldSave) {
    // Its end still to count shows that this game made the save, with its best and no game counted yet.
    Game game({.save = {{"AppFirstOpen", 1}, {"UserBestScore", 150}, {"UserCoins1", 5}, {"EndedGameToCount", 2}}});
    // The pending end counts as one game and the 5 coins stay, so the migration has to take it
    // into account when it judges the save.
    EXPECT_EQ(game.savedInt("GamePlayCount_All"), 1);
    EXPECT_EQ(game.savedInt("OldUser"), 0);
    EXPECT_EQ(game.savedInt("UserCoins1"), 5);
}

TEST(Save, StateSurvivesARestart) {
    auto game = Game::playing({.save = {{"UserCoins1", 7}, {"UserBestScore", 50}, {"UserItemType2", 0}}});
    GameManager& before = gameManager();
    const int games = before.getGamePlayCount_All();
    before.addCoins(30);
    // 60 beats the stored 50 and becomes the best. The lower 55 saved after it must not pull it
    // down.
    before.AddScore(60);
    before.saveScore(55);
    before.addItems(GIFT_ITEM_SAW_HORIZONTAL, 2);
    before.countFinishedGame();
    before.switchMusic(true);
    before.SaveBlockData_At_BlockIndex(6, BLOCK_SKIN_IN_USE);
    before.SaveObjectLock_At_ObjectIndex(127, SKIN_CODE_ADS);
    game.step();
    game.restart();

    const GameManager& after = gameManager();
    EXPECT_EQ(after.getUserCoins(), 37);
    EXPECT_EQ(after.getUserBestScore(), 60);
    EXPECT_EQ(after.getUserItem_2_Count(), 2);
    EXPECT_EQ(after.getGamePlayCount_All(), games + 1);
    EXPECT_TRUE(after.getIsBackGroundMusicOff());
    EXPECT_TRUE(dealtSkins().contains(7));
    EXPECT_EQ(after.GetObjectLockInfo_Used(127), SKIN_CODE_ADS);
}

TEST(Save, ABestScoreFromALessonIsNotKept) {
    Game game;
    gameManager().AddScore(10);
    EXPECT_EQ(gameManager().getUserBestScore(), 10);
    game.step();
    game.restart();
    EXPECT_EQ(gameManager().getUserBestScore(), 0);
}

TEST(Save, DamagedNumbersLoadAsZeroAndSumsStopAtTheLargestInt) {
    Game game({.save = veteran({{"UserCoins1", -5},
                                {"UserItemType1", -1},
                                {"UserItemType3", INT_MAX},
                                {"EventGetRewardCount", -2},
                                {"UserBestScore", -9}})});
    GameManager& manager = gameManager();
    EXPECT_EQ(manager.getUserCoins(), 0);
    EXPECT_EQ(manager.getUserItem_1_Count(), 0);
    EXPECT_EQ(manager.getUserEventGetRewardCount(), 0);
    EXPECT_EQ(manager.getUserBestScore(), 0);
    manager.addItems(BUY_ITEM_BLOCK_RESET, 1);
    manager.addCoins(INT_MAX);
    // Adding 1 to INT_MAX would overflow a signed int, which is undefined behaviour, so the sum
    // has to stop there.
    manager.addCoins(1);
    EXPECT_EQ(manager.getUserItem_3_Count(), INT_MAX);
    EXPECT_EQ(manager.getUserCoins(), INT_MAX);
}

TEST(Save, AGameEndStillToCountIsCountedOnceAtTheStart) {
    // The veteran has finished 10 games. Only a game whose record was cleared can have an end still to count.
    const struct {
        StoredValues save;
        int finished;
        int played;
    } cases[] = {
        {{{"EndedGameToCount", 1}}, 11, 1},
        {{{"EndedGameToCount", 2}}, 11, 0},
        {{{"EndedGameToCount", 1}, {"QuestCount1_Type_3", -5}}, 11, 1},
        {{{"EndedGameToCount", 1}, {"QuestCount1_Type_3", INT_MAX}}, 11, INT_MAX},
        {{{"EndedGameToCount", -1}}, 10, 0},
        {{{"EndedGameToCount", 3}}, 10, 0},
        {{{"EndedGameToCount", INT_MAX}}, 10, 0},
        {{{"EndedGameToCount", 1}, {"UserCurrentMapLocalSave", savedGame({"#"}, {kSingle}, 10).begin()->second}},
         10,
         0},
    };
    // A pending value of 1 raises both the finished games and QuestCount1_Type_3, while 2 raises
    // the finished games alone. The other values tried are cleared without counting. A negative
    // QuestCount1_Type_3 counts from 0, and one at INT_MAX stays there.
    for (const auto& [save, finished, played] : cases) {
        SCOPED_TRACE(testing::PrintToString(save));
        Game game({.save = veteran(save)});
        EXPECT_EQ(game.savedInt("GamePlayCount_All"), finished);
        EXPECT_EQ(std::max(0, game.savedInt("QuestCount1_Type_3")), played);
        EXPECT_EQ(game.savedInt("EndedGameToCount"), 0);
        game.restart();
        EXPECT_EQ(game.savedInt("GamePlayCount_All"), finished) << "counted once";
    }
}

TEST(Save, DamagedDigitsReadAsZeroAndSkinsWithoutArtAreNeverDealt) {
    // x, 9 and the byte ff read as 0, and the 54 characters of block data are cut to 30.
    Game game({.save = veteran({{"UserSaveMapData", "22x2"},
                                {"UserSaveBlockData1",
                                 "x9\xff"
                                 "02" +
                                     std::string(9, '1') + std::string(40, '2')},
                                {"UserSaveObjectLockData", "2-"}})});
    EXPECT_EQ(gameManager().getUserData_Current_MapClearIndex(), 2);
    EXPECT_EQ(gameManager().getUserData_MapClearIndex(2), 0);
    EXPECT_EQ(gameManager().GetObjectLockInfo_Used(1), 0);
    EXPECT_EQ(game.savedString("UserSaveBlockData1"), "00002" + std::string(9, '1') + std::string(16, '2'));
    // Skins 15 to 30 are marked in use as well, but of those marked only 5 has art.
    EXPECT_THAT(dealtSkins(), ElementsAre(5));
    gameManager().SaveBlockData_At_BlockIndex(4, BLOCK_SKIN_OWNED);
    // With skin 5 merely owned, no skin in use is left to deal, and skin 1 comes out although its
    // digit is 0.
    EXPECT_THAT(dealtSkins(), ElementsAre(1));
}

TEST(Save, GardenProgressGrowsOnlyAtItsEnd) {
    Game game({.save = veteran({{"UserSaveMapData", "22"}})});
    // The writes build on each other: index 3 would leave a gap after 22 and is refused, index 2
    // appends a digit, and the last write replaces that digit.
    const std::tuple<int, int, const char*> writes[] = {{3, 1, "22"}, {-1, 1, "22"}, {2, 1, "221"}, {2, 2, "222"}};
    for (const auto& [index, state, expected] : writes) {
        gameManager().SaveUserData_for_MapIndex(index, state);
        game.step();
        EXPECT_EQ(game.savedString("UserSaveMapData"), expected);
    }
}

TEST(Save, AFinishedGardenIsReportedOnce) {
    Game game({.save = veteran({{"UserSaveMapData", "222222222"}})});
    EXPECT_THAT(game.analytics("Object_All_Open"), ElementsAre("1"));
    game.host.calls.clear();
    // Only something stored by the first run can keep the second start from reporting again.
    game.restart();
    EXPECT_THAT(game.analytics("Object_All_Open"), ElementsAre());
}

TEST(Save, TheDaysGiftCountStartsOverAtMidnight) {
    const StoredValues save = veteran({{"PresentGiveCount", 4}, {"LastLoginTime", localDate(2025, 6, 15, 0, 0, 0)}});
    // The last date is the same day and month one year later, which must count as another day.
    const std::pair<std::int64_t, int> cases[] = {
        {localDate(2025, 6, 15, 23, 59, 0), 4}, {localDate(2025, 6, 16, 0, 0, 0), 0}, {localDate(2026, 6, 15), 0}};
    for (const auto& [date, gifts] : cases) {
        EXPECT_EQ(Game({.save = save, .date = date}).savedInt("PresentGiveCount"), gifts);
    }
}

TEST(Save, EventProgressIsWipedOnceItsEventIsOver) {
    const StoredValues save =
        veteran({{"EventChristmasCount", 90}, {"EventGetRewardCount", 2}, {"EventClearIndex", 1}});
    // 10 January still belongs to the event and 11 January does not. The wipe has to show both in
    // memory and in the save.
    for (const auto& [day, score, rewards] : {std::tuple{10, 90, 2}, {11, 0, 0}}) {
        Game game({.save = save, .date = localDate(2026, 1, day)});
        EXPECT_EQ(gameManager().getUserEventScore(), score);
        EXPECT_EQ(game.savedInt("EventChristmasCount"), score);
        EXPECT_EQ(game.savedInt("EventGetRewardCount"), rewards);
    }
}

}  // namespace
}  // namespace rig
