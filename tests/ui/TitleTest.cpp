/*
 * Follows the opening title and the shorter curtain between games by sampling images at fixed
 * times. An image can count as shown while fully transparent, so opacity is checked separately
 * from presence.
 */
#include <gmock/gmock.h>

#include "rig/LostGame.h"

namespace rig {
namespace {

constexpr const char* kLogo = "UI/title_logo.png";
constexpr const char* kPlayBoard = "UI/board_play.png";

TEST(Title, BloomsThenHandsOverToThePuzzle) {
    Game game({.save = veteran()});
    EXPECT_EQ(game.audio.timesPlayed("sound/intro.wav"), 1);
    game.wait(2.5f);
    EXPECT_EQ(game.findShown("UI/title_flower_up03.png")->getOpacity(), 0);
    EXPECT_EQ(game.findShown(kLogo)->getOpacity(), 0);

    game.wait(3);
    EXPECT_EQ(game.findShown("UI/title_flower_up03.png")->getOpacity(), 255);
    EXPECT_EQ(game.findShown(kLogo)->getOpacity(), 255);
    EXPECT_FALSE(game.shows(kPlayBoard));

    // Now 7.8 seconds in, the logo and the play board overlap, so no gap shows between them. By
    // 8.1 seconds the logo is gone.
    game.wait(2.3f);
    EXPECT_TRUE(game.shows(kLogo));
    EXPECT_TRUE(game.shows(kPlayBoard));
    game.wait(0.3f);
    EXPECT_FALSE(game.shows(kLogo));
}

TEST(Title, KeepsTheBackKeyAndEveryPanelOut) {
    Game game({.save = veteran()});
    // Chosen to fall late in the title, while it still blocks both the key and a panel requested
    // directly.
    game.wait(7.5f);
    game.pressBack();
    uiManager().UIShow_UIPupup(true, POPUP_RESULT);
    EXPECT_EQ(shownPanel(), PANEL_NONE);

    game.skipTitle();
    game.pressBack();
    EXPECT_EQ(shownPanel(), PANEL_EXIT);
}

TEST(Curtain, CoversTheScreenAndLastsFromItsLatestStart) {
    auto game = Game::playing();
    uiManager().Action_Title_for_NextGame();
    game.wait(1.5f);
    EXPECT_NEAR(game.findShown("UI/title_leaf_up.png")->getPosition().y, 1200, 0.1);
    EXPECT_EQ(game.findShown(kLogo)->getOpacity(), 255);

    uiManager().Action_Title_for_NextGame();
    // This is 4.8 seconds after the first start but 3.3 after the second. A curtain still timed
    // from the first would already be gone.
    game.wait(3.3f);
    EXPECT_TRUE(game.shows(kLogo));
    game.wait(0.3f);
    EXPECT_FALSE(game.shows(kLogo));
}

}  // namespace
}  // namespace rig
