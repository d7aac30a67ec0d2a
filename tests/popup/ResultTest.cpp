#include <gmock/gmock.h>

#include "board/PlayTetris.h"
#include "rig/LostGame.h"
#include "rig/Player.h"
#include "ui/popup/UIPopup.h"

namespace rig {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kHome = "UI/btn_home.png";
constexpr const char* kPlayAgain = "UI/btn_play_big.png";
constexpr const char* kStar = "UI/review_star_off.png";

/// A game of 15 reward coins, for a player who has 40.
Setup rewarded() {
    return nearlyLost(400, {{"UserCoins1", 40}});
}

bool sequenceRuns() {
    return uiManager().getUIPopup()->get_bIsGameOverAction();
}

void waitForButtons(Game& game) {
    ASSERT_TRUE(game.waitUntil([] { return !sequenceRuns(); }, 10));
}

/// Ends the second game of a run, which is when a player who has not rated yet is asked to.
void reachReview(Game& game) {
    gameManager().setIsShowReview(false);
    gameManager().setGamePlayCount(2);
    finishGame(game);
    ASSERT_EQ(shownPanel(), PANEL_REVIEW);
    game.wait(1.1f);
}

void tapStar(Game& game, int number) {
    game.tap(game.findShown(kStar)->getWorldPosition() - Vec2{90 * (5 - number), 0});
}

TEST(Result, CountsUpPaysAndStartsTheNextGame) {
    auto game = Game::playing(rewarded());
    finishGame(game);
    EXPECT_THAT(game.analytics("User_Score"), ElementsAre("4"));
    game.wait(2);
    EXPECT_EQ(game.coins(), 40);
    waitForButtons(game);
    EXPECT_EQ(game.savedInt("UserCoins1"), 55);
    EXPECT_TRUE(game.showsText("55"));
    EXPECT_TRUE(game.shows("NewUI/exclamation_mark.png"));

    game.tapImage(kPlayAgain);
    game.skipTitle();
    EXPECT_EQ(shownPanel(), PANEL_NONE);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.coins(), 55);
    EXPECT_EQ(game.savedInt("GamePlayCount_All"), 11);
    EXPECT_THAT(game.host.callsTo("AddGamePlayCount"), ElementsAre(RecordingHost::Arguments{2}));
}

TEST(Result, PaysOnceWheneverItIsHurried) {
    // While the board slides in, the score counts, the pause after it, the box grows, it opens, the coin flies.
    for (const float wait : {0.7f, 1.5f, 2.2f, 3.0f, 4.5f, 6.5f}) {
        SCOPED_TRACE(wait);
        auto game = Game::playing(rewarded());
        finishGame(game);
        game.wait(wait);
        game.tapImage(kPlayAgain);
        game.tapImage(kHome);
        waitForButtons(game);
        game.wait(6);
        EXPECT_EQ(shownPanel(), PANEL_RESULT);
        EXPECT_EQ(game.savedInt("UserCoins1"), 55);
        EXPECT_EQ(game.audio.timesPlayed("sound/EFF_bl_match.wav"), 1);
    }
}

TEST(Result, AKillAtAnyMomentOfTheEndPaysTheGameOnce) {
    // Before the board withers, during it, the offer to continue, the trophy, the bloom, the count-up, the box.
    for (const float wait : {1.5f, 2.0f, 2.5f, 4.0f, 7.0f, 10.0f, 11.0f, 13.0f, 14.0f, 15.0f, 16.0f, 18.0f, 25.0f}) {
        SCOPED_TRACE(wait);
        auto game = Game::playing(rewarded());
        game.drag(0, Tile{0, 0});
        game.wait(wait);
        game.restart();
        game.skipTitle();
        if (!game.boardIsEmpty()) {
            // The last move was never saved: the game is taken up again before it, and pays at its end.
            EXPECT_EQ(game.coins(), 40);
            finishGame(game);
            waitForButtons(game);
        }
        EXPECT_EQ(game.coins(), 55);
        game.wait(20);
        game.restart();
        EXPECT_EQ(game.coins(), 55);
    }
}

TEST(Result, AKillAfterTheBoardWithersPaysWhatTheScoreEarned) {
    // The first clear crosses a reward level and sets the count-up's pace; the last, bigger one comes while it runs,
    // so the gift gauge has not yet shown the level when the board withers.
    const BoardPicture board = {"#######.", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.",
                                "#######.", "#.#.#.#.", "#######.", ".#.#.#.#"};
    StoredValues save = savedGame(board, {kSingle, kUprightThree, kBigSquare}, 290);
    save.merge(StoredValues{{"UserCoins1", 40}, {"UserBestScore", 99999}});
    auto game = Game::playing({.save = std::move(save), .files = shortRewardTable()});
    game.drag(0, Tile{7, 7});
    game.drag(1, Tile{7, 1});
    ASSERT_TRUE(gameManager().getIsGameEnding());
    const int earned = tables().getAllRewardCount_at_Score(game.score());
    ASSERT_EQ(earned, 15);
    game.wait(2.5f);
    ASSERT_EQ(game.savedString("UserCurrentMapLocalSave"), "");

    game.restart();
    EXPECT_EQ(game.coins(), 40 + earned);
}

TEST(Result, AContinuedGameIsTakenUpAgainAfterAKillAndPaysOnceAtItsEnd) {
    // Killed at once after the video, while the board blooms away, when the new pieces have come, after a move.
    std::vector<std::pair<float, bool>> kills;
    for (int tenths = 0; tenths <= 30; ++tenths) kills.emplace_back(0.1f * static_cast<float>(tenths), false);
    kills.emplace_back(3.0f, true);
    for (const auto& [wait, movesAgain] : kills) {
        SCOPED_TRACE(formatted("killed %.1f s after the video%s", wait, movesAgain ? " and a move" : ""));
        auto game = Game::playing(rewarded());
        loseGame(game);
        game.tapImage("UI/btn_movie.png");
        game.finishVideo();
        game.wait(wait);
        if (movesAgain) game.drag(0, Tile{3, 3});
        const int score = game.score();
        game.restart();
        game.skipTitle();
        EXPECT_EQ(game.coins(), 40);
        EXPECT_EQ(game.boardIsEmpty(), !movesAgain);
        EXPECT_EQ(game.score(), score);
        EXPECT_FALSE(gameManager().getIsGameEnding());
        // The pieces it was taken up with are kept, and a second kill brings the same ones back.
        const auto tray = gameManager().board()->slotTypes();
        game.wait(0.1f);
        game.restart();
        game.skipTitle();
        EXPECT_EQ(gameManager().board()->slotTypes(), tray);
        // Its end pays what its whole score has earned, once.
        playUntilLost(game);
        ASSERT_TRUE(game.waitUntil([&] { return pressOnToResult(game); }, 30));
        EXPECT_EQ(game.coins(), 40 + tables().getAllRewardCount_at_Score(game.score()));
    }
}

TEST(Result, DamagedOwedCoinsPayNoMoreThanTheyCouldAndLeaveLaterDebtsWhole) {
    // The short reward table brings a game 35 coins at most, and a gift box holds 50.
    const std::pair<StoredValue, int> cases[] = {{-100, 0}, {"abc", 0}, {"-7x", 0}, {"12", 24}, {2000000000, 85}};
    for (const auto& [owed, paidAtStart] : cases) {
        SCOPED_TRACE(paidAtStart);
        auto game =
            Game::playing(nearlyLost(400, {{"UserCoins1", 40}, {"UnpaidGameCoins", owed}, {"UnpaidGiftCoins", owed}}));
        EXPECT_EQ(game.coins(), 40 + paidAtStart);

        game.drag(0, Tile{0, 0});
        game.wait(4);
        game.restart();
        game.skipTitle();
        EXPECT_EQ(game.coins(), 55 + paidAtStart);

        gameManager().leaveForGarden();
        game.skipTitle();
        uiManager().UIShow_UIPupup(true, POPUP_COINS_FOR_VIDEO);
        game.finishVideo();
        game.wait(2);
        game.restart();
        game.skipTitle();
        EXPECT_EQ(game.coins(), 105 + paidAtStart);
    }
}

TEST(Result, APressFinishesTheCountUpAtOnce) {
    auto game = Game::playing(rewarded());
    finishGame(game);
    game.wait(1.2f);
    game.press(game.findShown(kHome)->getWorldPosition());
    EXPECT_EQ(game.coins(), 55);
    EXPECT_TRUE(game.waitUntil([] { return !sequenceRuns(); }, 1.7f));
}

TEST(Result, PaysEvenWhenItIsClosedEarly) {
    auto game = Game::playing(rewarded());
    finishGame(game);
    uiManager().UIShow_UIPupup(false, POPUP_RESULT);
    game.wait(8);
    EXPECT_EQ(game.coins(), 55);
}

TEST(Result, WithoutCoinsThereIsNoBoxToWaitFor) {
    auto game = Game::playing(nearlyLost(20));
    finishGame(game);
    game.wait(2.2f);
    game.tapImage(kHome);
    game.skipTitle();
    EXPECT_TRUE(gameManager().garden());
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(game.savedInt("GamePlayCount_All"), 11);
}

TEST(Result, EndsWithoutTheBoxSkeleton) {
    rig::Setup setup = rewarded();
    setup.files["json/box/box.json"] = std::nullopt;
    auto game = Game::playing(setup);
    finishGame(game);
    waitForButtons(game);
    EXPECT_EQ(game.coins(), 55);
}

TEST(Result, AfterTheFirstGameOnlyTheWayHomeIsOpen) {
    auto game = Game::playing(rewarded());
    finishGame(game);
    gameManager().setTutorialIndex(TUTO_FIRST_FREE_GAME);
    ASSERT_TRUE(game.waitUntil([] { return gameManager().isTutorialMaskUp(); }));
    game.tapImage(kPlayAgain);
    EXPECT_EQ(shownPanel(), PANEL_RESULT);
    game.tapImage(kHome);
    EXPECT_EQ(gameManager().getGameMode(), GAME_MODE_GARDEN);
    EXPECT_FALSE(gameManager().isTutorialMaskUp());
}

TEST(Review, ARatingLeadsToOneResultWhateverFollowsIt) {
    for (const bool backKeyFollows : {false, true}) {
        auto game = Game::playing(rewarded());
        reachReview(game);
        tapStar(game, 4);
        backKeyFollows ? game.pressBack() : tapStar(game, 5);
        game.wait(12);
        EXPECT_EQ(shownPanel(), PANEL_RESULT);
        EXPECT_THAT(game.host.callsTo("GoReview"), SizeIs(1));
        EXPECT_THAT(game.analytics("User_Score"), SizeIs(1));
        EXPECT_EQ(game.coins(), 55);
    }
}

TEST(Review, FewStarsAskWhyAndOnlyTheLastAnswerWritesAMail) {
    for (const std::string answer : {"It's too hard", "Too many ads", "It's not for me", "Write to us"}) {
        auto game = Game::playing(nearlyLost(20, {{"IsShowReview", 0}}));
        reachReview(game);
        tapStar(game, 3);
        game.wait(3);
        EXPECT_FALSE(game.shows(kStar));
        EXPECT_FALSE(game.showsText("Later"));
        game.tapText(answer);
        EXPECT_EQ(shownPanel(), PANEL_RESULT);
        EXPECT_EQ(game.savedInt("IsShowReview"), 0);
        EXPECT_THAT(game.host.callsTo("getAdId"), SizeIs(answer == "Write to us" ? 1 : 0));
    }
}

TEST(Review, WithoutAStoreTheLaterButtonLeadsOn) {
    auto game = Game::playing(nearlyLost(20, {{"IsShowReview", 0}}));
    game.host.missingMethods = {"GoReview"};
    reachReview(game);
    tapStar(game, 5);
    EXPECT_EQ(game.savedInt("IsShowReview"), 1);
    EXPECT_FALSE(game.showsText("Later"));
    game.wait(2);
    game.tapText("Later");
    EXPECT_EQ(shownPanel(), PANEL_RESULT);
}

}  // namespace
}  // namespace rig
