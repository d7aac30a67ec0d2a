// The rig's view of the puzzle board, and its way of moving pieces.

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "rig/Game.h"

namespace rig {

Vec2 Game::boardPoint(Vec2 point) const {
    return gameManager().board()->convertToWorld(point);
}

Vec2 Game::slotPoint(int slot) const {
    return boardPoint(slotHome(slot));
}

Vec2 Game::tilePoint(Tile tile) const {
    return boardPoint(gameManager().board()->tileCentre(tile));
}

Vec2 Game::hold(int slot, Tile corner) {
    const PlayTetris& puzzle = *gameManager().board();
    const Vec2 cornerCell = fromShapeCentre(puzzle.traySlot(slot).type, {}) * (kTileSize / kTrayCellSize);
    Vec2 finger = puzzle.tileCentre({0, 0}) + Vec2{corner.column, corner.row} * kTileSize - cornerCell - kAboveFinger;
    // A finger that stays close to where it pressed is not dragging yet; the side of the tile is far enough.
    if (distance(finger, slotHome(slot)) < 30) finger.x += finger.x < slotHome(slot).x ? -30 : 30;

    press(slotPoint(slot));
    // In change mode it is the first move that lifts the piece.
    moveFinger(boardPoint(finger));
    wait(0.15f);
    moveFinger(boardPoint(finger));
    return boardPoint(finger);
}

void Game::drag(int slot, Tile corner) {
    release(hold(slot, corner));
}

BoardPicture Game::board() const {
    BoardPicture picture(rules::kBoardSide, std::string(rules::kBoardSide, '.'));
    for (const Tile tile : rules::kAllTiles) {
        if (gameManager().board()->cellAt(tile).state != 0)
            picture[rules::kBoardSide - 1 - tile.row][tile.column] = '#';
    }
    return picture;
}

bool Game::boardIsEmpty() const {
    return gameManager().board()->grid() == rules::Grid{};
}

}  // namespace rig
