#include "Play.h"

namespace rig {
namespace {

TEST(Dragging, APieceLiftsPreviewsAndLandsOnAnyScreen) {
    for (const Size screen : {Size{720, 1280}, Size{1080, 2400}, Size{1200, 1600}}) {
        auto game = Game::resumed({"######.."}, {kSmallCorner, kLyingTwo}, {.screen = screen});
        game.wait(2);  // For the balloon to leave the tray.
        Vec2 finger = game.hold(0, {2, 4});
        EXPECT_THAT(lit(&BoardCell::bright), ElementsAre(Tile{3, 4}, Tile{2, 5}, Tile{3, 5}));
        EXPECT_LT(distance(puzzle().traySlot(0).cells[0].sprite->getWorldPosition(), game.tilePoint({3, 4})), 0.1f);
        EXPECT_TRUE(lit(&BoardCell::select).empty());
        game.release(finger);
        EXPECT_EQ(game.board(), padded({"..##....", "...#....", "........", "........", "........", "######.."}));
        EXPECT_EQ(game.audio.timesPlayed("sound/dropflower.wav"), 1);

        finger = game.hold(1, {6, 0});
        EXPECT_EQ(lit(&BoardCell::select).size(), 8u);
        game.release(finger);
        EXPECT_TRUE(lit(&BoardCell::select).empty() && lit(&BoardCell::bright).empty());
        EXPECT_EQ(pieceCount(), 3);
        expectPictureMatches(game);
    }
}

TEST(Dragging, ADropWithoutAPreviewFliesBack) {
    auto game = Game::resumed({"#......."}, {kLyingThree});
    const auto leaveAPreviewFor = [&](Vec2 step) {
        const Vec2 finger = game.hold(0, {1, 0}) + step;
        game.moveFinger(finger);
        game.release(finger);
    };
    const std::function<void()> attempts[] = {
        [&] { game.tap(game.slotPoint(0)); }, [&] { game.drag(0, {6, 3}); },       [&] { game.drag(0, {0, 0}); },
        [&] { leaveAPreviewFor({-80, 0}); },  [&] { leaveAPreviewFor({0, -80}); }, [&] { leaveAPreviewFor({0, 80}); },
    };
    for (const auto& attempt : attempts) {
        attempt();
        EXPECT_EQ(game.board(), padded({"#......."}));
        expectPictureMatches(game);
    }

    game.tap(game.slotPoint(0));
    game.drag(0, {3, 3});
    EXPECT_EQ(blockCount(), 1) << "a piece cannot be caught on its way back";
}

TEST(Dragging, ADroppedBlockRestsAtTraySizeAndSpringsUp) {
    auto game = Game::resumed({"#......."}, {kSingle});
    game.drag(0, {4, 4});
    const auto block = puzzle().cellAt({4, 4}).block;
    ASSERT_TRUE(block);
    // Never smaller than where it starts, so it never shrinks on landing.
    for (float seconds = 0; seconds < 0.1f - kFrame; seconds += kFrame) {
        EXPECT_FLOAT_EQ(block->getScale().x, 0.5f) << seconds;
        game.step();
    }
    game.wait(0.3f);
    EXPECT_GT(block->getScale().x, 0.6f);
    game.wait(1);
    EXPECT_FLOAT_EQ(block->getScale().x, 0.9f);
}

TEST(Dragging, TheNextTouchSettlesACancelledOne) {
    auto game = Game::resumed({"#......."}, {kSingle, kLyingTwo}, stocked(1));
    game.touch(TouchPhase::Cancelled, game.hold(0, {4, 4}));
    game.tap(game.slotPoint(1));
    EXPECT_NE(puzzle().cellAt({4, 4}).state, 0);

    game.press(game.boardPoint(kVerticalSaw));
    game.moveFinger(below(game, {0, 5}));
    game.touch(TouchPhase::Cancelled, below(game, {0, 5}));
    game.drag(1, {5, 6});
    EXPECT_EQ(blockCount(), 4);
    EXPECT_EQ(game.savedInt("UserItemType1"), 1);
}

TEST(Dragging, PiecesThatFitNowhereDimAndTheLastPlaceBlinks) {
    BoardPicture board = kChequered;
    board.back() = "..#.#.#.";
    auto game = Game::resumed(board, {kSingle, kLyingThree, 8});
    game.drag(0, {6, 7});
    EXPECT_EQ(puzzle().traySlot(1).cells[0].sprite->getOpacity(), 85);
    EXPECT_EQ(puzzle().traySlot(2).cells[0].sprite->getOpacity(), 255);
    EXPECT_THAT(lit(&BoardCell::last), ElementsAre(Tile{0, 0}, Tile{1, 0}, Tile{0, 1}));
}

TEST(Clearing, CrossingLinesShareTheirTiles) {
    auto game = Game::resumed(kCross, {kBigSquare}, {.date = localDate(2025, 12, 20)});
    game.drag(0, {2, 2});
    EXPECT_EQ(game.score(), 400);
    EXPECT_TRUE(game.boardIsEmpty());
    EXPECT_EQ(puzzle().getGageChargeCount(), 6);
    EXPECT_EQ(std::ranges::count_if(game.all<Sprite>(),
                                    [](const auto& sprite) { return sprite->getImageName().starts_with("eff_block"); }),
              39);

    // The next drop comes before the clear has sounded, and must not take its counts.
    game.drag(0, {0, 0});
    EXPECT_TRUE(game.waitUntil([&] { return game.audio.timesPlayed("sound/woohoo.wav") == 1; }));
    EXPECT_TRUE(game.showsText("+400"));
    EXPECT_EQ(game.audio.timesPlayed("sound/5.wav"), 1);
    EXPECT_EQ(missionCount(game, 10), 1);
    EXPECT_EQ(missionCount(game, QUEST_TYPE_CELLS_CLEARED), 48);
    EXPECT_EQ(game.savedInt("EventChristmasCount"), 48);
    expectPictureMatches(game);
    EXPECT_THAT(assets().missing(), testing::IsEmpty());
}

/// The upright two clears the two bottom rows, after which the big square fits nowhere.
const BoardPicture kLastRows = {".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.",
                                ".#.#.#.#", "#.#.#.#.", "#######.", "#######."};

/// What the store holds after a frame: the saved score and tray, the moves of several lines, the cells cleared and
/// the event's points.
using Committed = std::tuple<std::string, int, int, int>;

Committed committed(const Game& game) {
    int multiLine = 0;
    for (int type = QUEST_TYPE_MULTI_LINE; type < QUEST_TYPE_MULTI_LINE + 5; ++type)
        multiLine += missionCount(game, type);
    return {game.savedString(kSavedBoardInfo), multiLine, missionCount(game, QUEST_TYPE_CELLS_CLEARED),
            game.savedInt("EventChristmasCount")};
}

Game atChristmas(const BoardPicture& board, const std::vector<int>& tray) {
    return Game::resumed(board, tray, {.date = localDate(2025, 12, 20)});
}

TEST(Clearing, ItsCountsAreStoredWithItsMoveAndShownWithItsSound) {
    // A move that leaves the game playable is kept at once; one that ends it only at the grey-out, 2 s later.
    const struct {
        BoardPicture board;
        std::vector<int> tray;
        Tile corner;
        int lines;
    } moves[] = {{kCross, {kBigSquare}, {2, 2}, 6}, {kLastRows, {kUprightTwo, kBigSquare}, {7, 0}, 2}};
    for (const auto& move : moves) {
        SCOPED_TRACE(formatted("%d lines", move.lines));
        auto game = atChristmas(move.board, move.tray);
        const Committed before = committed(game);
        std::set<Committed> frames;
        game.afterFrame = [&] { frames.insert(committed(game)); };
        game.drag(0, move.corner);
        const bool ends = puzzle().getIsGameOver();
        EXPECT_EQ(ends, move.lines == 2);
        EXPECT_EQ(gameManager().getUserEventScore(), 0);
        EXPECT_TRUE(game.waitUntil(
            [&] { return game.audio.timesPlayed(formatted("sound/%d.wav", std::min(move.lines, 5))) == 1; }, 1));
        EXPECT_EQ(gameManager().getUserEventScore(), 8 * move.lines);
        game.wait(2);
        game.afterFrame = nullptr;

        // The move is kept with its counts or not at all, so that a kill neither loses them nor lets them be won twice.
        const std::string after = ends ? "0/100/100/100" : game.savedString(kSavedBoardInfo);
        EXPECT_THAT(frames, testing::UnorderedElementsAre(before, Committed{after, 1, 8 * move.lines, 8 * move.lines}));
    }
}

TEST(Clearing, TheMoveThatEndsAGameCountsOnceWhenItIsTakenBack) {
    // Before the grey-out keeps the game's end, a kill, or the way home were it taken then, leaves the game as it
    // stood before its last move, which may then be made again.
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "a kill" : "the way home");
        auto game = atChristmas(kLastRows, {kUprightTwo, kBigSquare});
        game.drag(0, {7, 0});
        game.wait(1);
        if (isKilled) {
            game.restart();
        } else {
            gameManager().leaveForGarden();
            game.skipTitle();
            gameManager().Make_Game_Mode(GAME_MODE_PUZZLE);
        }
        game.skipTitle();
        ASSERT_EQ(game.board(), kLastRows);
        EXPECT_EQ(gameManager().getUserEventScore(), 0);
        game.drag(0, {7, 0});
        game.wait(3);
        EXPECT_EQ(committed(game), (Committed{"0/100/100/100", 1, 16, 16}));
        EXPECT_EQ(gameManager().getUserEventScore(), 16);
    }
}

TEST(Clearing, ItsEventPointsAreSettledWhenItIsMade) {
    // The event runs out between the clear, which its move keeps at once, and its sound: the points that show are
    // still those that were stored.
    auto game = atChristmas(kCross, {kBigSquare});
    game.drag(0, {2, 2});
    tables().setEventIndex(EVENT_NONE);
    game.wait(1);
    EXPECT_EQ(game.savedInt("EventChristmasCount"), 48);
    EXPECT_EQ(gameManager().getUserEventScore(), 48);
}

}  // namespace
}  // namespace rig
