/*
 * Checks which reward a finished video pays when several things could claim it. The tests bring
 * the game into a waiting state and report a watched video, which carries no word of what it was
 * for; they then read the committed save, the board and the analytics. Three tests open a rival
 * item panel over another pending reward, the next ones let a panel pay alone, and the last has
 * neither and gets the continue.
 */
#include <gmock/gmock.h>

#include "board/PlayTetris.h"
#include "core/HostCallbacks.h"
#include "rewards/Play.h"

namespace rig {
namespace {

using testing::ElementsAre;

// Reads the committed counts, so an item that was granted in memory but not yet saved counts as
// absent.
std::array<int, 3> savedItems(const Game& game) {
    return {game.savedInt("UserItemType1"), game.savedInt("UserItemType2"), game.savedInt("UserItemType3")};
}

/// Opens a panel whose own reward must not be paid, as something else comes first.
void openRivalPanel() {
    uiManager().UIShow_UIPupup(true, POPUP_BUY_SAW_VERTICAL);
    // A failed ASSERT_EQ leaves only this helper; the test that called it goes on.
    ASSERT_EQ(uiManager().getPopupUI_Type_Index(), BUY_ITEM_SAW_VERTICAL);
}

TEST(RewardVideo, TheWateringCanComesBeforeAnOpenPanel) {
    auto game = nearlyStuck();
    askForWateringCan(game);
    EXPECT_THAT(game.host.callsTo("ShowADs"), ElementsAre(RecordingHost::Arguments{7}));
    openRivalPanel();
    game.finishVideo();
    EXPECT_EQ(gameManager().board()->getItemUseMode(), ITEM_USE_WATERCAN);
    // The open panel would have paid {1, 0, 0}, so three zeros show that it was passed over.
    EXPECT_THAT(savedItems(game), ElementsAre(0, 0, 0));
    EXPECT_THAT(game.analytics("Reward_Video"), ElementsAre("Show_ItemUse"));
}

TEST(RewardVideo, TheFullGaugeComesBeforeAnOpenPanel) {
    auto game = Game::resumed({}, {kUprightThree});
    gameManager().board()->setItemUseMode(ITEM_USE_CHANGE_AD);
    openRivalPanel();
    game.finishVideo();
    EXPECT_EQ(gameManager().board()->getGageChargeCount(), 10);
    EXPECT_TRUE(gameManager().board()->getIsChangeMode());
    EXPECT_THAT(savedItems(game), ElementsAre(0, 0, 0));
    EXPECT_THAT(game.analytics("Reward_Video"), ElementsAre("Show_ChangeItemUse"));
}

TEST(RewardVideo, AnObjectsSecondSkinComesBeforeAnOpenPanel) {
    auto game = Game::inGarden({.save = {{"UserSaveMapData", "22"}}});
    uiManager().UIShow_Garden_ObjectInfo(0, 2);
    openRivalPanel();
    game.finishVideo();
    EXPECT_THAT(game.savedString("UserSaveObjectLockData"), testing::StartsWith("020"));
    EXPECT_THAT(savedItems(game), ElementsAre(0, 0, 0));
    EXPECT_THAT(game.analytics("Reward_Video"), ElementsAre("Show_BuyObject"));
}

TEST(RewardVideo, AnItemPanelPaysItsOwnItemOnceAndCloses) {
    const struct {
        PopupType panel;
        std::array<int, 3> items;
        int gauge;
        const char* analytics;
    } cases[] = {
        {POPUP_BUY_SAW_VERTICAL, {1, 0, 0}, 0, "Show_Buy_Item_1"},
        {POPUP_BUY_SAW_HORIZONTAL, {0, 1, 0}, 0, "Show_Buy_Item_2"},
        {POPUP_BUY_BLOCK_RESET, {0, 0, 1}, 0, "Show_Buy_Item_3"},
        {POPUP_GIFT_SAW_VERTICAL, {1, 0, 0}, 0, "Show_Balloon_Buy_Item_1"},
        {POPUP_GIFT_SAW_HORIZONTAL, {0, 1, 0}, 0, "Show_Balloon_Buy_Item_2"},
        {POPUP_GIFT_BLOCK_RESET, {0, 0, 1}, 0, "Show_Balloon_Buy_Item_3"},
        {POPUP_GIFT_FULL_GAUGE, {0, 0, 0}, 10, "Show_Balloon_Buy_Item_4"},
    };
    for (const auto& [panel, items, gauge, analytics] : cases) {
        SCOPED_TRACE(analytics);
        // The game of one case ends with its pass through the loop, before the next is made, as
        // only one can exist at a time.
        auto game = Game::playing();
        uiManager().UIShow_UIPupup(true, panel);
        game.finishVideo();
        EXPECT_EQ(savedItems(game), items);
        EXPECT_FALSE(uiManager().IsShow_PupUpUI());
        // Three more seconds, or 180 frames, give a second payment time to show.
        game.wait(3);
        EXPECT_EQ(savedItems(game), items);
        EXPECT_EQ(gameManager().board()->getGageChargeCount(), gauge);
        EXPECT_THAT(game.analytics("Reward_Video"), ElementsAre(analytics));
    }
}

TEST(RewardVideo, TheGardensBalloonPaysFiftyCoinsButOnlyForAWatchedVideo) {
    auto game = Game::inGarden({.save = {{"UserCoins1", 3}}});
    uiManager().UIShow_UIPupup(true, POPUP_COINS_FOR_VIDEO);
    // None of these results is a watched video, so the panel must stay open for the real one to
    // pay from.
    for (const int result : {0, 2, 4}) callbacks::RewardTypeCall(result);
    game.step();
    EXPECT_TRUE(uiManager().IsShow_PupUpUI());

    game.finishVideo();
    EXPECT_FALSE(uiManager().IsShow_PupUpUI());
    game.wait(6);
    EXPECT_EQ(game.savedInt("UserCoins1"), 53);
    EXPECT_THAT(game.analytics("Reward_Video"), ElementsAre("Show_Garden_balloon"));
}

TEST(RewardVideo, AKillWhileTheGardensGiftBoxOpensPaysItOnce) {
    // The kill falls anywhere from the frame after the reward to 7 s later. The result must be 3 +
    // 50 = 53 each time: 3 would be a lost gift, 103 one paid twice.
    for (const float wait : {0.0f, 0.05f, 1.0f, 2.0f, 3.0f, 4.0f, 4.5f, 5.0f, 7.0f}) {
        SCOPED_TRACE(wait);
        auto game = Game::inGarden({.save = {{"UserCoins1", 3}}});
        uiManager().UIShow_UIPupup(true, POPUP_COINS_FOR_VIDEO);
        game.finishVideo();
        game.wait(wait);
        restartInGarden(game);
        EXPECT_EQ(game.coins(), 53);
        // The coins in play were right at once; after 6 s a gift box that went on after the
        // restart would have paid again.
        game.wait(6);
        EXPECT_EQ(game.savedInt("UserCoins1"), 53);
    }
}

TEST(RewardVideo, WithNothingElseWaitingItIsTheContinue) {
    auto game = Game::playing(nearlyLost(130));
    loseAndContinue(game);
    EXPECT_TRUE(game.boardIsEmpty());
    EXPECT_EQ(gameManager().getRetryCount(), 1);
    EXPECT_THAT(game.analytics("Reward_Video"), ElementsAre("Show_Retry"));
}

}  // namespace
}  // namespace rig
