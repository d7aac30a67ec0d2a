#include "Play.h"

namespace rig {
namespace {

/// Where the can stands under the middle slot.
constexpr Vec2 kCanOffer{95, -435};

void offerCan(Game& game) {
    game.drag(0, {6, 7});
    ASSERT_TRUE(game.shows(kCan));
}

/// A chequered board with its seventh column full and one gap in its top row: the single clears that row, and the big
/// square then fits nowhere.
const BoardPicture kSeventhColumnFull = [] {
    BoardPicture board = kChequered;
    for (std::string& row : board) row[6] = '#';
    board.front() = "######.#";
    return board;
}();

/// With the single and the big square of that board: the can comes for a video, and the gauge offers its own.
void offerCanBesideTheGaugeVideo(Game& game) {
    offerCan(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("UI/icon_movie_02.png"); }));
}

/// Ends a block reset while the can, paid for with a video, is still in hand.
void resetUnderAPaidCan(Game& game) {
    offerCan(game);
    tapBoard(game, kBlockReset);
    tapBoard(game, kCanOffer);
    game.finishVideo();
    game.wait(2);
}

TEST(Saws, CutAColumnOrARowAndCostOnlyWhenTheyCut) {
    auto game = Game::resumed({".#......", "##..#..#", ".#......"}, {kSingle}, stocked(2));
    useItem(game, kVerticalSaw, {2, 5});
    game.swipe(game.boardPoint(kVerticalSaw), game.boardPoint({0, 500}));
    EXPECT_EQ(game.savedInt("UserItemType1"), 2);

    game.press(game.boardPoint(kVerticalSaw));
    game.moveFinger(below(game, {1, 6}));
    EXPECT_THAT(lit(&BoardCell::select), ElementsAre(Tile{1, 0}, Tile{1, 1}, Tile{1, 2}));
    game.release(below(game, {1, 6}));
    EXPECT_EQ(game.board(), padded({"#...#..#", "........"}));

    useItem(game, kHorizontalSaw, {5, 1});
    expectPictureMatches(game);
    game.restart();
    EXPECT_TRUE(game.boardIsEmpty());
    EXPECT_EQ(game.score(), 20);
    EXPECT_EQ(game.savedInt("UserItemType1"), 1);
    EXPECT_EQ(game.savedInt("UserItemType2"), 1);
}

TEST(Saws, DoNotScoreTheLastDropsLinesAgain) {
    BoardPicture board = kCross;
    board.back()[0] = '#';
    auto game = Game::resumed(board, {kBigSquare}, stocked(1));
    game.drag(0, {2, 2});
    game.wait(2);
    useItem(game, kVerticalSaw, {0, 3});
    game.wait(1);
    EXPECT_EQ(game.score(), 410);
    EXPECT_EQ(game.audio.timesPlayed("sound/1.wav"), 1);
    EXPECT_EQ(missionCount(game, QUEST_TYPE_CELLS_CLEARED), 48);
    EXPECT_EQ(puzzle().getGageChargeCount(), 6);
}

TEST(Items, AGameAllowsElevenCutsAndElevenResets) {
    const BoardPicture twelveCuts = {".......#", "......#.", ".....#..", "....#...",
                                     "....#...", "....#...", "....#...", "####...."};
    auto game = Game::resumed(twelveCuts, {kSingle}, stocked(20));
    for (int column = 0; column < 4; ++column) useItem(game, kVerticalSaw, {column, 4});
    for (int row = 1; row < 8; ++row) useItem(game, kHorizontalSaw, {4, row});
    EXPECT_TRUE(game.boardIsEmpty());
    tapBoard(game, kVerticalSaw);
    EXPECT_FALSE(game.shows("NewUI/btn_saw_01.png") || game.shows("NewUI/btn_saw_02.png"));

    for (int reset = 0; reset < 12; ++reset) {
        tapBoard(game, kBlockReset);
        game.wait(1.5f);
    }
    EXPECT_EQ(game.savedInt("UserItemType3"), 9);

    gameManager().Reset_Game();
    game.wait(2);
    EXPECT_TRUE(game.shows("NewUI/board_saw_btn_01.png"));
}

TEST(Items, OneThatIsOutOfStockOpensItsPanel) {
    for (const auto& [button, panel] : {std::pair{kVerticalSaw, 13}, {kHorizontalSaw, 14}, {kBlockReset, 15}}) {
        auto game = Game::playing(stocked(0));
        tapBoard(game, button);
        EXPECT_EQ(uiManager().getPopupUI_Type_Index(), panel);
    }
}

TEST(BlockReset, DealsAnewOnceAndKeepsThePiecesOutOfReachMeanwhile) {
    auto game = Game::resumed({}, {kSingle, -1, kLyingThree}, stocked(2));
    tapBoard(game, kBlockReset);
    tapBoard(game, kBlockReset);
    game.drag(0, {3, 3});
    expectPictureMatches(game);
    EXPECT_TRUE(game.boardIsEmpty());
    EXPECT_EQ(game.savedInt("UserItemType3"), 1);

    const auto dealt = puzzle().slotTypes();
    EXPECT_EQ(pieceCount(), 3);
    game.restart();
    EXPECT_EQ(puzzle().slotTypes(), dealt);
}

TEST(BlockReset, ThatEndsUnderAnArmedCanKeepsItsPieces) {
    // The reset is spent; the player who leaves before the can is used must not find the old pieces again.
    for (const bool goesHome : {false, true}) {
        auto game = Game::resumed(kChequered, {kSingle, kBigSquare, kSingle}, stocked(1));
        resetUnderAPaidCan(game);
        ASSERT_EQ(puzzle().getItemUseMode(), ITEM_USE_WATERCAN);
        const auto dealt = puzzle().slotTypes();
        if (goesHome) gameManager().leaveForGarden();
        game.wait(2);

        game.restart();
        EXPECT_EQ(puzzle().slotTypes(), dealt);
        EXPECT_EQ(game.savedInt("UserItemType3"), 0);
    }
}

TEST(BlockReset, ThatEndsTheGameTakesTheSawOutOfTheHand) {
    // With the single in the last slot, none of the three can be dealt another.
    auto game = Game::resumed(kChequered, {-1, -1, kSingle}, stocked(1));
    tapBoard(game, kBlockReset);
    game.press(game.boardPoint(kVerticalSaw));
    game.moveFinger(below(game, {3, 3}));
    game.wait(1);
    ASSERT_TRUE(puzzle().getIsGameOver());
    game.release(below(game, {3, 3}));
    EXPECT_EQ(game.board(), kChequered);
    EXPECT_EQ(game.findShown("NewUI/btn_saw_01.png")->getPosition(), kVerticalSaw);
}

TEST(BlockReset, ThatEndsTheGameIsKeptWithWhatItDealtWhenKilled) {
    // As above, the new pieces do not fit: the board withers 2 s after they come.
    const rules::SlotTypes before{-1, -1, kSingle};
    rig::Setup setup = stocked(1);
    setup.save.merge(savedGame(kChequered, {before.begin(), before.end()}, 70));
    rules::SlotTypes dealt{};
    {
        // Every frame commits the count of resets and the pieces together.
        auto game = Game::playing(setup);
        std::set<std::pair<int, std::string>> committed;
        game.afterFrame = [&] { committed.emplace(game.savedInt("UserItemType3"), game.savedString(kSavedBoardInfo)); };
        tapBoard(game, kBlockReset);
        ASSERT_TRUE(game.waitUntil([] { return puzzle().getIsGameOver(); }, 2));
        dealt = puzzle().slotTypes();
        game.wait(3);
        game.afterFrame = nullptr;
        EXPECT_THAT(committed,
                    testing::UnorderedElementsAre(std::pair{1, "70/-1/-1/4"},
                                                  std::pair{0, formatted("70/%d/%d/%d", dealt[0], dealt[1], dealt[2])},
                                                  std::pair{0, "0/100/100/100"}));
    }

    // While the pieces fly, once the new ones have come, after the board has withered.
    std::set<std::string> outcomes;
    for (int tenths = 0; tenths <= 32; ++tenths) {
        SCOPED_TRACE(formatted("killed %.1f s after the tap", 0.1 * tenths));
        auto game = Game::playing(setup);
        tapBoard(game, kBlockReset);
        game.wait(0.1f * static_cast<float>(tenths));
        game.restart();
        const int resets = game.savedInt("UserItemType3");
        if (resets == 1) {
            outcomes.insert("not yet spent");
            EXPECT_EQ(game.board(), kChequered);
            EXPECT_EQ(puzzle().slotTypes(), before);
            EXPECT_FALSE(puzzle().getIsGameOver());
        } else if (game.boardIsEmpty()) {
            outcomes.insert("over");
            EXPECT_EQ(resets, 0);
            EXPECT_EQ(game.score(), 0);
        } else {
            outcomes.insert("spent");
            EXPECT_EQ(resets, 0);
            EXPECT_EQ(game.board(), kChequered);
            EXPECT_EQ(puzzle().slotTypes(), dealt);
            EXPECT_EQ(game.score(), 70);
            // Nothing fits, so the game ends again, and may still be continued.
            EXPECT_TRUE(puzzle().getIsGameOver());
            game.skipTitle();
            EXPECT_TRUE(game.waitUntil([&] { return game.shows(kContinueButton); }, 6));
        }
    }
    EXPECT_THAT(outcomes, testing::SizeIs(3));
}

TEST(WateringCan, IsFreeAtFirstAndClearsThreeByThree) {
    auto game = Game::resumed(kChequered, {kSingle, 5, kSingle});
    offerCan(game);
    EXPECT_TRUE(game.shows("UI/icon_freeitem.png"));
    tapBoard(game, kCanOffer);
    game.wait(1.5f);
    game.tapImage(kPanelButton);
    game.wait(1);
    EXPECT_TRUE(game.shows("UI/tuto_hand.png") && game.showsText(text(kDragCanText)));

    useItem(game, kCanOffer, {1, 1});
    game.drag(2, {7, 6});
    EXPECT_EQ(blockCount(), 33) << "nothing moves while it pours";
    expectPictureMatches(game);
    EXPECT_THAT(game.board(), ElementsAre(".#.#.###", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "....#.#.",
                                          "...#.#.#", "....#.#."));
    EXPECT_EQ(game.score(), 10);
    EXPECT_EQ(missionCount(game, QUEST_TYPE_WATER_CAN), 1);
    EXPECT_EQ(videosAskedFor(game), 0);

    // The long bar still fits nowhere, so the can is back, now for a video.
    EXPECT_FALSE(game.shows("UI/tuto_hand.png") || game.shows("UI/icon_freeitem.png"));
    ASSERT_TRUE(game.shows(kCan));
    EXPECT_EQ(game.findShown(kCan)->getOpacity(), 255);
    tapBoard(game, kCanOffer);
    EXPECT_EQ(videosAskedFor(game), 1);
}

TEST(WateringCan, NeedsItsVideoAndThenStaysArmedUntilItIsUsed) {
    auto game = Game::resumed(kSeventhColumnFull, {kSingle, kBigSquare, kSingle}, stocked(0));
    offerCanBesideTheGaugeVideo(game);
    tapBoard(game, kCanOffer);
    useItem(game, kCanOffer, {3, 3});
    EXPECT_EQ(puzzle().getItemUseMode(), ITEM_USE_NONE);

    tapBoard(game, kCanOffer);
    game.finishVideo();
    game.swipe(game.boardPoint(kCanOffer), game.boardPoint(kGaugePosition + Vec2{0, -40}));
    EXPECT_EQ(videosAskedFor(game), 2) << "letting go over the gauge is not a tap on it";
    const int before = blockCount();
    useItem(game, kCanOffer, {0, 0});
    game.wait(3);
    EXPECT_EQ(blockCount(), before - 2);
    EXPECT_EQ(game.score(), 40) << "the two lines of the drop are not paid again";
    EXPECT_EQ(missionCount(game, QUEST_TYPE_CELLS_CLEARED), 16);
}

TEST(WateringCan, ACanInHandIsHandedBackAfterAKillAndOnlyUntilItPours) {
    // Killed just after "Try it" or the video, or once the guide has begun.
    for (const bool isFree : {true, false}) {
        for (const float seconds : {0.2f, 0.8f}) {
            SCOPED_TRACE(formatted("%s can, killed %.1f s after it was armed", isFree ? "a free" : "a paid", seconds));
            auto game = Game::resumed(kChequered, {kSingle, 5, kSingle}, isFree ? rig::Setup{} : stocked(0));
            offerCan(game);
            tapBoard(game, kCanOffer);
            if (isFree) {
                game.wait(1.5f);
                game.tapImage(kPanelButton);
            } else {
                game.finishVideo();
            }
            game.wait(seconds);
            const BoardPicture armed = game.board();

            game.restart();
            game.skipTitle();
            EXPECT_EQ(game.board(), armed);
            EXPECT_EQ(game.savedInt("UsedWaterCan"), 1);
            game.wait(1);
            EXPECT_TRUE(game.shows("UI/tuto_hand.png") && game.showsText(text(kDragCanText))) << "the guide is back";
            const int blocks = blockCount();
            useItem(game, kCanOffer, {1, 1});
            game.wait(3);
            EXPECT_EQ(blockCount(), blocks - 5) << "the can poured over three by three tiles";
            EXPECT_EQ(videosAskedFor(game), isFree ? 0 : 1);

            game.restart();
            game.skipTitle();
            EXPECT_EQ(puzzle().getItemUseMode(), ITEM_USE_NONE);
            EXPECT_EQ(blockCount(), blocks - 5);
        }
    }
}

TEST(WateringCan, APourIsKeptWithItsUseOrHandedBack) {
    auto game = Game::resumed(kChequered, {kSingle, 5, kSingle}, stocked(0));
    offerCan(game);
    tapBoard(game, kCanOffer);
    game.finishVideo();
    const BoardPicture armed = game.board();
    // The saved board, whether the can is in hand, and its uses.
    using Committed = std::tuple<std::string, bool, int>;
    const auto committed = [&] {
        return Committed{game.savedString(kSavedBoard), game.savedInt(keys::kCanInHand) != 0,
                         missionCount(game, QUEST_TYPE_WATER_CAN)};
    };
    const Committed before = committed();
    ASSERT_TRUE(std::get<1>(before));

    // Killed as it is let go of, while it pours, and just before the bloom.
    for (const float seconds : {0.0f, 1.0f, 1.6f}) {
        SCOPED_TRACE(formatted("killed %.1f s into the pour", seconds));
        useItem(game, kCanOffer, {1, 1});
        game.wait(seconds);
        game.restart();
        game.skipTitle();
        EXPECT_EQ(committed(), before);
        EXPECT_EQ(game.board(), armed);
        EXPECT_EQ(puzzle().getItemUseMode(), ITEM_USE_WATERCAN) << "the can is handed back";
    }

    const int blocks = blockCount();
    std::set<Committed> frames;
    game.afterFrame = [&] { frames.insert(committed()); };
    useItem(game, kCanOffer, {1, 1});
    game.wait(3);
    game.afterFrame = nullptr;
    EXPECT_EQ(blockCount(), blocks - 5);
    EXPECT_THAT(frames, testing::UnorderedElementsAre(before, Committed{game.savedString(kSavedBoard), false, 1}));
    EXPECT_EQ(videosAskedFor(game), 1);
}

TEST(WateringCan, ACanThatTheGameIsLeftWithBeforeItsWateringIsKeptIsHandedBackUncounted) {
    // Left for the garden with the can still carried, while it pours, and in the pause before the grey-out of a game
    // that the watering ended: with three large squares in the tray, a watering in the corner leaves room for none.
    enum class Left { Carried, Pouring, BeforeTheGreyOut };
    for (const Left left : {Left::Carried, Left::Pouring, Left::BeforeTheGreyOut}) {
        const bool endsTheGame = left == Left::BeforeTheGreyOut;
        SCOPED_TRACE(left == Left::Carried ? "a can carried"
                     : endsTheGame         ? "a watering that ends the game"
                                           : "a watering in the middle of a game");
        const Tile tile = endsTheGame ? Tile{0, 0} : Tile{1, 1};
        auto game = endsTheGame ? Game::resumed(kChequered, {kBigSquare, kBigSquare, kBigSquare},
                                                {.save = {{keys::kCanInHand, 2}}})
                                : Game::resumed(kChequered, {kSingle, 5, kSingle}, stocked(0));
        if (!endsTheGame) {
            offerCan(game);
            tapBoard(game, kCanOffer);
            game.finishVideo();
        }
        ASSERT_EQ(puzzle().getItemUseMode(), ITEM_USE_WATERCAN);
        const BoardPicture armed = game.board();
        if (left != Left::Carried) {
            useItem(game, kCanOffer, tile);
            game.wait(endsTheGame ? 2.5f : 1);
        }
        ASSERT_EQ(puzzle().getIsGameOver(), endsTheGame);
        gameManager().leaveForGarden();
        game.wait(1);
        EXPECT_EQ(missionCount(game, QUEST_TYPE_WATER_CAN), 0);

        gameManager().Make_Game_Mode(GAME_MODE_PUZZLE);
        game.wait(2);
        EXPECT_EQ(game.board(), armed);
        EXPECT_EQ(puzzle().getItemUseMode(), ITEM_USE_WATERCAN) << "the can is handed back";
        EXPECT_TRUE(game.shows("UI/tuto_hand.png") && game.showsText(text(kDragCanText)));
        useItem(game, kCanOffer, tile);
        game.wait(6);
        EXPECT_EQ(missionCount(game, QUEST_TYPE_WATER_CAN), 1);
        EXPECT_EQ(videosAskedFor(game), endsTheGame ? 0 : 1);

        // A can whose watering was kept is not handed back again.
        game.restart();
        game.skipTitle();
        EXPECT_EQ(puzzle().getItemUseMode(), ITEM_USE_NONE);
        EXPECT_EQ(missionCount(game, QUEST_TYPE_WATER_CAN), 1);
    }
}

TEST(WateringCan, ACanLeftInHandOutlastsAFullGaugeBoughtOnTheWayBack) {
    // Home, and at once back to the board: until the curtain has closed, the board that was left still takes a tap on
    // its gauge's video, and the full gauge that it pays for must not take the can from the game left in hand.
    auto game = Game::resumed(kSeventhColumnFull, {kSingle, kBigSquare, kSingle}, stocked(0));
    offerCanBesideTheGaugeVideo(game);
    tapBoard(game, kCanOffer);
    game.finishVideo();
    ASSERT_EQ(puzzle().getItemUseMode(), ITEM_USE_WATERCAN);
    gameManager().leaveForGarden();
    gameManager().Make_Game_Mode(GAME_MODE_PUZZLE);
    tapBoard(game, kGaugePosition);
    game.finishVideo();
    game.skipTitle();
    game.wait(2);
    EXPECT_EQ(puzzle().getItemUseMode(), ITEM_USE_WATERCAN);
    game.restart();
    game.skipTitle();
    EXPECT_EQ(puzzle().getItemUseMode(), ITEM_USE_WATERCAN);
}

TEST(WateringCan, OutlastsABlockResetThatDealsNothingThatFits) {
    auto game = Game::resumed(kChequered, {kSingle, kBigSquare, kSingle}, stocked(1));
    resetUnderAPaidCan(game);
    ASSERT_FALSE(puzzle().getIsGameOver());

    useItem(game, kCanOffer, {1, 1});
    game.wait(2);
    EXPECT_FALSE(puzzle().getIsGameOver() || game.showsText(text(kDragCanText)));
    EXPECT_EQ(game.savedInt("UserItemType3"), 0);
}

}  // namespace
}  // namespace rig
