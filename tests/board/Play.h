#pragma once

// What the board's tests share: some boards, some gestures, and the check that the picture tells the truth.

#include <gmock/gmock.h>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "core/SaveKeys.h"
#include "core/Texts.h"
#include "rig/Game.h"

namespace rig {

using testing::ElementsAre;

constexpr int kSmallCorner = 7;
constexpr int kLyingTwo = 27;
constexpr int kUprightTwo = 28;

using petaloom::keys::kSavedBoard;
using petaloom::keys::kSavedBoardInfo;
constexpr const char* kCan = "UI/item_watering_can.png";
constexpr const char* kContinueButton = "UI/btn_movie.png";
constexpr const char* kPanelButton = "UI/btn_small_01.png";

constexpr Vec2 kVerticalSaw{-290, -306};
constexpr Vec2 kHorizontalSaw{-205, -306};
constexpr Vec2 kBlockReset{290, -303};

/// Only the single fits.
inline const BoardPicture kChequered = {".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.",
                                        ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#."};

inline PlayTetris& puzzle() {
    return *gameManager().board();
}

/// The eight rows of a board whose bottom ones are given.
inline BoardPicture padded(BoardPicture rows) {
    rows.insert(rows.begin(), rules::kBoardSide - rows.size(), "........");
    return rows;
}

/// A player who owns so many of each item, and has had the free uses.
inline Setup stocked(int items) {
    return {.save = {{"UserItemType1", items},
                     {"UserItemType2", items},
                     {"UserItemType3", items},
                     {"UsedWaterCan", 1},
                     {"UsedRotate", 1}}};
}

inline int missionCount(const Game& game, int type) {
    return game.savedInt(formatted("QuestCount1_Type_%d", type));
}

inline int videosAskedFor(const Game& game) {
    return static_cast<int>(game.host.callsTo("ShowADs").size());
}

inline int blockCount() {
    return static_cast<int>(std::ranges::count_if(puzzle().grid(), [](int skin) { return skin != 0; }));
}

inline int pieceCount() {
    return puzzle().traySlot(0).holdsPiece() + puzzle().traySlot(1).holdsPiece() + puzzle().traySlot(2).holdsPiece();
}

/// The tiles on which one kind of highlight shows, such as `&BoardCell::select`.
inline rules::Tiles lit(Ref<Sprite> BoardCell::*highlight) {
    rules::Tiles tiles;
    for (const Tile tile : rules::kAllTiles) {
        if ((puzzle().cellAt(tile).*highlight)->isVisible()) tiles.push_back(tile);
    }
    return tiles;
}

/// Where the finger must be for a carried item to hang over the tile.
inline Vec2 below(const Game& game, Tile tile) {
    return game.boardPoint(puzzle().tileCentre(tile) - kAboveFinger);
}

/// Carries the item that stands at a point of the board to a tile.
inline void useItem(Game& game, Vec2 item, Tile tile) {
    game.swipe(game.boardPoint(item), below(game, tile));
}

inline void tapBoard(Game& game, Vec2 point) {
    game.tap(game.boardPoint(point));
}

/// Lets the animations end; then every block and every tray cell must have its sprite, in place, and no other be left.
inline void expectPictureMatches(Game& game) {
    game.wait(5);
    std::size_t expected = blockCount();
    for (const Tile tile : rules::kAllTiles) {
        const BoardCell& cell = puzzle().cellAt(tile);
        ASSERT_EQ(cell.block != nullptr, cell.state != 0);
        if (!cell.block) continue;
        EXPECT_THAT(cell.block->getImageName(), testing::MatchesRegex(formatted("block_[cde]%02d.png", cell.state)));
        EXPECT_EQ(cell.block->getPosition(), puzzle().tileCentre(tile));
    }
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        const TraySlot& piece = puzzle().traySlot(slot);
        expected += 1 + piece.cells.size();
        for (const PieceCell& cell : piece.cells) {
            const Vec2 place = game.boardPoint(slotHome(slot) + fromShapeCentre(piece.type, cell.offset));
            EXPECT_TRUE(cell.sprite->isShown());
            EXPECT_LT(distance(cell.sprite->getWorldPosition(), place), 0.1f);
            EXPECT_EQ(cell.sprite->getScale(), Vec2(0.5f, 0.5f));
        }
    }
    const auto isBlockOrFlower = [](const Ref<Sprite>& sprite) {
        return sprite->getImageName().starts_with("block_") || sprite->getImageName().starts_with("eff_block");
    };
    EXPECT_EQ(std::ranges::count_if(game.all<Sprite>(), isBlockOrFlower), expected);
}

}  // namespace rig
