// The piece under the finger: its lift, its previews, its drop and its flight back.

#include <algorithm>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Placing.h"
#include "core/GameManager.h"

namespace petaloom {
namespace {

constexpr int kLiftAction = 123123;
constexpr float kFlightSeconds = 0.1f;

/// Where a cell of a lifted piece lies from the finger.
Vec2 liftedOffset(const TraySlot& piece, const PieceCell& cell) {
    return fromShapeCentre(piece.type, cell.offset) * (kTileSize / kTrayCellSize) + kAboveFinger;
}

/// Cuts short whatever the cell was doing and sends it to a place measured from the middle of its anchor.
void sendCell(const PieceCell& cell, Vec2 place, float scale, int z) {
    Sprite& sprite = *cell.sprite;
    sprite.stopAllActions();
    sprite.setScale(scale);
    sprite.setLocalZ(z);
    sprite.run(moveTo(kFlightSeconds, sprite.getParent()->getContentCentre() + place));
}

/// Lower rows and columns further right are drawn in front.
int depthOf(rules::Tile tile) {
    return tile.column - rules::kBoardSide * tile.row;
}

}  // namespace

void PlayTetris::setting_Ori_Position(int slotNumber) {
    const TraySlot& piece = _slots[slotNumber - 1];
    int z = 1000;
    for (const PieceCell& cell : piece.cells) sendCell(cell, liftedOffset(piece, cell), kBlockScale, z--);

    _isLifting = true;
    stopAction(kLiftAction);
    run(after(kFlightSeconds, [this] { block_select_Action_End(); }), kLiftAction);
}

void PlayTetris::Moving_Blocks(Vec2 point) {
    selected().anchor->setPosition(point);
    if (!_isLifting) setting_Now_PositionInfo();
}

void PlayTetris::setting_Now_PositionInfo() {
    TraySlot& piece = selected();
    // Only the first cell is looked up, so rounding at a tile's edge cannot tear the shape apart.
    const auto first = tileAt(piece.anchor->getPosition() + liftedOffset(piece, piece.cells.front()));
    if (!first) return hidePreviews();
    const Tiles targets = rules::coveredTiles(piece.type, *first - rules::shapeCells(piece.type).front());
    if (!rules::areFree(grid(), targets)) return hidePreviews();

    // The preview of a new place shows from the next move on.
    if (!_dropTargets.empty() && targets != _dropTargets) {
        hidePreviews();
    } else {
        for (const Tile tile : targets) _board[tile].bright->setVisible(true);
    }
    _dropTargets = targets;
    Check_AbleBlock_MovingScale();
}

void PlayTetris::Check_AbleBlock_MovingScale() {
    for (const Tile tile : rules::kAllTiles) {
        const BoardCell& cell = _board[tile];
        cell.select->setVisible(false);
        cell.select->setLocalZ(5);
        if (!cell.block) continue;
        cell.block->setScale(kBlockScale);
        cell.block->setLocalZ(200 + depthOf(tile));
    }
    if (_selectedSlot == 0) return;

    rules::Grid dropped = grid();
    for (const Tile tile : _dropTargets) dropped[tile] = selected().cells.front().colour;
    for (const Tiles& line : rules::fullLines(dropped)) {
        for (const Tile tile : line) {
            const BoardCell& cell = _board[tile];
            if (cell.block) cell.block->setLocalZ(700 + depthOf(tile));
            cell.select->setLocalZ(600 + depthOf(tile));
            cell.select->setVisible(TutoIndex > rules::TUTO_THREE_COLUMNS || isOnLessonTarget());
        }
    }
}

bool PlayTetris::isOnLessonTarget() const {
    return !_dropTargets.empty() && _dropTargets.front() == rules::lessonTarget(TutoIndex);
}

bool PlayTetris::Check_TouchEnd_MakeAbleBlocks() {
    if (TutoIndex <= TUTO_LESSONS_END && !isOnLessonTarget()) {
        for (const BoardCell& cell : _board) cell.bright->setVisible(false);
        return false;
    }
    return !_dropTargets.empty() && rules::areFree(grid(), _dropTargets) &&
           std::ranges::any_of(_board, [](const BoardCell& cell) { return cell.bright->isVisible(); });
}

void PlayTetris::MoveEnd_setting_BlockPosition() {
    for (const Tile tile : _dropTargets) {
        // It lands at the size it had in the tray, rests a moment and springs up to the size of the board's blocks.
        // The size is set again when the landing starts, since the line preview that ends this touch resizes
        // every block on the board.
        const auto block = addBlock(tile, selected().cells.front().colour);
        block->setScale(kTrayScale);
        block->run(sequence(scaleTo(0, kTrayScale), delay(0.1f), easeElasticOut(scaleTo(1, kBlockScale))));
    }
    selected().removePiece();
    bActionPlay = true;
    Next_Play_Controller();
}

void PlayTetris::init_Select_Blocks() {
    int z = 100;
    for (const PieceCell& cell : selected().cells) {
        sendCell(cell, fromShapeCentre(selected().type, cell.offset), kTrayScale, z--);
    }
    selected().anchor->run(moveTo(kFlightSeconds, slotHome(_selectedSlot - 1)));

    IsTouchEndAction = true;
    run(after(kFlightSeconds, [this] { TouchEnd_Action_End(); }));
}

}  // namespace petaloom
