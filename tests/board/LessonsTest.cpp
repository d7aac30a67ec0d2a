/*
 * Plays the guided lessons with drags and taps, then checks what they leave on the board, in the
 * save and in the analytics. Saved values such as the play count decide which lesson a game opens
 * with, and the state is read back through puzzle() and the saved keys. Touches that the current
 * lesson does not ask for are made on purpose, and must change nothing.
 */
#include "Play.h"

namespace rig {
namespace {

constexpr const char* kHand = "UI/tuto_hand.png";

// Returns false if the index does not equal the step within the limit, so callers assert on it
// before they touch the board.
bool waitForStep(Game& game, int step) {
    return game.waitUntil([step] { return puzzle().getTutoIndex() == step; }, 5);
}

TEST(Lessons, ThreeDropsLeadIntoAFreeGame) {
    Game game;
    game.skipTitle();
    int step = 0;
    for (const Tile target : {Tile{5, 4}, Tile{6, 3}, Tile{3, 3}}) {
        ASSERT_TRUE(waitForStep(game, ++step));
        const BoardPicture prepared = game.board();
        // A drop away from the target must be refused: the picture copied beforehand stays the
        // same and the hand keeps showing.
        game.drag(kLessonSlot, {0, 6});
        game.wait(0.2f);
        EXPECT_EQ(game.board(), prepared);
        EXPECT_TRUE(game.shows(kHand));

        game.drag(kLessonSlot, target);
        EXPECT_TRUE(game.boardIsEmpty());
        EXPECT_EQ(game.score(), 0);
        EXPECT_EQ(game.savedInt("AppFirstOpen"), 0);
    }
    ASSERT_TRUE(waitForStep(game, TUTO_FIRST_FREE_GAME));
    expectPictureMatches(game);
    EXPECT_THAT(game.analytics("Tutorial_Check"), ElementsAre("Tuto_1_1", "Tuto_1_2", "Tuto_1_3"));
    EXPECT_FALSE(game.shows(kHand) || game.shows("Quadrivo/tuto_c.png") || game.shows("UI/btn_change_01.png"));

    const Vec2 finger = game.hold(0, {0, 0});
    EXPECT_EQ(puzzle().cellAt({0, 0}).bright->getOpacity(), 255);
    game.release(finger);
    const BoardPicture played = game.board();
    game.restart();
    EXPECT_EQ(game.board(), played);
    EXPECT_EQ(puzzle().getTutoIndex(), TUTO_NORMAL_PLAY);
}

TEST(Lessons, ThePieceMustBeTurnedTwiceAndNoItemInterferes) {
    // Inside a TEST body a plain Setup would name a member function of testing::Test, so the type
    // needs its namespace.
    rig::Setup setup = stocked(1);
    setup.save["GamePlayCount_All"] = 2;
    auto game = Game::playing(setup);
    const auto tapAndRest = [&](Vec2 point) {
        tapBoard(game, point);
        game.wait(1.5f);
    };
    game.drag(kLessonSlot, {3, 3});
    tapAndRest(kBlockReset);
    EXPECT_EQ(puzzle().getTutoIndex(), rules::TUTO_TAP_GAUGE);
    EXPECT_THAT(puzzle().slotTypes(), ElementsAre(100, 10, 100));

    tapAndRest(kGaugePosition);
    game.drag(kLessonSlot, {0, 0});
    game.wait(0.2f);
    // The piece starts as type 10; one tap makes it 8 and the next 9. The third tap must leave it
    // at 9, the shape that the drop below needs.
    for (const int type : {8, 9, 9}) {
        tapAndRest(slotHome(kLessonSlot));
        EXPECT_EQ(puzzle().traySlot(kLessonSlot).type, type);
    }
    game.drag(kLessonSlot, {3, 3});
    EXPECT_TRUE(game.boardIsEmpty());

    expectPictureMatches(game);
    EXPECT_EQ(pieceCount(), 3);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(puzzle().getGageChargeCount(), 4);
    EXPECT_EQ(game.savedInt("GamePlayCount_All"), 4);
    EXPECT_EQ(game.savedInt("UserItemType3"), 1);
    EXPECT_THAT(game.analytics("Tutorial_Check"), ElementsAre("Tuto_3_0", "Tuto_3_1", "Tuto_3_2", "Tuto_3_3"));
}

TEST(Lessons, TheGameAfterTheSecondBeginsWithTheRotationLesson) {
    auto game = Game::playing({.save = {{"GamePlayCount_All", 1}}});
    // The finished game is counted before the reset, so the new game follows two finished ones,
    // the count that the test above starts from.
    gameManager().countFinishedGame();
    gameManager().Reset_Game();
    expectPictureMatches(game);
    EXPECT_EQ(puzzle().getTutoIndex(), rules::TUTO_TAP_GAUGE);
    EXPECT_EQ(pieceCount(), 1);
    EXPECT_TRUE(game.shows(kHand) && game.shows("UI/eff_btn_change_02.png"));
}

TEST(Lessons, TheSawsAreExplainedUntilTheyHaveBeenGranted) {
    auto game = Game::playing({.save = {{"GamePlayCount_All", 7}, {"ItemTutorial_1", 0}}});
    game.drag(0, {3, 3});
    EXPECT_TRUE(game.boardIsEmpty());
    game.restart();
    game.skipTitle();
    EXPECT_TRUE(game.showsText(text(104)));

    // This tap brings the grant. It must reach the save by itself, because the restart below
    // discards the running game.
    tapBoard(game, {0, 0});
    game.wait(3);
    EXPECT_TRUE(game.showsText("3"));
    game.restart();
    EXPECT_FALSE(game.showsText(text(104)));
    EXPECT_EQ(game.savedInt("UserItemType1"), 3);
    EXPECT_EQ(game.savedInt("UserItemType2"), 3);
}

}  // namespace
}  // namespace rig
