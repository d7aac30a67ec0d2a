// The garden that ships, from a new gardener's first visit to its last object.

#include "garden/TestGarden.h"

namespace rig {
namespace {

using testing::ElementsAre;

constexpr const char* kOkButton = "UI/btn_small_01.png";

// Sets both tutorial flags to unfinished and replaces the coins, so a coin count given to
// testGarden earlier has no effect.
Setup newGardener(Setup setup) {
    setup.save["IsTutorial1"] = 0;
    setup.save["IsTutorial1Action"] = 0;
    setup.save["UserCoins1"] = 20;
    return setup;
}

void goHome(Game& game) {
    gameManager().leaveForGarden();
    game.skipTitle();
}

/// Waits for the spotlight and taps where it points, which must be on the picture.
void followSpotlight(Game& game, const char* image) {
    // A failed ASSERT leaves only this helper, so the calling test goes on to its next step.
    ASSERT_TRUE(game.waitUntil([] { return gameManager().isTutorialMaskUp(); }));
    game.wait(0.6f);
    const auto target = game.findShown(image);
    ASSERT_TRUE(isOnScreen(target)) << image;
    // The tap goes where the spotlight points and not to the picture, so a misplaced spotlight
    // fails here just as it would mislead a player. Both points are compared in world coordinates,
    // with 10 units allowed.
    const Vec2 spot = gameManager().getTutorial_Back()->getWorldPosition();
    EXPECT_LT(distance(spot, target->convertToWorld(target->getContentCentre())), 10) << image;
    game.tap(spot);
    EXPECT_FALSE(gameManager().isTutorialMaskUp());
}

void answerPromptAndPlay(Game& game) {
    ASSERT_TRUE(game.waitUntil([] { return uiManager().getPopupUI_Type_Index() == PANEL_GARDEN_TUTORIAL; }));
    // The panel is known to the manager before it has finished opening, so its button gets 1.1
    // seconds to arrive.
    game.wait(1.1f);
    game.tapImage(kOkButton);
    followSpotlight(game, kPlayButton);
    EXPECT_EQ(gameManager().getGameMode(), GAME_MODE_PUZZLE);
}

class ShippedGarden : public OnEveryScreen {};
INSTANTIATE_TEST_SUITE_P(Garden, ShippedGarden, kScreens, screenName);

TEST_P(ShippedGarden, TutorialLeadsThroughClearAndBuildBackToThePuzzle) {
    // Only the screen is set and no files are replaced, so this runs on the shipped tables and
    // pictures.
    auto game = Game::playing(newGardener({.screen = GetParam()}));
    goHome(game);
    EXPECT_FALSE(game.shows("NewUI/mission.png"));
    // Before the first clear the play button must not lead out of the garden.
    game.tapImage(kPlayButton);
    ASSERT_EQ(gameManager().getGameMode(), GAME_MODE_GARDEN);

    followSpotlight(game, kClearSign);
    followSpotlight(game, kBuildSign);
    answerPromptAndPlay(game);
    // The 20 coins of a new gardener are used up by one clear and one build.
    EXPECT_EQ(game.coins(), 0);
    EXPECT_THAT(game.analytics("Tutorial_Check"), ElementsAre("Tuto_4_1", "Tuto_4_2", "Tuto_4_3", "Tuto_4_4"));

    game.skipTitle();
    goHome(game);
    EXPECT_TRUE(game.shows("NewUI/mission.png"));
    // Nine seconds without a spotlight show that the tutorial does not start over on the second
    // visit.
    EXPECT_FALSE(game.waitUntil([] { return gameManager().isTutorialMaskUp(); }, 9));
}

TEST_P(ShippedGarden, AllNineObjectsAreBuiltWithoutLookingForTheirSigns) {
    auto setup = testGarden("", 5000, GetParam());
    // Drops the made-up tables and pictures so that the shipped ones are read. The save and the
    // screen stay as testGarden set them.
    setup.files.clear();
    auto game = Game::inGarden(setup);
    for (int position = 0; position < 9; ++position) {
        for (const char* sign : {kClearSign, kBuildSign}) {
            // The loop never scrolls. The sign has to be in view because the map went there by
            // itself during the wait before.
            ASSERT_TRUE(isOnScreen(game.findShown(sign))) << sign << " of object " << position;
            game.tapImage(sign);
            // The waits cover the shows: about five seconds until the build sign answers, about
            // nine until the next clear sign does.
            game.wait(sign == kClearSign ? 5.1f : 9.1f);
        }
        EXPECT_TRUE(isOnScreen(skeletonAt(game, position))) << "object " << position;
    }
    EXPECT_EQ(game.savedString("UserSaveMapData"), "222222222");
    EXPECT_EQ(gameManager().GetBlockInfo_Used(8), BLOCK_SKIN_OWNED);
    EXPECT_THAT(assets().missing(), testing::IsEmpty());
}

TEST(ShippedGardenSkins, EveryObjectChangesSkinAtChristmasToo) {
    auto setup = testGarden("222222222");
    setup.files.clear();
    // The digit 1 stands for a second skin that is unlocked but not in use, so the tap changes the
    // skin without asking for a video.
    setup.save["UserSaveObjectLockData"] = "111111111";
    setup.date = localDate(2025, 12, 24);
    auto game = Game::inGarden(setup);
    for (int position = 0; position < 9; ++position) {
        tapPlot(game, position);
        game.wait(0.7f);
        game.tapImage("NewUI/sel_btn_ad.png");
        EXPECT_EQ(skeletonAt(game, position)->getSkin(), "ads") << "object " << position;
    }
    EXPECT_THAT(assets().missing(), testing::IsEmpty());
}

TEST(GardenTutorial, SpotlightFindsASignThatTheMapGlidesTo) {
    auto setup = newGardener(testGarden(""));
    // Replaces the objects of page 0 by a single tree that stands higher up, at 800 where
    // testGarden has 400. Its price of 10 is due twice, which matches the 20 coins.
    setup.files["MapScriptData/page0_ObjectData.csv"] =
        "SpineName,Type,PosX,PosY,TouchAreaX,TouchAreaY,Price\r\ntree,1,250,800,240,300,10\r\n";
    auto game = Game::playing(setup);
    goHome(game);
    followSpotlight(game, kClearSign);
    followSpotlight(game, kBuildSign);
}

TEST(GardenTutorial, SignClearedBeforeThePanKeepsItsSpotlight) {
    auto setup = newGardener(testGarden(""));
    setup.files["MapScriptData/page0_ObjectData.csv"] =
        "SpineName,Type,PosX,PosY,TouchAreaX,TouchAreaY,Price\r\ntree,1,250,800,240,300,10\r\n";
    auto game = Game::playing(setup);
    // goHome is avoided because it skips the title, and this tap has to come before that is over.
    gameManager().leaveForGarden();
    ASSERT_TRUE(game.waitUntil([] { return gameManager().garden() != nullptr; }));
    // Quicker than the tour that shows a new gardener round, while the title still lifts.
    game.tapImage(kClearSign);
    ASSERT_EQ(game.savedString("UserSaveMapData"), "1");
    // The clear is done already, so the spotlight must begin at the build sign.
    followSpotlight(game, kBuildSign);
    EXPECT_EQ(game.savedString("UserSaveMapData"), "2");
}

TEST(GardenTutorial, PanRefusesTouchesUntilItEndsOrIsReplaced) {
    auto game = Game::inGarden(testGarden(""));
    map().Action_Scroll_Map_for_Tutorial(2);
    dragBy(game, -300);
    // The drag has changed nothing. At this height the top of page 0 meets the upper edge of a
    // screen 1280 high.
    EXPECT_EQ(map().getPosition().y, 1280 - kPageHeight);

    // The glide replaces the pan before its end. The refusal of touches must end with it, or the
    // sign below would stay dead.
    map().glideTo(0, 0, 0.5f);
    game.wait(0.6f);
    game.tapImage(kClearSign);
    EXPECT_EQ(game.savedString("UserSaveMapData"), "1");
}

TEST(GardenTutorial, SpotlightDoesNotFollowThePlayerToTheBoard) {
    auto game = Game::inGarden(newGardener(testGarden("")));
    gameManager().Make_Game_Mode(GAME_MODE_PUZZLE);  // As the event window's play button does.
    EXPECT_FALSE(game.waitUntil([] { return gameManager().isTutorialMaskUp(); }, 9));
}

TEST(GardenTutorial, APanelThatTheSpotlightFindsOpenCanBeClosed) {
    auto game = Game::inGarden(newGardener(testGarden("")));
    game.pressBack();
    ASSERT_TRUE(game.waitUntil([] { return gameManager().isTutorialMaskUp(); }));
    // The panel was opened before the spotlight came and now lies under its mask. Its button must
    // still answer, and the tutorial must then carry on with the clear sign.
    ASSERT_EQ(uiManager().getPopupUI_Type_Index(), PANEL_EXIT);
    game.tapImage("UI/btn_play_middle0001.png");
    followSpotlight(game, kClearSign);
}

TEST(GardenTutorial, LostFlagsDoNotShutThePlayerIn) {
    // In both pairs the first flag says unfinished, yet the rest of the save contradicts it: two
    // objects are built, or the second step is marked without any clear. The play button must work
    // in either case.
    for (const auto& [progress, secondStep] : {std::pair{"22", 0}, std::pair{"", 1}}) {
        auto setup = newGardener(testGarden(progress));
        setup.save["IsTutorial1Action"] = secondStep;
        auto game = Game::inGarden(setup);
        game.tapImage(kPlayButton);
        EXPECT_EQ(gameManager().getGameMode(), GAME_MODE_PUZZLE) << "progress " << progress;
    }
}

class KilledAfterTheFirstClear : public testing::Test {
protected:
    // The game is a member with its own initialiser, so it is already running when this body
    // starts, although it is declared last.
    KilledAfterTheFirstClear() {
        goHome(game);
        followSpotlight(game, kClearSign);
        returnToGarden();
    }

    void returnToGarden() {
        // The restart keeps only what was saved and begins outside the garden, so the way home has
        // to be taken again.
        game.restart();
        game.skipTitle();
        goHome(game);
    }

    Game game = Game::playing(newGardener(testGarden("")));
};

TEST_F(KilledAfterTheFirstClear, TutorialGoesOnAtTheBuildSign) {
    // Moves the view away first, so the spotlight has to bring the sign back onto the screen.
    dragBy(game, -500);
    followSpotlight(game, kBuildSign);
    answerPromptAndPlay(game);
}

TEST_F(KilledAfterTheFirstClear, LeavingBeforeTheBuildDoesNotLockTheGardenAtTheNextStart) {
    // With the clear saved, the play button answers although the tutorial is unfinished.
    game.tapImage(kPlayButton);
    game.skipTitle();
    goHome(game);
    game.tapImage(kBuildSign);
    ASSERT_EQ(game.savedString("UserSaveMapData"), "2");
    // The build was made without the prompt that normally follows it. After another start the
    // garden must not wait for that prompt and keep its buttons shut.
    returnToGarden();

    game.tapImage("NewUI/configuration.png");
    EXPECT_EQ(uiManager().getPopupUI_Type_Index(), PANEL_GARDEN_OPTIONS);
}

}  // namespace
}  // namespace rig
