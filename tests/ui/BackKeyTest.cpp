/*
 * Presses the back key in a simulated game and checks which panel, window or prompt answers. Each
 * test builds a Game, brings up a situation through uiManager() or gameManager(), presses back and
 * reads shownPanel() and the managers' flags. Waits stand between these steps wherever an effect
 * needs time to show.
 */
#include <gmock/gmock.h>

#include "rig/LostGame.h"

namespace rig {
namespace {

using testing::ElementsAre;

TEST(BackKey, LeadsFromEachPanelToTheNext) {
    auto game = Game::playing();
    const std::pair<PopupType, int> ways[] = {
        {POPUP_EXIT, PANEL_NONE},          {POPUP_BUY_BLOCK_RESET, PANEL_NONE}, {POPUP_GARDEN_TUTORIAL, PANEL_NONE},
        {POPUP_PLAY_GAMES, PANEL_OPTIONS}, {POPUP_REVIEW, PANEL_RESULT},
    };
    // The pairs share one game, so each popup opens over what the last press left: POPUP_REVIEW,
    // for instance, opens while PANEL_OPTIONS is showing.
    for (const auto& [from, to] : ways) {
        uiManager().UIShow_UIPupup(true, from);
        game.pressBack();
        EXPECT_EQ(shownPanel(), to) << "from " << from;
    }
}

TEST(BackKey, ClosesTheLowestWindowFirst) {
    auto game = Game::inGarden();
    uiManager().UIShow_UIQuest(true);
    uiManager().UIShow_UIPupup(true, POPUP_GARDEN_OPTIONS);
    game.pressBack();
    // The quest window goes first although the options panel was opened after it. The third press
    // finds nothing to close and brings up the exit panel.
    EXPECT_FALSE(uiManager().IsShow_QuestUI());
    EXPECT_EQ(shownPanel(), PANEL_GARDEN_OPTIONS);
    game.pressBack();
    EXPECT_EQ(shownPanel(), PANEL_NONE);
    game.pressBack();
    EXPECT_EQ(shownPanel(), PANEL_EXIT);
}

TEST(BackKey, ClosesTheBlockSkinsAndThePanelOverThemTogether) {
    auto game = Game::inGarden();
    uiManager().UIShow_UISelectBlock(true);
    uiManager().UIShow_UIPupup(true, POPUP_GARDEN_OPTIONS);
    game.wait(1);
    game.pressBack();
    game.wait(1);
    EXPECT_FALSE(uiManager().IsShow_SelectBlockUI());
    EXPECT_EQ(shownPanel(), PANEL_NONE);
}

TEST(BackKey, AnswersTheTutorialPromptLikeItsButton) {
    auto game = Game::inGarden();
    // Cleared first, so that the true value read below must come from the key press.
    gameManager().setIsTutorial_1(false);
    uiManager().DelayCall_UI_Tutorial_Popup();
    game.pressBack();
    game.wait(0.6f);
    EXPECT_TRUE(gameManager().isTutorialMaskUp());
    EXPECT_TRUE(gameManager().getIsTutorial_1());
    EXPECT_THAT(game.analytics("Tutorial_Check"), ElementsAre("Tuto_4_3"));
}

TEST(BackKey, OpensNothingWhileAGameEnds) {
    auto game = Game::playing(nearlyLost(50));
    game.drag(0, Tile{0, 0});
    // A press before the ending flag is set would test a running game instead.
    ASSERT_TRUE(game.waitUntil([] { return gameManager().getIsGameEnding(); }));
    game.pressBack();
    EXPECT_EQ(shownPanel(), PANEL_NONE);
}

TEST(BackKey, WaitsForTheResultSequenceAndThenStartsANewGame) {
    auto game = Game::playing(nearlyLost(150));
    finishGame(game);
    // At this point the result panel is up but must not yet react. The same key works after eight
    // more seconds.
    game.wait(1.5f);
    game.pressBack();
    EXPECT_EQ(shownPanel(), PANEL_RESULT);

    game.wait(8);
    game.pressBack();
    game.skipTitle();
    EXPECT_EQ(shownPanel(), PANEL_NONE);
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(game.boardIsEmpty());
    // The finished game is counted once; counting it again on the way to the new game would give
    // 12.
    EXPECT_EQ(game.savedInt("GamePlayCount_All"), 11);
}

TEST(BackKey, LeadsFromTheFirstResultToTheGarden) {
    auto game = Game::playing(nearlyLost(150));
    finishGame(game);
    // Set after the game is lost but before the wait, so the tutorial mask comes up over the
    // result and back leads to the garden instead of a new game.
    gameManager().setTutorialIndex(TUTO_FIRST_FREE_GAME);
    ASSERT_TRUE(game.waitUntil([] { return gameManager().isTutorialMaskUp(); }));
    game.pressBack();
    game.skipTitle();
    EXPECT_TRUE(gameManager().garden());
    EXPECT_FALSE(gameManager().isTutorialMaskUp());
}

}  // namespace
}  // namespace rig
