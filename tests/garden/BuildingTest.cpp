/*
 * Takes objects of the small test garden through their two paid steps, clearing and building, and
 * checks pictures, sounds, coins and saved progress along the way. Progress is a string with one
 * digit per object in building order: 1 once cleared, 2 once built, so "21" means the first is
 * built and the second cleared. The digit and the coins change at the tap, while the show runs on
 * for seconds of game time. The waits therefore stop just before and just after a moment that
 * matters, and a changed delay in the game has to be matched here.
 */
#include "garden/TestGarden.h"
#include "ui/UINewBlock.h"

namespace rig {
namespace {

using testing::ElementsAre;

constexpr const char* kProgress = "UserSaveMapData";
constexpr const char* kShadow = "MapObjectImage/shadow/shade.png";

TEST(Clearing, BroomSweepsThePlotAndTheBuildSignDropsIn) {
    auto game = Game::inGarden(testGarden(""));
    game.tapImage(kClearSign);
    EXPECT_EQ(game.coins(), 1000 - kPrice);
    EXPECT_FALSE(game.shows(kClearSign));

    // The checks fall 2.9, 4.1, 4.8 and 5.1 seconds after the tap.
    game.wait(2.9f);
    // Both plots of page 0 use the same cover picture, so two means nothing is swept yet and one
    // means only the first plot is.
    EXPECT_EQ(countSprites(game, coverImage(0)), 2);
    EXPECT_EQ(game.findShown(frontImage(0))->getOpacity(), 0);
    game.wait(1.2f);
    EXPECT_EQ(countSprites(game, coverImage(0)), 1);
    EXPECT_EQ(game.findShown(frontImage(0))->getOpacity(), 255);
    EXPECT_EQ(game.audio.timesPlayed("sound/Effect_brush.wav"), 3);
    EXPECT_FALSE(game.shows(kBuildSign));

    // At 4.8 seconds the sign is there but still dropping in, and neither it nor the play button
    // may answer.
    game.wait(0.7f);
    game.tapImage(kBuildSign);
    game.tapImage(kPlayButton);
    EXPECT_EQ(game.savedString(kProgress), "1") << "nothing answers until the sign has settled";
    EXPECT_EQ(gameManager().getGameMode(), GAME_MODE_GARDEN);

    game.wait(0.3f);
    game.tapImage(kBuildSign);
    EXPECT_EQ(game.savedString(kProgress), "2");
    EXPECT_THAT(game.analytics("Object_Open"), ElementsAre("Clear_1", "Build_1"));
}

TEST(Building, HammerBringsTheObjectAndThenTheNextSign) {
    auto game = Game::inGarden(testGarden("1"));
    game.tapImage(kBuildSign);
    game.wait(2.9f);
    EXPECT_EQ(game.audio.timesPlayed("sound/Effect_hammer.wav"), 2);
    EXPECT_FALSE(skeletonAt(game, 0));

    game.wait(0.2f);
    // The skeleton is kept, so the later change from set_up to normal must happen on this same
    // node and not on a replacement.
    const auto tree = skeletonAt(game, 0);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->getAnimation(), "set_up");
    EXPECT_EQ(game.findShown(kShadow)->getOpacity(), 0);

    game.wait(3.1f);
    EXPECT_EQ(tree->getAnimation(), "normal");
    EXPECT_EQ(game.findShown(kShadow)->getOpacity(), 255);
    EXPECT_EQ(game.audio.timesPlayed("sound/Effect_star3.wav"), 1);
    EXPECT_FALSE(game.shows(kClearSign));

    // The next sign is up 8.9 seconds after the tap, but the build flag holds until it has
    // settled, before 9.1.
    game.wait(2.7f);
    EXPECT_TRUE(game.shows(kClearSign));
    EXPECT_TRUE(gameManager().getIsBuildAction());
    game.wait(0.2f);
    EXPECT_FALSE(gameManager().getIsBuildAction());
    EXPECT_EQ(countSprites(game, frontImage(0)), 1);
}

TEST(Building, SpriteObjectShowsAtTheClearAndItsSignStillTakesTheTap) {
    auto game = Game::inGarden(testGarden("2"));
    tapPlot(game, 1);
    // An object without a skeleton is on view from the clear onwards. The second tap must reach
    // the sign standing over it, and the build must not add a second statue.
    EXPECT_TRUE(game.shows(kStatue));
    game.wait(5.1f);
    tapPlot(game, 1);
    EXPECT_EQ(game.savedString(kProgress), "22");
    game.wait(3.1f);
    EXPECT_EQ(countSprites(game, kStatue), 1);
}

TEST(Building, OnlyTheSnowTakesWhatItHasThrownOutAlongWhenTheMapGlides) {
    using enum ParticleSystem::PositionType;
    auto setup = testGarden("2");
    setup.date = localDate(2025, 12, 24);
    auto game = Game::inGarden(setup);
    tapPlot(game, 1);
    // Effects may be gone again before the build ends, so the systems are gathered frame by frame.
    // The key is the file name, and a later frame overwrites an earlier one.
    std::map<std::string, ParticleSystem::PositionType> seen;
    for (float seconds = 0; seconds < 3.5f; seconds += kFrame) {
        for (const auto& system : game.all<ParticleSystem>()) {
            if (system->getParent() == &map()) seen[system->getFileName()] = system->getPositionType();
        }
        game.step();
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre(
                          testing::Pair("event/Christmas/particle/Event_particle.plist", Grouped),
                          testing::Pair("particle/dust.plist", Free), testing::Pair("particle/dust_build.plist", Free),
                          testing::Pair("particle/Effect_boom2.plist", Free),
                          testing::Pair("particle/Effect_boom3.plist", Free)));
}

TEST(Paying, OnlyTheFirstObjectGoesAheadWithTooFewCoins) {
    const struct {
        std::string before;
        int coins;
        std::string after;
        int coinsLeft;
    } cases[] = {{"2", kPrice, "21", 0},
                 {"2", kPrice - 1, "2", kPrice - 1},
                 {"21", kPrice - 1, "21", kPrice - 1},
                 {"", kPrice - 1, "1", kPrice - 1},
                 {"1", 0, "2", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.before);
        auto game = Game::inGarden(testGarden(each.before, each.coins));
        // This is the object being worked on: 0 for "" and "1", 1 for "2" and "21".
        tapPlot(game, gameManager().getUserData_Current_MapClearIndex());
        EXPECT_EQ(game.savedString(kProgress), each.after);
        EXPECT_EQ(game.savedInt("UserCoins1"), each.coinsLeft);
        // The panel must appear exactly in the cases where progress stood still.
        EXPECT_EQ(uiManager().getPopupUI_Type_Index() == PANEL_NEED_COINS, each.before == each.after);
    }
}

TEST(Paying, TapOnAWindowBuysNothingBehindIt) {
    auto game = Game::inGarden(testGarden(""));
    game.tapImage("NewUI/configuration.png");
    game.wait(1.1f);
    // The touch area is 240 wide, so a point 110 left of its centre still hits the plot.
    game.tap(plotPoint(0) - Vec2{110, 0});
    ASSERT_EQ(uiManager().getPopupUI_Type_Index(), PANEL_GARDEN_OPTIONS);
    EXPECT_EQ(game.coins(), 1000);

    uiManager().UIShow_UIPupup(false, POPUP_GARDEN_OPTIONS);
    game.tapImage("NewUI/mission.png");
    game.wait(1);
    // With the map at 0 beforehand, this shift brings the centre of the plot to height 1200.
    map().setPosition({0, 1200 - plotPoint(0).y});  // Behind the heading; the list takes its own touches.
    game.tap(plotPoint(0));
    EXPECT_EQ(game.coins(), 1000);
}

TEST(Paying, NoFrameStoresThePriceWithoutTheProgress) {
    auto game = Game::inGarden(testGarden("22"));
    // Clearing and building cost the price once each, so every progress string has one matching
    // coin count. Any other string makes at() throw and fails the test.
    const std::map<std::string, int> coinsAt{{"22", 1000}, {"221", 1000 - kPrice}, {"222", 1000 - 2 * kPrice}};
    const auto isTorn = [&] { return game.savedInt("UserCoins1") != coinsAt.at(game.savedString(kProgress)); };
    for (int taps = 0; taps < 2; ++taps) {
        tapPlot(game, 2);
        // The first check catches a mismatch right after the tap, the second one in the frames
        // that follow.
        EXPECT_FALSE(isTorn() || game.waitUntil(isTorn, 5.1f));
    }

    // Only 5.1 seconds have passed since the build tap, less than the show takes, yet after the
    // restart the object must count as built.
    game.restart();
    EXPECT_EQ(game.coins(), 1000 - 2 * kPrice);
    EXPECT_EQ(gameManager().getUserData_Current_MapClearIndex(), 3);
}

TEST(Building, FinishedPageAwardsItsFlowerAsOwnedEvenWhenItWasInUse) {
    // The ninth digit belongs to flower 8. It must become 1 from 0 as well as from 2, already at
    // the tap that finishes page 0; the window follows later.
    for (const std::string before : {"202200000", "202200002"}) {
        auto setup = testGarden("21");
        setup.save["UserSaveBlockData1"] = before;
        auto game = Game::inGarden(setup);
        tapPlot(game, 1);
        EXPECT_EQ(gameManager().GetBlockInfo_Used(8), BLOCK_SKIN_OWNED) << before;
        EXPECT_EQ(game.savedString("UserSaveBlockData1").substr(0, 9), "202200001");
        game.wait(7.1f);
        EXPECT_TRUE(uiManager().getUINewBlock()->isVisible());
    }
}

TEST(Building, LastPageAwardsNothing) {
    auto game = Game::inGarden(testGarden("2222222221"));
    // Position 9 is the second object of the fifth and last page.
    tapPlot(game, 9);
    EXPECT_EQ(game.savedString(kProgress), "2222222222");
    EXPECT_EQ(gameManager().GetBlockInfo_Used(8), BLOCK_SKIN_NOT_OWNED);
}

TEST(DropIn, EndsWhenItsPageLeaves) {
    auto game = Game::inGarden(testGarden(""));
    game.tapImage(kClearSign);
    // Around page 3 the map holds pages 2 to 4, so page 0 goes in the middle of its show. The
    // clear is already saved, which is why the later tap builds.
    jumpToPage(game, 3);
    EXPECT_FALSE(gameManager().getIsBuildAction());
    game.wait(5);
    EXPECT_EQ(game.audio.timesPlayed("sound/Effect_brush.wav"), 0);

    tapPlot(game, 0);
    EXPECT_EQ(game.savedString(kProgress), "2");
}

TEST(DropIn, EndsWhenTheGardenIsLeft) {
    auto game = Game::inGarden(testGarden(""));
    game.tapImage(kClearSign);
    gameManager().Make_Game_Mode(GAME_MODE_PUZZLE);
    game.wait(1.1f);
    EXPECT_FALSE(gameManager().getIsBuildAction());
}

class Glides : public OnEveryScreen {};
INSTANTIATE_TEST_SUITE_P(Building, Glides, kScreens, screenName);

TEST_P(Glides, KeepTheWorkOnALaterPageInView) {
    auto game = Game::inGarden(testGarden("222222", 1000, GetParam()));
    // Object 6 is the first on page 3, which comes onto the map as a neighbour of page 2. From
    // here on the map has to glide to the work by itself, as the test never scrolls.
    jumpToPage(game, 2);
    game.wait(3.1f);
    ASSERT_TRUE(isOnScreen(game.findShown(kClearSign)));
    game.tapImage(kClearSign);
    game.wait(5.1f);
    ASSERT_TRUE(isOnScreen(game.findShown(kBuildSign)));
    game.tapImage(kBuildSign);
    game.wait(9.1f);
    ASSERT_TRUE(isOnScreen(skeletonAt(game, 6)));
    game.tap(plotPoint(6));
    game.wait(1);
    EXPECT_TRUE(isOnScreen(skeletonAt(game, 6)));
}

TEST_P(Glides, StopAtTheEndsOfTheGarden) {
    auto setup = testGarden("", 1000, GetParam());
    // A single page of 1800 leaves little room to glide, so centring on a plot could show a gap at
    // either end.
    setup.files["MapScriptData/map_name_data.csv"] = "DataName,Height\r\npage0,1800\r\n";
    auto game = Game::inGarden(setup);
    // Two taps per plot, first the clear and then the build; 9.1 seconds outlast either show.
    for (const int position : {0, 0, 1, 1}) {
        tapPlot(game, position);
        game.wait(9.1f);
        EXPECT_LE(map().getPosition().y, visibleArea().bottom());
        EXPECT_GE(map().convertToWorld({0, 1800}).y, visibleArea().top() - 0.1f);
    }
    EXPECT_EQ(game.savedString(kProgress), "22");
}

}  // namespace
}  // namespace rig
