/*
 * Checks how block skins are won, switched on and off and shown on pieces, and how a tutorial
 * leads from the first skin won to its use. The helpers work the panels through taps and drags,
 * and the tests then read the outcome mostly from the saved values. The tutorial tests depend on
 * order: the skin is won from a mission, its celebration is dismissed, and then a mask points at
 * the next place to tap while the play button does not respond.
 */
#include <gmock/gmock.h>

#include "board/PlayTetris.h"
#include "rewards/Play.h"
#include "ui/UIBlockItem.h"
#include "ui/UINewBlock.h"
#include "ui/UIQuest.h"
#include "ui/UIQuestItem.h"
#include "ui/Widgets.h"

namespace rig {
namespace {

// Skins count from 1 and the list runs backwards: with 14 skins, skin 14 is row 0 and skin 5 is
// row 9.
Vec2 skinPoint(const Game& game, int skin) {
    return game.all<UIBlockItem>().at(kBlockSkinCount - skin)->getWorldPosition();
}

/// Drags the list until the row is on screen, and taps it.
void tapSkin(Game& game, int skin) {
    const Vec2 middle{skinPoint(game, skin).x, 640};
    // Each drag moves the row, so its position is read anew every time. Six drags at most keep a
    // list that does not scroll from looping forever; the tap then goes to wherever the row is.
    for (int drag = 0; drag < 6 && distance(skinPoint(game, skin), middle) > 380; ++drag) {
        game.swipe(middle, middle + Vec2{0, skinPoint(game, skin).y < middle.y ? 300 : -300});
        game.wait(0.5f);
    }
    game.tap(skinPoint(game, skin));
}

// Taps only while the celebration is up, since otherwise the tap would land on whatever lies in
// the middle of the screen.
void dismissCelebration(Game& game) {
    if (uiManager().getUINewBlock()->isVisible()) game.tap({360, 640});
}

/// Wins skin 5 from the first mission, as a player who has never seen the panel.
void winFirstSkin(Game& game) {
    openMissions(game);
    game.tapText("Get!");
    game.wait(4);
    EXPECT_TRUE(game.shows(flowerIcon(5)));
    dismissCelebration(game);
    game.wait(1);
}

// One step of mission type 3 counts as claimed already, and the stored count of 5 is enough for
// the next one, which pays skin 5.
Game beforeFirstSkin() {
    return Game::inGarden({.save = {{"IsTutorial2", 0}, {counterKey(3), 5}, {"QuestClearCount1_Type_3", 1}}});
}

// A press that works leaves the garden for the puzzle, so call this last when it is expected to
// succeed.
bool playButtonWorks(Game& game) {
    game.tapImage("NewUI/btn_play.png");
    return gameManager().getGameMode() == GAME_MODE_PUZZLE;
}

TEST(BlockSkins, ATapSwitchesAnOpenRowAndNeitherADragNorALockedRowDoes) {
    auto game = Game::inGarden();
    openSkinPanel(game);
    const Vec2 third = skinPoint(game, 3);
    game.swipe(third, third + Vec2{0, 200});
    EXPECT_GT(skinPoint(game, 3).y, third.y + 100);
    for (const int skin : {5, 9, 14}) tapSkin(game, skin);
    // Comparing the whole string catches a change from the drag on skin 3 as well as from the taps
    // on the locked skins.
    EXPECT_EQ(game.savedString("UserSaveBlockData1"), "2022" + std::string(26, '0'));

    // Three taps prove that the row switches both ways, and that switching off does not lock it.
    for (const int expected : {BLOCK_SKIN_IN_USE, BLOCK_SKIN_OWNED, BLOCK_SKIN_IN_USE}) {
        tapSkin(game, 2);
        EXPECT_EQ(savedSkin(game, 2), expected);
    }
    game.tapImage("NewUI/block_change.png");
    game.wait(0.4f);
    EXPECT_FALSE(uiManager().IsShow_SelectBlockUI());
}

TEST(BlockSkins, AllFourteenCanBeWonWithTheShippedTables) {
    StoredValues save{{"UserSaveMapData", "222222221"}, {"UserCoins1", 1000}, {"EventChristmasCount", 100000}};
    // Counters this high put the counted steps within reach at once, so one visit can claim step
    // after step.
    for (int type = QUEST_TYPE_TOTAL_POINTS; type <= QUEST_TYPE_WATER_CAN; ++type) save[counterKey(type)] = 1000000;
    auto game = Game::inGarden({.save = save, .date = localDate(2025, 12, 24)});
    game.wait(3);
    buildNextObject(game);
    dismissCelebration(game);
    openEvent(game);
    claimEventGift(game);
    dismissCelebration(game);

    // The missions that pay skins are among those that show without scrolling.
    openMissions(game);
    for (const auto& row : game.all<UIQuestItem>()) {
        // A row stays claimable while it has reached steps left, so it is tapped until it is
        // completed. Each payment closes the panel, which is why it is opened again before the
        // next tap.
        while (visibleArea().contains(row->getWorldPosition()) && !row->isCompleted()) {
            game.tap(row->getWorldPosition());
            // Stops the test here, because a row that pays nothing would never become completed
            // and the loop would not end.
            ASSERT_FALSE(uiManager().IsShow_QuestUI()) << "the row paid nothing";
            dismissCelebration(game);
            game.tapImage("NewUI/mission.png");
            game.wait(0.55f);
        }
    }
    game.pressBack();
    openSkinPanel(game);
    for (const int skin : {2, 9}) tapSkin(game, skin);
    EXPECT_THAT(game.savedString("UserSaveBlockData1"), testing::StartsWith(std::string(kBlockSkinCount, '2')));
}

TEST(BlockSkins, EachSkinInUseAppearsOnNewPieces) {
    auto game = Game::playing();
    for (int skin = 1; skin <= kBlockSkinCount; ++skin) {
        for (int index = 0; index < kBlockSkinCount; ++index) {
            // Indexes count from 0 and skins from 1: for skin 3, index 2 is in use and the rest
            // are merely owned. With a single skin in use, the new piece has no other to pick, and
            // its image must end in "03.png".
            gameManager().SaveBlockData_At_BlockIndex(index, index == skin - 1 ? BLOCK_SKIN_IN_USE : BLOCK_SKIN_OWNED);
        }
        // The skin is looked for on newly dealt pieces, so each round starts a fresh game and
        // waits for the tray to fill.
        gameManager().Reset_Game();
        game.wait(3);
        const PieceCell& cell = gameManager().board()->traySlot(0).cells.at(0);
        EXPECT_THAT(cell.sprite->getImageName(), testing::EndsWith(formatted("%02d.png", skin)));
    }
}

TEST(BlockSkinTutorial, LeadsFromTheFirstSkinWonToItsUse) {
    auto game = beforeFirstSkin();
    winFirstSkin(game);
    EXPECT_EQ(savedSkin(game, 5), BLOCK_SKIN_OWNED);
    EXPECT_FALSE(playButtonWorks(game));

    // Taps the spot the mask marks instead of a fixed button, so the pointer's position is tested
    // too. A failed assertion leaves only this lambda; the test itself goes on.
    const auto tapWhereTheMaskPoints = [&] {
        ASSERT_TRUE(gameManager().isTutorialMaskUp());
        game.tap(gameManager().getTutorial_Back()->getPosition());
    };
    tapWhereTheMaskPoints();
    game.wait(3.3f);
    EXPECT_TRUE(game.shows("NewUI/effect_4.png"));
    tapWhereTheMaskPoints();
    EXPECT_EQ(savedSkin(game, 5), BLOCK_SKIN_IN_USE);
    EXPECT_EQ(game.savedInt("IsTutorial2"), 1);
    EXPECT_EQ(uiManager().getPopupUI_Type_Index(), PANEL_NEW_BLOCK);
    EXPECT_FALSE(gameManager().isTutorialMaskUp());
}

TEST(BlockSkinTutorial, SkippingItGivesTheGardensButtonsBack) {
    auto game = beforeFirstSkin();
    winFirstSkin(game);
    game.tapText("Skip");
    EXPECT_TRUE(playButtonWorks(game));
}

// The celebration takes a zero-based index, so 4 stands for skin 5. The object is tapped straight
// after the dismissal, without a wait, and the mask must still be up a second later.
TEST(BlockSkinTutorial, AQuickTapOnAnObjectDoesNotCallItsPointerOff) {
    auto game = Game::inGarden({.save = {{"IsTutorial2", 0}, {"UserSaveMapData", "2"}}});
    uiManager().UIShow_UINewBlock(true, 4, {});
    dismissCelebration(game);
    game.tap(gameManager().garden()->convertToWorld(tables().findPage(0)->objects.at(0).TouchRect.centre()));
    game.wait(1);
    EXPECT_TRUE(gameManager().isTutorialMaskUp());
}

TEST(BlockSkinTutorial, ClosingThePanelEarlyLeavesNoPointerBehind) {
    auto game = beforeFirstSkin();
    winFirstSkin(game);
    game.tapImage("NewUI/block_change.png");
    // The same button opens and closes the panel. The wait that follows gives a pointer still on
    // its way time to appear.
    game.tapImage("NewUI/block_change.png");
    game.wait(3);
    EXPECT_FALSE(gameManager().isTutorialMaskUp());
    EXPECT_TRUE(playButtonWorks(game));
}

TEST(NewBlock, TheNextCelebrationDoesNotShowTheLastOnesFlower) {
    auto game = Game::inGarden();
    uiManager().UIShow_UINewBlock(true, 8, {});
    game.wait(4);
    EXPECT_TRUE(game.shows(flowerIcon(9)));
    game.pressBack();
    uiManager().UIShow_UINewBlock(true, 13, {});
    // Checked without a wait, as a flower left over from the previous celebration would show in
    // the very first moment.
    EXPECT_FALSE(game.shows(flowerIcon(9)));
}

}  // namespace
}  // namespace rig
