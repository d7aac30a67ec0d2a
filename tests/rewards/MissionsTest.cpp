/*
 * Checks the missions from both ends: which actions raise the saved counters, and how the panel
 * turns counters into claims. The counter tests play or water a board and read the count from the
 * save. The claim tests mostly replace the mission table with a few rows, so that needs,
 * percentages and rewards are known. A tap that pays closes the panel, so tests reopen it before
 * the next claim, and a panel still open means that nothing was paid.
 */
#include <gmock/gmock.h>

#include <climits>

#include "board/PlayTetris.h"
#include "rewards/Play.h"
#include "ui/UIQuestItem.h"

namespace rig {
namespace {

constexpr const char* kClaimMarker = "NewUI/exclamation_mark.png";

int counter(const Game& game, int type) {
    return game.savedInt(counterKey(type));
}

/// The garden with a mission table of these rows: slot, type, need, reward type, amount.
Game withMissions(const std::vector<std::string>& rows, StoredValues save) {
    // The rows give only the first five columns; icon and texts are the same for all and are
    // appended here.
    std::string table = "QuestIndex,Type,NeedCount,RewardType,RewardAmount,RewardIcon,MainText,SubText\n";
    for (const std::string& row : rows) table += row + ",NewUI/goods_big.png,47,48\n";
    return Game::inGarden({.save = std::move(save), .files = {{"MapScriptData/QuestData.csv", table}}});
}

// Counts rows from 0 in list order, whereas the table numbers its slots from 1.
Vec2 rowPoint(const Game& game, int slot) {
    return game.all<UIQuestItem>().at(slot)->getWorldPosition();
}

TEST(MissionCounters, AMoveCountsItsLinesAndTheirCells) {
    for (int lines = 1; lines <= 6; ++lines) {
        // The three bottom rows, then the three left columns, lack only the corner that the big square fills.
        BoardPicture board(8, "........");
        for (int line = 0; line < lines; ++line) {
            // Row 7 of the picture is the bottom. With 4 lines, rows 7, 6 and 5 are filled from
            // column 3 on, and column 0 is filled in rows 4 to 0.
            for (int along = 3; along < 8; ++along)
                (line < 3 ? board[7 - line][along] : board[7 - along][line - 3]) = '#';
        }
        auto game = Game::resumed(board, {kBigSquare, kSingle});
        game.drag(0, {0, 0});
        game.wait(1);
        // Cells where lines cross count once for each line: six lines give 48, although only 39
        // different cells are cleared.
        EXPECT_EQ(counter(game, QUEST_TYPE_CELLS_CLEARED), 8 * lines);
        // There is one counter for each size from 2 to 6 lines, and only the exact size counts:
        // four lines at once do not also count as two or three. A single line raises none of them.
        for (int atOnce = 2; atOnce <= 6; ++atOnce) {
            EXPECT_EQ(counter(game, QUEST_TYPE_MULTI_LINE + atOnce - 2), atOnce == lines) << lines << " lines";
        }
    }
}

TEST(MissionCounters, AContinueCounts) {
    auto game = Game::playing(nearlyLost(130));
    loseAndContinue(game);
    EXPECT_EQ(counter(game, QUEST_TYPE_CONTINUE), 1);
}

TEST(MissionCounters, AFinishedGameCountsItselfAndItsPoints) {
    auto game = Game::playing(nearlyLost(130));
    finishGame(game);
    EXPECT_EQ(counter(game, QUEST_TYPE_TOTAL_POINTS), 130);
    EXPECT_EQ(counter(game, QUEST_TYPE_GAMES_PLAYED), 1);
}

TEST(MissionCounters, SwitchingRotationOnCounts) {
    auto game = Game::resumed({"#.......", "#######."}, {kSingle, kUprightThree});
    // With the charge at 9, one cleared line is enough to make the rotation button usable.
    gameManager().board()->setGageChargeCount(9);
    game.drag(0, {7, 0});
    game.wait(5);
    game.tapImage("UI/btn_change_01.png");
    EXPECT_EQ(counter(game, QUEST_TYPE_ROTATE_ITEM), 1);
}

TEST(MissionCounters, WateringCountsAndStopsAtTheLargestInt) {
    // A negative count from a damaged save is taken as 0, so one use makes it 1. At the largest
    // int the counter stays put instead of overflowing.
    for (const auto& [before, after] : {std::pair{-3, 1}, {INT_MAX, INT_MAX}}) {
        auto game = nearlyStuck({{counterKey(QUEST_TYPE_WATER_CAN), before}});
        askForWateringCan(game);
        game.finishVideo();
        game.wait(1);
        game.swipe(game.findShown(kWateringCan)->getWorldPosition(), game.tilePoint({4, 2}) - Vec2{0, 200});
        // Tells a swipe that missed the board apart from a use that was not counted.
        EXPECT_EQ(gameManager().board()->getItemUseMode(), ITEM_USE_NONE) << "the can was not used";
        // The use counts once the watered board is kept, when it blooms.
        game.wait(2);
        EXPECT_EQ(counter(game, QUEST_TYPE_WATER_CAN), after);
    }
}

TEST(MissionCounters, BuildingInTheGardenCountsWhateverTheSaveSays) {
    // The row needs 1 and the save claims 7, yet nothing can be claimed: this mission goes by what
    // stands in the garden, not by its stored counter.
    auto game = withMissions({"1,1,1,100,5"}, {{"UserSaveMapData", "1"}, {"UserCoins1", 500}, {counterKey(1), 7}});
    EXPECT_FALSE(game.shows(kClaimMarker));
    buildNextObject(game);
    EXPECT_TRUE(game.shows(kClaimMarker));
}

// The steps are listed out of order on purpose and are taken by need: 10, 20, 30. One is already
// claimed, so 20 is next and the count of 25 reaches it. Claiming does not use up the count, which
// leaves 25 of 30, or 83 percent, for the last step.
TEST(Missions, AClaimPaysOnceAndOffersTheNextStepAlsoAfterARestart) {
    auto game = withMissions({"1,6,30,100,300", "1,6,10,100,100", "1,6,20,100,200"},
                             {{counterKey(6), 25}, {"QuestClearCount1_Type_6", 1}, {"UserCoins1", 0}});
    EXPECT_TRUE(game.shows(kClaimMarker));
    openMissions(game);
    EXPECT_TRUE(game.showsText("Play 20 games"));
    game.tapText("Get!");
    EXPECT_FALSE(uiManager().IsShow_QuestUI());
    EXPECT_FALSE(game.shows(kClaimMarker));
    EXPECT_EQ(game.savedInt("UserCoins1"), 200);
    EXPECT_EQ(game.savedInt("QuestClearCount1_Type_6"), 2);

    const auto expectTheNextStep = [&] {
        openMissions(game);
        EXPECT_TRUE(game.showsText("Play 30 games"));
        // A tap on a step not yet reached must pay nothing, so the coins stay at 200.
        game.tapText("83%");
        EXPECT_EQ(game.coins(), 200);
    };
    expectTheNextStep();
    restartInGarden(game);
    expectTheNextStep();
}

TEST(Missions, AnOwnedSkinPaysFiftyCoinsAndTheLastStepCompletesTheMission) {
    // The reward is skin 1, which the player already owns, so coins are paid in its place.
    auto game = withMissions({"1,3,5,3,1"}, {{counterKey(3), 5}, {"UserCoins1", 0}});
    openMissions(game);
    game.tapText("Get!");
    openMissions(game);
    // A completed row pays no more and leaves the panel open, which the close button below relies
    // on.
    game.tapText("Completed");
    EXPECT_EQ(game.coins(), 50);
    EXPECT_FALSE(game.shows(kClaimMarker));

    game.tapImage("UI/btn_close_small0001.png");
    game.wait(0.4f);
    EXPECT_FALSE(uiManager().IsShow_QuestUI());
}

TEST(Missions, RowsWithoutACounterAreNeverClaimable) {
    auto game = withMissions({"1,30,1,100,9", "2,-1,1,100,9", "4,4,1,100,9"}, {{counterKey(3), 5}, {"UserCoins1", 0}});
    EXPECT_FALSE(game.shows(kClaimMarker));
    openMissions(game);
    EXPECT_FALSE(game.showsText("Get!"));
    // Slot 3 has no entry in the table, but its row is tapped like the others.
    for (int slot = 0; slot < 4; ++slot) game.tap(rowPoint(game, slot));
    EXPECT_EQ(game.coins(), 0);
    EXPECT_TRUE(uiManager().IsShow_QuestUI());
}

TEST(Missions, AStepThatNeedsNothingIsReachedAtOnceAndLetsTheNextOneFollow) {
    auto game = withMissions({"1,3,0,100,7", "1,3,5,100,20", "2,2,-4,100,11"}, {{counterKey(3), 2}, {"UserCoins1", 0}});
    EXPECT_TRUE(game.shows(kClaimMarker));
    openMissions(game);
    // A need of 0 or less counts as reached, so no percentage is worked out from it.
    EXPECT_FALSE(game.showsText("0%"));
    game.tap(rowPoint(game, 0));
    EXPECT_EQ(game.coins(), 7);

    openMissions(game);
    // Claiming the free step brings up the next one of the same slot: 2 of 5 is 40 percent. The
    // second row then adds its 11 coins to the 7, making 18.
    EXPECT_TRUE(game.showsText("40%"));
    game.tap(rowPoint(game, 1));
    EXPECT_EQ(game.coins(), 18);
    EXPECT_FALSE(game.shows(kClaimMarker));
}

TEST(Missions, DraggingAClaimableRowScrollsAndClaimsNothing) {
    auto game = Game::inGarden({.save = {{counterKey(QUEST_TYPE_MULTI_LINE), 9999}, {"UserCoins1", 0}}});
    openMissions(game);
    const Vec2 row = rowPoint(game, 4);
    game.swipe(row, row + Vec2{0, 300});
    EXPECT_GT(rowPoint(game, 4).y, row.y + 200);
    EXPECT_EQ(game.coins(), 0);
    // The same row does pay when tapped, which proves that it was claimable during the drag.
    game.tap(rowPoint(game, 4));
    EXPECT_GT(game.coins(), 0);
}

}  // namespace
}  // namespace rig
