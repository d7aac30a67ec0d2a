/*
 * Plays games up to their last move, or breaks them off midway, and checks what is stored and
 * shown afterwards. Many tests start from `nearlyLost()`, let `lose()` make the final drop, and
 * then follow the end in its order: the grey-out that stores it, the continue offer, the blooming
 * away, the result panel. `game.restart()` plays the part of a kill, so whatever is read after it
 * must have come from the store. The helpers that take no game read the running one through
 * `puzzle()`, `gameManager()` and `uiManager()`.
 */
#include "Play.h"
#include "board/rules/Placing.h"

namespace rig {
namespace {

/// One drop from the end.
Game nearlyLost(rig::Setup setup = {}) {
    // `merge` and `emplace` leave keys that are already there alone, so an entry that a test
    // passes in `setup` wins over these defaults.
    setup.save.merge(savedGame(kChequered, {kSingle, kBigSquare}, 70));
    setup.save.emplace("UserBestScore", 1000);
    return Game::playing(std::move(setup));
}

// The single goes into the gap at {6, 7}, after which the big square left in the tray fits
// nowhere.
void lose(Game& game) {
    game.drag(0, {6, 7});
    ASSERT_TRUE(puzzle().getIsGameOver());
}

// False means that no offer came within 6 s. Tests that expect none therefore let those 6 s pass
// before they go on.
bool waitForOffer(Game& game) {
    return game.waitUntil([&] { return game.shows(kContinueButton); }, 6);
}

// A timeout is not reported here: the index is returned either way, and the caller's comparison
// has to catch it.
int waitForPanel(Game& game) {
    game.waitUntil([] { return uiManager().IsShow_PupUpUI(); });
    return uiManager().getPopupUI_Type_Index();
}

/// Careless play soon fills the board.
void playUntilOver(Game& game) {
    // The cap ends the loop even if the board never fills. A slot whose piece has no place is
    // skipped, but still uses up one of the 500 rounds.
    for (int move = 0; move < 500 && !puzzle().getIsGameOver(); ++move) {
        const int slot = move % rules::kSlotCount;
        const auto places = rules::placements(puzzle().grid(), puzzle().traySlot(slot).type);
        if (places.empty()) continue;
        // A placement lists the tiles that the piece would cover, while `drag` wants the tile of
        // its origin. Taking the shape's first cell from the first tile gives it: tile {3, 4} less
        // cell {0, 1} is {3, 3}.
        game.drag(slot, places[places.size() / 2][0] - rules::shapeCells(puzzle().traySlot(slot).type)[0]);
    }
}

/// A piece in the bottom-left corner, cut away: 10 points, and 3 more after a continue.
void scoreWithASaw(Game& game) {
    // Each call spends one vertical saw, so the test has to stock as many as the calls it makes.
    game.drag(0, {0, 0});
    useItem(game, kVerticalSaw, {0, 4});
    game.step();
}

TEST(SavedBoard, AKilledGameResumesWithItsBoardTrayAndScore) {
    auto game = Game::resumed({"3.9.....", ".2222222"}, {kSmallCorner, kSingle, kLyingThree});
    game.drag(1, {0, 0});
    const rules::Grid blocks = puzzle().grid();
    // The third piece is only lifted, not dropped, so the save must still list it: 10 points for
    // the cleared row, the corner (7), a used slot (-1) and the lying three (3).
    game.hold(2, {4, 4});
    EXPECT_EQ(game.savedString(kSavedBoardInfo), "10/7/-1/3");

    game.restart();
    EXPECT_EQ(puzzle().grid(), blocks);
    EXPECT_EQ(puzzle().cellAt({2, 1}).state, 9);
    EXPECT_THAT(puzzle().slotTypes(), ElementsAre(kSmallCorner, rules::SLOT_USED, kLyingThree));
    EXPECT_EQ(game.score(), 10);
    expectPictureMatches(game);
}

TEST(SavedBoard, ADamagedOneCanBePlayed) {
    // The board text has far fewer entries than the 64 tiles, and some are out of range. The
    // scores try both ends: a negative one that was kept would give -40 + 10 = -30, and a sum that
    // wrapped past 2147483647 would be negative too, so both would fail the check for at least 10.
    for (const char* info : {"-40/-1/-1/-1", "0/77/-9/100", "2147483647/4/4/4"}) {
        auto game =
            Game::playing({.save = {{kSavedBoard, "99/15/-4/1/1/1/1/1/1/1/1/1/1/1/1/1/"}, {kSavedBoardInfo, info}}});
        EXPECT_EQ(pieceCount(), 3) << info;
        game.drag(0, {2, 3});
        EXPECT_GE(game.score(), 10) << "the full row goes with the first drop";
        EXPECT_EQ(puzzle().cellAt({0, 0}).state, 1);
        expectPictureMatches(game);
    }
}

TEST(SavedBoard, OneWhereNothingFitsEnds) {
    auto game = Game::resumed(kChequered, {kBigSquare});
    EXPECT_TRUE(waitForOffer(game));
    EXPECT_EQ(waitForPanel(game), PANEL_RESULT);
}

TEST(SavedBoard, OneWhereNothingFitsEndsInItsResultAlsoWithItsContinueSpent) {
    // No offer comes, and the end runs its course under the title of the start.
    auto game = Game::resumed(kChequered, {kBigSquare}, {.save = {{"UserCurrentMapLocalSaveRetryCount", 1}}});
    EXPECT_FALSE(waitForOffer(game));
    EXPECT_EQ(waitForPanel(game), PANEL_RESULT);
}

TEST(GameOver, TheBoardWithersAndBloomsAwayIntoTheResult) {
    auto game = nearlyLost();
    lose(game);
    game.wait(1.8f);
    // The last move is not stored before the grey-out, so at 1.8 s the save still has the single
    // (4) and the big square (1) in the tray.
    EXPECT_EQ(game.savedString(kSavedBoardInfo), "70/4/1/-1");
    game.wait(0.7f);
    EXPECT_EQ(game.savedString(kSavedBoard), "");
    EXPECT_EQ(game.savedString(kSavedBoardInfo), "0/100/100/100");
    // The withering spreads over the board: 2.5 s after the drop it has reached the top right
    // corner, but not yet the bottom left.
    EXPECT_EQ(puzzle().cellAt({7, 7}).block->getColor(), (Color{187, 125, 123}));
    EXPECT_EQ(puzzle().cellAt({0, 0}).block->getColor(), Color{});

    EXPECT_TRUE(waitForOffer(game));
    EXPECT_EQ(waitForPanel(game), PANEL_RESULT);
    EXPECT_TRUE(game.boardIsEmpty());
    EXPECT_EQ(missionCount(game, QUEST_TYPE_TOTAL_POINTS), 70);

    // While the result sequence runs, a button can only hurry it. The wait lets it finish, so that
    // the tap starts a new game.
    game.wait(12);
    game.tapImage("UI/btn_play_big.png");
    expectPictureMatches(game);
    EXPECT_EQ(game.score(), 0);
    game.drag(0, {2, 2});
    EXPECT_EQ(pieceCount(), 2);
}

TEST(GameOver, AVideoContinuesOnceAndWithABonus) {
    auto game = nearlyLost(stocked(1));
    lose(game);
    ASSERT_TRUE(waitForOffer(game));
    game.tapImage(kContinueButton);
    game.finishVideo();
    expectPictureMatches(game);
    EXPECT_TRUE(game.boardIsEmpty());
    EXPECT_EQ(missionCount(game, QUEST_TYPE_CONTINUE), 1);

    scoreWithASaw(game);
    // 70 from the save, 10 for the cut and 3 for the bonus.
    EXPECT_EQ(game.score(), 83);

    playUntilOver(game);
    EXPECT_FALSE(waitForOffer(game));
    EXPECT_EQ(waitForPanel(game), PANEL_RESULT);
}

TEST(GameOver, AContinueIsKeptWithItsGame) {
    // Killed in the frame that the video pays, while the board blooms away, and once the new pieces have come.
    for (const float seconds : {0.0f, 1.0f, 4.0f}) {
        SCOPED_TRACE(formatted("killed %.1f s after the video", seconds));
        // Two saws, one for the continued game and one for the game after it.
        auto game = nearlyLost(stocked(2));
        lose(game);
        ASSERT_TRUE(waitForOffer(game));
        game.tapImage(kContinueButton);
        game.finishVideo();
        game.wait(seconds);
        game.restart();
        game.skipTitle();
        EXPECT_TRUE(game.boardIsEmpty());
        EXPECT_EQ(pieceCount(), 3);
        scoreWithASaw(game);
        EXPECT_EQ(game.score(), 83) << "the bonus is still paid";

        playUntilOver(game);
        EXPECT_FALSE(waitForOffer(game)) << "a game has one continue";
        EXPECT_EQ(waitForPanel(game), PANEL_RESULT);
        // The first end has already counted 70, so the second may add only what came since: with a
        // final score of 200, that is 130.
        EXPECT_EQ(missionCount(game, QUEST_TYPE_TOTAL_POINTS), game.score()) << "counted once over both ends";

        // The next game has a continue of its own, and no bonus before it.
        game.restart();
        game.skipTitle();
        scoreWithASaw(game);
        EXPECT_EQ(game.score(), 10);
    }
}

TEST(GameOver, ItsPointsAreCountedWithItsEnd) {
    // The saved score and tray, and the points counted.
    using Committed = std::pair<std::string, int>;
    const auto committed = [](const Game& game) {
        return Committed{game.savedString(kSavedBoardInfo), missionCount(game, QUEST_TYPE_TOTAL_POINTS)};
    };
    const Committed before{"70/4/1/-1", 0};
    const Committed after{"0/100/100/100", 70};
    {
        auto game = nearlyLost();
        // The set keeps each distinct pair that some frame ended with. A frame with the game
        // cleared but its points missing, or with the points counted and the game still saved,
        // would add a third.
        std::set<Committed> frames;
        game.afterFrame = [&] { frames.insert(committed(game)); };
        lose(game);
        EXPECT_EQ(waitForPanel(game), PANEL_RESULT);
        // The callback refers to `frames`, which is destroyed before `game`.
        game.afterFrame = nullptr;
        EXPECT_THAT(frames, testing::UnorderedElementsAre(before, after));
    }

    // Killed during the offer, or as the board blooms away.
    for (const bool isDeclined : {false, true}) {
        SCOPED_TRACE(isDeclined ? "killed as the board blooms away" : "killed during the offer");
        auto game = nearlyLost();
        lose(game);
        ASSERT_TRUE(waitForOffer(game));
        if (isDeclined) {
            gameManager().EndGame_Action();
            game.wait(1);
        }
        game.restart();
        game.skipTitle();
        EXPECT_EQ(game.score(), 0) << "the game is over";
        EXPECT_EQ(missionCount(game, QUEST_TYPE_TOTAL_POINTS), 70);
    }
}

TEST(GameOver, ItIsCountedAsPlayedAndFinishedOnceWhereverAKillComes) {
    // The veteran has finished 10 games. A continued game goes on, and is counted when it ends again.
    enum class Killed { DuringTheOffer, AsTheBoardBloomsAway, OnTheResult, AfterTheResult, AfterAContinue };
    for (const Killed killed : {Killed::DuringTheOffer, Killed::AsTheBoardBloomsAway, Killed::OnTheResult,
                                Killed::AfterTheResult, Killed::AfterAContinue}) {
        SCOPED_TRACE(static_cast<int>(killed));
        auto game = nearlyLost();
        lose(game);
        ASSERT_TRUE(waitForOffer(game));
        if (killed == Killed::AfterAContinue) {
            game.tapImage(kContinueButton);
            game.finishVideo();
        } else if (killed != Killed::DuringTheOffer) {
            gameManager().EndGame_Action();
            game.wait(1);
        }
        if (killed == Killed::OnTheResult || killed == Killed::AfterTheResult) {
            ASSERT_EQ(waitForPanel(game), PANEL_RESULT);
            // The game is counted by the time its result shows, so the kills from here on must not
            // count it again.
            EXPECT_EQ(missionCount(game, QUEST_TYPE_GAMES_PLAYED), 1);
        }
        if (killed == Killed::AfterTheResult) {
            game.wait(8);
            game.tapImage("UI/btn_play_big.png");
            game.skipTitle();
            EXPECT_EQ(game.savedInt("GamePlayCount_All"), 11);
        }
        game.restart();
        game.skipTitle();
        const bool goesOn = killed == Killed::AfterAContinue;
        // A finished game brings the veteran from 10 to 11 at whichever stage the kill came; 12
        // would mean that the restart had counted it twice.
        EXPECT_EQ(game.savedInt("GamePlayCount_All"), goesOn ? 10 : 11);
        EXPECT_EQ(missionCount(game, QUEST_TYPE_GAMES_PLAYED), goesOn ? 0 : 1);
    }
}

TEST(GameOver, AContinuedGameIsKeptBeforeItsNextMove) {
    auto game = nearlyLost();
    lose(game);
    ASSERT_TRUE(waitForOffer(game));
    game.tapImage(kContinueButton);
    game.finishVideo();
    // The new pieces come only after the board has bloomed away. Killing the game before any of
    // them is dropped shows that the deal itself is stored.
    ASSERT_TRUE(game.waitUntil([] { return pieceCount() == 3 && !puzzle().getIsGameOver(); }, 6));
    const auto tray = puzzle().slotTypes();

    game.restart();
    EXPECT_EQ(game.score(), 70);
    EXPECT_TRUE(game.boardIsEmpty());
    EXPECT_EQ(puzzle().slotTypes(), tray);
}

TEST(GameOver, ALaterGameMayAskForAReviewInTheNewYear) {
    for (const auto& [gamesStarted, panel] : {std::pair{1, PANEL_RESULT}, {2, PANEL_REVIEW}}) {
        // Days count from 0, so 20 January is 19, which is less than the stored 364 although it
        // comes later. The stored day changes only when the review panel opens.
        auto game = nearlyLost({.save = {{"IsShowReview", 0}, {"ReviewDay", 364}}, .date = localDate(2026, 1, 20)});
        gameManager().setGamePlayCount(gamesStarted);
        lose(game);
        EXPECT_EQ(waitForPanel(game), panel);
        EXPECT_EQ(game.savedInt("ReviewDay"), panel == PANEL_REVIEW ? 19 : 364);
    }
}

TEST(Leaving, ABlockResetInFlightLeavesTheSavedGameAlone) {
    auto game = nearlyLost(stocked(1));
    tapBoard(game, kBlockReset);
    gameManager().leaveForGarden();
    // Tapped once more after leaving: neither this tap nor the reset already in flight may spend
    // the one in stock.
    tapBoard(game, kBlockReset);
    game.wait(3);
    game.restart();
    EXPECT_EQ(game.board(), kChequered);
    EXPECT_EQ(game.savedInt("UserItemType3"), 1);
}

TEST(Leaving, TheContinueOfferDoesNotFollowIntoTheGarden) {
    auto game = nearlyLost();
    lose(game);
    game.wait(4.5f);
    gameManager().leaveForGarden();
    EXPECT_FALSE(waitForOffer(game));
}

TEST(Leaving, AClearCountsEvenWhenThePlayerLeavesBeforeItSounds) {
    const std::function<void()> ways[] = {[] { gameManager().leaveForGarden(); }, [] { gameManager().Reset_Game(); }};
    for (const auto& leave : ways) {
        auto game = Game::resumed(kCross, {kBigSquare}, {.date = localDate(2025, 12, 20)});
        game.drag(0, {2, 2});
        leave();
        game.wait(3);
        // The drop clears three rows and three columns. The count goes by lines, 6 x 8 = 48, so
        // the nine tiles where they cross count twice.
        EXPECT_EQ(missionCount(game, QUEST_TYPE_MULTI_LINE + 4), 1);
        EXPECT_EQ(missionCount(game, QUEST_TYPE_CELLS_CLEARED), 48);
        EXPECT_EQ(game.savedInt("EventChristmasCount"), 48);
        EXPECT_EQ(game.audio.timesPlayed("sound/5.wav"), 0);
    }
}

TEST(Leaving, ANewGameInheritsNothingThatWasUnderWay) {
    const std::function<void(Game&)> interrupted[] = {
        [](Game& game) {
            game.hold(0, {6, 7});
        },
        [](Game& game) { game.tap(game.slotPoint(0)); },
        [](Game& game) { tapBoard(game, kBlockReset); },
        [](Game& game) { game.press(game.boardPoint(kVerticalSaw)); },
        [](Game& game) { lose(game); },
    };
    for (const auto& begin : interrupted) {
        auto game = nearlyLost(stocked(1));
        begin(game);
        gameManager().Reset_Game();
        // Two of the beginnings leave a finger down, with a piece or a saw in hand. Letting go
        // after the reset must neither drop the one nor cut with the other in the new game.
        game.release(below(game, {6, 7}));
        expectPictureMatches(game);
        EXPECT_TRUE(game.boardIsEmpty() && lit(&BoardCell::bright).empty());
        EXPECT_FALSE(game.shows(kContinueButton));
        game.drag(0, {2, 2});
        EXPECT_EQ(pieceCount(), 2);
    }
}

}  // namespace
}  // namespace rig
