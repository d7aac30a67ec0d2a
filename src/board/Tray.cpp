// Dealing pieces into the tray, and whether they still fit.

#include <algorithm>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Dealing.h"
#include "board/rules/Placing.h"
#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr int kDealTries = 5;

}  // namespace

rules::SlotTypes PlayTetris::slotTypes() const {
    return {_slots[0].type, _slots[1].type, _slots[2].type};
}

// The anchor is itself invisible. The piece's cells are its children, so moving or scaling it
// carries the whole piece.
void PlayTetris::addAnchor(int slot) {
    _slots[slot].anchor = _tileLayer->add(Sprite::createFromSheet("block_b01.png"), slotHome(slot), 10000);
    _slots[slot].anchor->setOpacity(0);
}

// Cells are added to those already there, so an earlier piece must have been removed from the slot
// first.
void PlayTetris::addPieceCells(int slot, int type, int colour) {
    TraySlot& piece = _slots[slot];
    piece.type = type;
    int z = 10000;
    for (const Tile step : rules::shapeCells(type)) {
        const Vec2 offset = Vec2{step.column, step.row} * kTrayCellSize;
        const auto sprite = piece.anchor->add(Sprite::createFromSheet(formatted("block_b%02d.png", colour)),
                                              piece.anchor->getContentCentre() + fromShapeCentre(type, offset), z--);
        sprite->setScale(kTrayScale);
        piece.cells.push_back({.sprite = sprite, .colour = colour, .offset = offset});
    }
}

int PlayTetris::calculation_Blocks(int slot) {
    // The draw avoids all three types on record, also those of slots just emptied, since
    // `removePiece` leaves the type standing. With 5, 7 and 9 on record, slot 0 gets none of them;
    // if it draws 3, slot 1 then avoids 3, 7 and 9.
    return _slots[slot].type = rules::drawShape(gameManager().getUserScore(), slotTypes());
}

void PlayTetris::MakeBlock_Type_1_at_Index(int slot, int type) {
    // The anchor may be anywhere: under the last drop, or shrinking into the block reset.
    Sprite& anchor = *_slots[slot].anchor;
    anchor.stopAllActions();
    anchor.setPosition(slotHome(slot));
    anchor.setScale(1);

    addPieceCells(slot, type, TutoIndex <= rules::TUTO_THREE_COLUMNS ? 1 : gameManager().GetBlockInfo_RandomIndex());
    float wait = 0;
    for (const PieceCell& cell : _slots[slot].cells) {
        cell.sprite->setGlobalZ(10000);
        // The cells pop up one after another, 0.07 seconds apart: the fourth starts at 0.21 and is
        // full size at 0.61 seconds.
        cell.sprite->setScale(0);
        cell.sprite->run(sequence(delay(wait), easeBackOut(scaleTo(0.4f, kTrayScale))));
        wait += 0.07f;
    }
}

void PlayTetris::dealTray() {
    emptyTray();
    for (int slot = 0; slot < rules::kSlotCount; ++slot) MakeBlock_Type_1_at_Index(slot, calculation_Blocks(slot));
    if (IsChangeMode) setting_effect_changeIcon(true);
}

void PlayTetris::emptyTray() {
    for (TraySlot& slot : _slots) slot.removePiece();
}

void TraySlot::removePiece() {
    for (const PieceCell& cell : cells) cell.sprite->removeFromParent();
    cells.clear();
}

void TraySlot::setOpacity(int opacity) const {
    for (const PieceCell& cell : cells) cell.sprite->setOpacity(opacity);
}

bool PlayTetris::isTrayEmpty() const {
    return std::ranges::none_of(_slots, &TraySlot::holdsPiece);
}

// Unlike `slotTypes`, which gives the type on record, this gives `SLOT_USED` for a slot without a
// piece, so a piece already played does not count as one that could still fit.
rules::SlotTypes PlayTetris::shapesInTray() const {
    rules::SlotTypes shapes;
    std::ranges::transform(_slots, shapes.begin(),
                           [](const TraySlot& slot) { return slot.holdsPiece() ? slot.type : rules::SLOT_USED; });
    return shapes;
}

void PlayTetris::remake_Blocks() {
    hidePreviews();
    // A deal of which no piece fits is thrown away and dealt anew, five times at most. If none
    // will do, the tray is left empty, which is how a caller can tell.
    for (int attempt = 0; attempt < kDealTries; ++attempt) {
        dealTray();
        if (Check_Able_Block()) return;
    }
    emptyTray();
}

// Besides answering, this dims the pieces that do not fit and may offer the can. When nothing
// fits, no can is offered here and the caller decides what follows.
bool PlayTetris::Check_Able_Block() {
    const rules::Grid skins = grid();
    bool anyFits = false;
    for (const TraySlot& slot : _slots) {
        const bool fits = slot.holdsPiece() && rules::fits(skins, slot.type);
        // The opacities must be set before the call below, because `Make_reward_result_boom` reads
        // them to find a piece that does not fit.
        slot.setOpacity(fits ? 255 : kDimmed);
        anyFits |= fits;
    }
    if (anyFits) Make_reward_result_boom();
    return anyFits;
}

void PlayTetris::Check_AbleBlock_LastOne() {
    const auto placement = rules::lastPlacement(grid(), shapesInTray());
    // A lesson keeps its target lit.
    if (placement || !isInLesson()) hidePreviews();
    // Without a placement the list is empty and nothing is lit.
    for (const Tile tile : placement.value_or(Tiles{})) {
        _board[tile].last->setVisible(true);
        _board[tile].last->run(blinkForever(55));
    }
}

void PlayTetris::make_block_delaytime() {
    // A new tray is dealt only once the last piece is gone; while one is left, the saws are not
    // looked at either.
    if (!isTrayEmpty()) return;
    dealTray();
    offerSaws();
}

}  // namespace petaloom
