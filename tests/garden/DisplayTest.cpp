// The garden's display: coins, buttons, the skin panel and the balloon's gift.

#include "garden/TestGarden.h"
#include "ui/UIEvent.h"
#include "ui/UIGardenHud.h"

namespace rig {
namespace {

constexpr const char* kBalloon = "NewUI/balloon_gift.png";
constexpr const char* kEventIcon = "event/Christmas/NewUI/btn_eventicon.png";
constexpr const char* kFirstSkin = "MapObjectImage/icon/tree_1.png";
constexpr const char* kSecondSkin = "MapObjectImage/icon/tree_2.png";
constexpr const char* kVideoMark = "UI/icon_movie_03.png";

// The getter gives false while the panel is open, hence the negation.
bool isSkinPanelOpen() {
    return !uiManager().getIsGardenObjectInfoUI_On();
}

// The object must be built already, or the tap would buy a step instead. A failed ASSERT leaves
// only this helper, and the calling test runs on.
void openSkinPanel(Game& game, int position) {
    tapPlot(game, position);
    game.wait(0.7f);
    ASSERT_TRUE(isSkinPanelOpen());
}

// Takes the first bitmap label among the children of the board picture, which must be showing. The
// text is what the player sees and may lag behind the stored coins.
std::string coinLabel(const Game& game) {
    for (const auto& child : game.findShown("NewUI/board_goods.png")->getChildren()) {
        if (const auto label = std::dynamic_pointer_cast<BitmapLabel>(child)) return label->getText();
    }
    return "";
}

// testGarden puts the last balloon far in the future to keep it away. Without that entry the
// balloon is due at once, and starting with no coins makes its payment easy to read.
Setup withBalloon() {
    auto setup = testGarden("2222", 0);
    setup.save.erase("ADsJewelGetTime");
    return setup;
}

TEST(CoinBoard, ClimbsByOneAFrameFallsAtOnceAndWaitsForFlyingCoins) {
    auto game = Game::inGarden(testGarden("", 40));
    // A fall from 40 to 12 shows after a single frame, while the rise from 12 to 20 has only
    // reached 13 after one.
    gameManager().saveUserCoin(12);
    game.step();
    EXPECT_EQ(coinLabel(game), "12");

    gameManager().saveUserCoin(20);
    game.step();
    EXPECT_EQ(coinLabel(game), "13");

    // The label has to stand at 13 while the coins fly. It gets the remaining seven frames of
    // climbing only after that, so 20 is checked 2.6 seconds in.
    uiManager().Play_Garden_UI_getQuestreward_Coin();
    game.wait(1.9f);
    EXPECT_EQ(coinLabel(game), "13");
    game.wait(0.7f);
    EXPECT_EQ(coinLabel(game), "20");
    EXPECT_FALSE(game.shows("NewUI/goods_big.png"));
}

TEST(GardenButtons, PendingBlockSkinTutorialLetsOnlyItsButtonAnswer) {
    auto game = Game::inGarden(testGarden(""));
    gameManager().setIsTutorial_2_Action(true);
    for (const char* button : {kPlayButton, "NewUI/configuration.png", "NewUI/mission.png"}) game.tapImage(button);
    EXPECT_EQ(gameManager().getGameMode(), GAME_MODE_GARDEN);
    EXPECT_FALSE(uiManager().IsShow_PupUpUI() || uiManager().IsShow_QuestUI());
    game.tapImage("NewUI/block_change.png");
    EXPECT_TRUE(uiManager().IsShow_SelectBlockUI());
}

TEST(GardenButtons, MissionMarkerShowsOnTheFirstVisitAfterTheTutorial) {
    auto setup = testGarden("");
    setup.save["IsTutorial1"] = 0;
    setup.save["IsTutorial1Action"] = 0;
    auto game = Game::inGarden(setup);
    // The points are counted while the tutorial is still open, so the marker has a reason to show
    // and must stay hidden all the same.
    countForMissions(QUEST_TYPE_TOTAL_POINTS, 1000000);
    uiManager().setting_Garden_Infomations();
    EXPECT_FALSE(game.shows("NewUI/exclamation_mark.png"));

    gameManager().setIsTutorial_1(true);
    uiManager().UIShow_HudController(true);
    EXPECT_TRUE(game.shows("NewUI/exclamation_mark.png"));
}

TEST(GardenButtons, EventIconOpensItsWindowAndLeavesWithTheEvent) {
    auto setup = testGarden("");
    setup.date = localDate(2025, 12, 24);
    auto game = Game::inGarden(setup);
    game.tapImage(kEventIcon);
    EXPECT_TRUE(uiManager().getEvent()->isVisible());

    // The clock is set to the end time itself, so the event must already be over at that second
    // and not one later.
    game.clock.seconds = static_cast<double>(tables().getEventEndTime());
    game.step();
    EXPECT_EQ(tables().getEventIndex(), EVENT_NONE);
    EXPECT_FALSE(game.shows(kEventIcon));
}

TEST(SkinPanel, VideoUnlocksTheSecondSkinForGood) {
    auto game = Game::inGarden(testGarden("2222"));
    // One digit per object: 0 while the second skin is locked, 1 with the first skin in use and 2
    // with the second. Object 2 is the first on page 1.
    const auto lockDigit = [&] { return game.savedString("UserSaveObjectLockData").at(2); };
    openSkinPanel(game, 2);
    EXPECT_TRUE(game.shows(kVideoMark));
    // Picking the first skin must not ask for a video or unlock anything; only the second skin
    // does.
    game.tapImage(kFirstSkin);
    game.tapImage(kSecondSkin);
    EXPECT_EQ(uiManager().getPopupUI_Type_Index(), PANEL_ASK_VIDEO);
    EXPECT_EQ(lockDigit(), '0');

    game.wait(1.1f);
    game.tap({650, 900});  // Neither of these may close the skin panel behind the question.
    dragBy(game, -200);
    game.tapImage("UI/btn_small_01.png");
    game.finishVideo();
    game.wait(1);
    EXPECT_EQ(skeletonAt(game, 2)->getSkin(), "ads");
    // Object 0 uses the same skeleton files, so this shows that the skin changes for one object
    // and not for the shared data.
    EXPECT_EQ(skeletonAt(game, 0)->getSkin(), "normal");
    EXPECT_EQ(lockDigit(), '2');
    EXPECT_FALSE(game.shows(kVideoMark));

    game.tapImage(kFirstSkin);
    EXPECT_EQ(skeletonAt(game, 2)->getSkin(), "normal");
    EXPECT_EQ(lockDigit(), '1');
    game.tapImage(kSecondSkin);
    // Page 4 keeps only pages 3 and 4 on the map, so page 1 is torn down and built again. The skin
    // must then come from the stored choice.
    jumpToPage(game, 4);
    jumpToPage(game, 1);
    EXPECT_EQ(skeletonAt(game, 2)->getSkin(), "ads");
}

TEST(SkinPanel, GivesThePlayButtonBackHoweverItIsClosed) {
    auto game = Game::inGarden(testGarden("2222"));
    // The ways are the object itself, a spot beside the plots, a drag of the map, and hiding and
    // showing the buttons. One game serves them all, so each must leave the panel ready to open
    // again.
    const std::function<void()> ways[] = {
        [&] { game.tap(plotPoint(0)); },
        [&] {
            game.tap({650, 900});
        },
        [&] { dragBy(game, -200); },
        [&] {
            uiManager().UIShow_HudController(false);
            uiManager().UIShow_HudController(true);
        },
    };
    for (const auto& close : ways) {
        openSkinPanel(game, 0);
        EXPECT_FALSE(isOnScreen(game.findShown(kPlayButton)));
        close();
        game.wait(1);
        EXPECT_FALSE(isSkinPanelOpen());
        EXPECT_TRUE(isOnScreen(game.findShown(kPlayButton)));
    }
}

TEST(SkinPanel, OffersNoVideoWhileItSlidesOut) {
    auto game = Game::inGarden(testGarden("2222"));
    openSkinPanel(game, 0);
    game.tap({650, 900});
    // No wait comes before this tap, so the panel's pictures are still sliding and can be hit.
    game.tapImage(kSecondSkin);
    EXPECT_FALSE(uiManager().IsShow_PupUpUI());
}

TEST(Balloon, ComesTenMinutesAfterTheLastOne) {
    for (const int secondsAgo : {600, 601}) {
        auto game = Game::playing(testGarden("22"));
        gameManager().leaveForGarden();
        // The condition also sets the scene. In every frame it moves the last balloon to the
        // wanted distance from now and cuts the clock to a whole second, so the next frame cannot
        // tip 600 over to 601 before the garden reads it.
        game.waitUntil([&] {
            gameManager().setADsJewelGetTime(game.clock.epochSeconds() - secondsAgo);
            game.clock.seconds = std::floor(game.clock.seconds);
            return gameManager().garden() != nullptr;
        });
        // Ten minutes exactly is still too soon: 600 gives no balloon, 601 does.
        EXPECT_EQ(game.shows(kBalloon), secondsAgo > 600);
    }
}

TEST(Balloon, PaysItsCoinsEvenWithTheSkinPanelOpen) {
    auto game = Game::inGarden(withBalloon());
    // With the skin panel open, the finished video could be credited to the wrong offer. It has to
    // pay 50 coins and leave the second skin of object 0 locked.
    uiManager().UIShow_Garden_ObjectInfo(0, 1);
    game.tapImage(kBalloon);
    ASSERT_EQ(uiManager().getPopupUI_Type_Index(), PANEL_COINS_FOR_VIDEO);
    EXPECT_FALSE(game.shows(kBalloon));
    // The time is stored when the balloon is tapped, before the video has been watched.
    EXPECT_NEAR(game.savedInt("ADsJewelGetTime"), game.clock.seconds, 2);

    game.finishVideo();
    game.wait(4);
    game.tapImage(kPlayButton);
    EXPECT_EQ(gameManager().getGameMode(), GAME_MODE_GARDEN) << "the gift box holds the buttons";
    game.wait(1);
    EXPECT_EQ(game.savedInt("UserCoins1"), 50);
    EXPECT_EQ(gameManager().GetObjectLockInfo_Used(0), SKIN_CODE_LOCKED);
    game.tapImage(kPlayButton);
    EXPECT_EQ(gameManager().getGameMode(), GAME_MODE_PUZZLE);
}

TEST(Balloon, TouchThatSlipsOffItDoesNothing) {
    auto game = Game::inGarden(withBalloon());
    // The touch begins on the balloon and ends on a built object. It must count for neither of
    // them, nor scroll the map.
    game.swipe(game.findShown(kBalloon)->getWorldPosition(), plotPoint(0));
    game.wait(1);
    EXPECT_EQ(map().getPosition().y, 0);
    EXPECT_FALSE(isSkinPanelOpen());
    EXPECT_TRUE(game.shows(kBalloon));
}

TEST(Balloon, SurvivesATapThroughTheCurtainAndKeepsFollowingTheView) {
    auto game = Game::playing(withBalloon());
    gameManager().leaveForGarden();
    ASSERT_TRUE(game.waitUntil([] { return gameManager().garden() != nullptr; }));
    // No title is skipped here, so the tap lands while the curtain still covers the garden. The
    // stored time stays 0, which shows that the balloon was not taken.
    game.tapImage(kBalloon);
    map().glideTo(-1500, 0, 0.5f);
    game.wait(12);
    EXPECT_TRUE(isOnScreen(game.findShown(kBalloon)));
    EXPECT_EQ(game.savedInt("ADsJewelGetTime"), 0);
}

}  // namespace
}  // namespace rig
