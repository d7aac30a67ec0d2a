/*
 * Checks the display over a running puzzle: the score counter, the reward gauge and its coins, the
 * new-best ribbon, the pause menu and the event button. Points are added through gameManager(),
 * and the display catches up over time, so the tests compare what is on screen at chosen moments
 * with values the manager already holds. The menu tests tap images by file name and then read
 * saved values or the current mode.
 */
#include <gmock/gmock.h>

#include "rig/LostGame.h"

namespace rig {
namespace {

constexpr const char* kPause = "UI/btn_pause0001.png";
constexpr const char* kHome = "NewUI/btn_home_s.png";
constexpr const char* kRibbon = "UI/eff_font_newbest_ribbon.png";
constexpr const char* kEventButton = "event/Christmas/NewUI/btn_eventicon.png";

// The high default best keeps the new-best celebration out of the counter and gauge tests; tests
// of the celebration pass their own.
Game scoring(int score, int best = 99999) {
    StoredValues save = savedGame({}, {kSingle}, score);
    save["UserBestScore"] = best;
    return Game::playing({.save = save, .files = shortRewardTable()});
}

// The gauge must be on screen and be a ProgressTimer, since the cast result is used unchecked.
float gauge(const Game& game) {
    return std::static_pointer_cast<ProgressTimer>(game.findShown("UI/gift_gauge.png"))->getPercentage();
}

void openMenu(Game& game) {
    game.tapImage(kPause);
    // Gives the menu time to open before a test taps its buttons.
    game.wait(0.7f);
}

TEST(MainHud, CountsUpInASecondAndThenMovesTheGauge) {
    auto game = scoring(100);
    game.wait(1);
    gameManager().AddScore(60);
    game.wait(0.5f);
    // Halfway through the second, half of the 60 points have been added to 100. One less is
    // accepted because a frame may fall just short.
    EXPECT_TRUE(game.showsText("130") || game.showsText("129"));
    EXPECT_EQ(gauge(game), 0);
    game.wait(1.2f);
    EXPECT_TRUE(game.showsText("160"));
    // The gauge readings fit levels at 100, 300 and 1000 points: 160 is 60 of 200, or 30 percent,
    // and 370 in the next test is 70 of 700, or 10 percent.
    EXPECT_FLOAT_EQ(gauge(game), 30);
}

TEST(MainHud, TwoLevelsAtOnceFlyOneCoinWithBothRewards) {
    auto game = scoring(0);
    gameManager().AddScore(370);
    ASSERT_TRUE(game.waitUntil([&] { return game.showsText("+15"); }, 2));
    EXPECT_EQ(gameManager().getUserRewardGemCount(), 15);
    game.wait(2);
    EXPECT_FALSE(game.showsText("+15"));
    EXPECT_FLOAT_EQ(gauge(game), 10);
}

TEST(MainHud, PastTheLastLevelTheGaugeIsFullAndTheCoinsStay) {
    auto game = scoring(900);
    game.wait(1);
    gameManager().AddScore(200);
    game.wait(4);
    EXPECT_EQ(gauge(game), 100);
    EXPECT_EQ(gameManager().getUserRewardGemCount(), 35);

    gameManager().AddScore(200);
    // More points beyond the last level must not fly a coin worth nothing.
    EXPECT_FALSE(game.waitUntil([&] { return game.showsText("+0"); }, 3));
    EXPECT_EQ(gauge(game), 100);

    // Setting up the display again must neither repeat nor drop the coins already earned.
    uiManager().UIShow_HudController_InitMainHud();
    EXPECT_EQ(gameManager().getUserRewardGemCount(), 35);
}

TEST(MainHud, PointsThatAreStillCountingUpAtTheEndEarnTheirCoins) {
    auto game = Game::playing(nearlyLost(50));
    game.wait(1);
    // The first point sets the pace of the whole count-up: one a second.
    gameManager().AddScore(1);
    game.step();
    // At one point a second, most of these 300 are still uncounted on screen when the game ends.
    // The 15 coins therefore have to follow from the real score, not the displayed one.
    gameManager().AddScore(300);
    finishGame(game);
    game.wait(10);
    EXPECT_EQ(game.coins(), 15);
}

TEST(MainHud, CelebratesANewBestOncePerGame) {
    auto game = scoring(0, 50);
    gameManager().AddScore(80);
    game.wait(3.9f);
    // The manager knows the new best at once, while the ribbon is still fully transparent and
    // appears within the next second.
    EXPECT_EQ(gameManager().getUserBestScoreCurrent(), 80);
    EXPECT_EQ(game.findShown(kRibbon)->getOpacity(), 0);
    game.wait(1);
    EXPECT_TRUE(game.shows("UI/eff_newbest_light.png"));
    EXPECT_EQ(game.findShown(kRibbon)->getOpacity(), 255);

    game.wait(3);
    // This raises the best again, but the celebration has already been used up for this game.
    gameManager().AddScore(10);
    EXPECT_FALSE(game.waitUntil([&] { return game.shows("UI/eff_newbest_light.png"); }, 6));
}

TEST(MainHud, TheVeryFirstBestIsNotCelebrated) {
    auto game = scoring(0, 0);
    gameManager().AddScore(80);
    game.wait(5);
    EXPECT_FALSE(game.shows(kRibbon));
}

TEST(MainHud, TheMenuSwitchesBothSoundsAndStaysOpen) {
    auto game = Game::playing();
    openMenu(game);
    // The order matters: each tap swaps the icon, so the last two rows tap the icons that the
    // first two brought up.
    const struct {
        const char* button;
        const char* key;
        int value;
    } taps[] = {{"NewUI/volume_on.png", "BackGroundSoundOff", 1},
                {"NewUI/sound_off.png", "SoundEffectOff", 1},
                {"NewUI/volume_off.png", "BackGroundSoundOff", 0},
                {"NewUI/sound_on.png", "SoundEffectOff", 0}};
    for (const auto& [button, key, value] : taps) {
        game.tapImage(button);
        EXPECT_EQ(game.savedInt(key), value) << button;
        EXPECT_FALSE(game.shows(button)) << button;
    }
}

TEST(MainHud, TheMenuShowsWhatWasSwitchedInTheGarden) {
    auto game = Game::inGarden();
    gameManager().switchMusic(true);
    gameManager().Make_Game_Mode(GAME_MODE_PUZZLE);
    game.skipTitle();
    // The icon is checked without opening the menu, so it must be right as soon as the puzzle
    // starts.
    EXPECT_TRUE(game.shows("NewUI/volume_off.png"));
}

TEST(MainHud, HomeCountsTheGameAndLeavesForTheGarden) {
    auto game = Game::playing();
    openMenu(game);
    game.tapImage(kHome);
    game.skipTitle();
    EXPECT_TRUE(gameManager().garden());
    EXPECT_FALSE(game.shows(kPause));
    EXPECT_EQ(game.savedInt("GamePlayCount_All"), 11);
}

TEST(MainHud, HomeCannotRunFromTheEndOfAGame) {
    auto game = Game::playing(nearlyLost(150));
    loseGame(game);
    openMenu(game);
    game.tapImage(kHome);
    // Long enough for the whole ending to play out. Five coins show that the reward was paid
    // exactly once despite the tap on Home.
    game.wait(20);
    EXPECT_EQ(shownPanel(), PANEL_RESULT);
    EXPECT_EQ(game.coins(), 5);
}

TEST(MainHud, TheMenuIgnoresTapsWhileItSlidesShut) {
    auto game = Game::playing();
    openMenu(game);
    game.tapImage(kPause);
    // A tenth of a second catches the menu halfway shut. The count staying at 10 shows that the
    // tap did not end the game.
    game.wait(0.1f);
    game.tapImage(kHome);
    game.wait(2);
    EXPECT_FALSE(gameManager().garden());
    EXPECT_EQ(game.savedInt("GamePlayCount_All"), 10);
}

TEST(MainHud, TheMenuStaysShutDuringALesson) {
    Game game;
    game.skipTitle();
    openMenu(game);
    EXPECT_FALSE(game.shows(kHome));
}

TEST(MainHud, TheEventButtonComesAfterTheFirstGameAndGoesWithTheEvent) {
    auto game = Game::playing({.save = {{"GamePlayCount_All", 0}}, .date = localDate(2025, 12, 20)});
    EXPECT_FALSE(game.shows(kEventButton));
    gameManager().countFinishedGame();
    // 90010 seconds is 25 hours and 10 seconds, shown as "1d 1h". The spare seconds keep the label
    // from dropping an hour during the step.
    game.clock.seconds = static_cast<double>(tables().getEventEndTime() - 90010);
    game.step();
    EXPECT_TRUE(game.showsText("1d 1h"));

    game.tapImage(kEventButton);
    EXPECT_TRUE(game.shows("event/Christmas/UI/event_popup.png"));
    game.pressBack();

    // Moves the clock on by the same amount, to the end of the event; the following step lets the
    // game notice it.
    game.clock.seconds += 90010;
    game.step();
    EXPECT_FALSE(game.shows(kEventButton));
    EXPECT_EQ(tables().getEventIndex(), EVENT_NONE);
}

}  // namespace
}  // namespace rig
