// The item buttons, carrying an item over the board, the delivery of new ones, and the block reset.

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Placing.h"
#include "board/rules/Points.h"
#include "core/Counts.h"
#include "core/GameManager.h"
#include "core/SaveKeys.h"
#include "ui/RewardEffects.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace petaloom {

// Board, icon and count are separate nodes on the playing board, not children of one another, so
// each has to be switched by itself.
void PlayTetris::ItemButton::setVisible(bool visible) const {
    board->setVisible(visible);
    icon->setVisible(visible);
    count->setVisible(visible);
}

void PlayTetris::init_Item_UI() {
    const auto addButton = [this](const char* boardImage, BuyItemType item, float x, float iconY) {
        ItemButton button{add(Sprite::create(boardImage), {x, -306}, 3),
                          add(Sprite::create(itemIcon(item)), {x, iconY}, 4),
                          add(makeNumberLabel("", 24), {x, -326}, 5)};
        // Use_Block_Reset() springs its icon back to this same scale.
        button.icon->setScale(kIconScale);
        return button;
    };
    _verticalSaw = addButton("NewUI/board_saw_btn_01.png", BUY_ITEM_SAW_VERTICAL, -290, -306);
    _horizontalSaw = addButton("NewUI/board_saw_btn_02.png", BUY_ITEM_SAW_HORIZONTAL, -205, -306);
    _blockReset = addButton("NewUI/board_saw_btn_03.png", BUY_ITEM_BLOCK_RESET, 290, -303);
    // The labels are empty until now, and all three buttons must exist before they can be filled.
    setting_Items_count();
}

void PlayTetris::setting_Items_count() {
    _verticalSaw.count->setText(std::to_string(gameManager().getUserItem_1_Count()));
    _horizontalSaw.count->setText(std::to_string(gameManager().getUserItem_2_Count()));
    _blockReset.count->setText(std::to_string(gameManager().getUserItem_3_Count()));
}

// Takes one away without looking at the stock, so the caller checks first that there is one, as
// tapBlockReset() does. The labels are written afresh because they do not follow the count by
// themselves.
void PlayTetris::spendItem(BuyItemType item) {
    gameManager().addItems(item, -1);
    setting_Items_count();
}

// Shows the delivery but does not add saws or block resets to the stock; the caller does that, as
// Delay_getItemAction_H_at_Tutorial() shows. A type without a case below flies from the right of
// the middle to the gauge.
void PlayTetris::Buy_Item_Action(int type, int count) {
    const auto item = static_cast<BuyItemType>(type);
    Vec2 from{70, 0};
    Vec2 to = kGaugePosition;
    switch (item) {
        case BUY_ITEM_SAW_VERTICAL:
        case GIFT_ITEM_SAW_VERTICAL:
            from = {-70, 0};
            to = _verticalSaw.board->getPosition();
            break;
        case BUY_ITEM_SAW_HORIZONTAL:
        case GIFT_ITEM_SAW_HORIZONTAL: to = _horizontalSaw.board->getPosition(); break;
        case BUY_ITEM_BLOCK_RESET:
        case GIFT_ITEM_BLOCK_RESET: to = _blockReset.icon->getPosition(); break;
        case GIFT_ITEM_FULL_GAUGE:
            // The charge counts from this moment, while the dial turns only when the gift lands.
            GageChargeCount = rules::kFullCharge;
            _gauge.freeTag->setVisible(false);
            break;
    }
    // Relies on the order of the enum: everything from GIFT_ITEM_SAW_VERTICAL up counts as a gift,
    // so a new item for sale has to stand before it.
    if (item >= GIFT_ITEM_SAW_VERTICAL) {
        // Stays at the highest number instead of overflowing, and is stored before the flight, so
        // leaving in mid-flight does not lose the count.
        _giftsToday = saturatingAdd(_giftsToday, 1);
        store().setInt(keys::kPresentGiveCount, _giftsToday);
    }

    // The label changes on landing, and shows whatever stock is on record at that moment.
    flyItem(*this, itemIcon(item), from, to, count, [this, item] {
        setting_Items_count();
        if (item == GIFT_ITEM_FULL_GAUGE) setting_Progress_gage();
    });
}

// Null in every mode but the three below. carriedItemTarget() and Moving_Blocks_UseItem() use the
// result untested, so they may be called only while a saw or the can is in use.
Node* PlayTetris::carriedItem() const {
    switch (ItemUseMode) {
        case ITEM_USE_SAW_VERTICAL: return _verticalSaw.icon.get();
        case ITEM_USE_SAW_HORIZONTAL: return _horizontalSaw.icon.get();
        case ITEM_USE_WATERCAN: return _can.offer.get();
        default: return nullptr;
    }
}

std::optional<rules::Tile> PlayTetris::carriedItemTarget() const {
    // Goes by the item's own position, which lies kAboveFinger away from the touch, so the tile
    // under the picture is hit and not the one under the finger. Empty when that is off the board.
    return tileAt(carriedItem()->getPosition());
}

// The tiles that the item would act on, leaving out those without a block: a vertical saw takes
// the target's column, a horizontal one its row, and the can the tiles around it.
rules::Tiles PlayTetris::blocksInReach(Tile target) const {
    switch (ItemUseMode) {
        case ITEM_USE_SAW_VERTICAL: return rules::withBlocks(grid(), rules::columnTiles(target.column));
        case ITEM_USE_SAW_HORIZONTAL: return rules::withBlocks(grid(), rules::rowTiles(target.row));
        default: return rules::withBlocks(grid(), rules::tilesAround(target));
    }
}

void PlayTetris::Moving_Blocks_UseItem(Vec2 point) {
    if (ItemUseMode == ITEM_USE_WATERCAN) liftCan();
    // Has to come before the preview, which reads the target from the item's position.
    carriedItem()->setPosition(point + kAboveFinger);
    setting_Now_PositionInfo_UseItem();
}

void PlayTetris::setting_Now_PositionInfo_UseItem() {
    // Cleared before the target is known, so that marks from the last place also vanish when the
    // item leaves the board.
    hidePreviews();
    if (const auto target = carriedItemTarget()) {
        for (const Tile tile : blocksInReach(*target)) _board[tile].select->setVisible(true);
    }
}

void PlayTetris::tapBlockReset() {
    // Between two games the tray is empty: there is nothing to throw away, and nothing to save.
    if (_blockResetUses >= kMostUses || isTrayEmpty()) return;
    if (gameManager().getUserItem_3_Count() < 1) {
        uiManager().UIShow_UIPupup(true, POPUP_BUY_BLOCK_RESET);
    } else {
        Use_Block_Reset();
    }
}

// Sends the pieces to the button from the last slot to the first, 0.2 seconds apart, and deals new
// ones when they are in. Empty slots cost no time. Three pieces start at 0, 0.2 and 0.4, so the
// last lands at 1.1 and the deal comes at 0.6 + 0.7 = 1.3 seconds.
void PlayTetris::Use_Block_Reset() {
    constexpr float kFlightSeconds = 0.7f;
    float wait = 0;
    for (auto slot = _slots.rbegin(); slot != _slots.rend(); ++slot) {
        if (!slot->holdsPiece()) continue;
        // A piece has shrunk to nothing after 0.55 seconds, shortly before its flight of 0.7 ends.
        slot->anchor->run(
            sequence(delay(wait), spawn(easeSineOut(moveTo(kFlightSeconds, _blockReset.icon->getPosition())),
                                        sequence(scaleTo(0.35f, 2), scaleTo(0.2f, 0)))));
        wait += 0.2f;
    }
    _blockReset.icon->stopAllActions();
    _blockReset.icon->run(sequence(scaleTo(0.2f, 1.5f), delay(1), easeElasticOut(scaleTo(0.2f, kIconScale))));
    run(after(wait + kFlightSeconds, [this] { End_Action_Use_Block_Reset(); }), kBlockResetAction);
}

void PlayTetris::End_Action_Use_Block_Reset() {
    dealTray();
    // Read before hideCan() is called and kept for the end of the method, so both decisions rest
    // on the same answer.
    const bool isCanInUse = ItemUseMode == ITEM_USE_WATERCAN || _isWatering;
    if (!isCanInUse) hideCan();
    hidePreviews();
    Check_AbleBlock_LastOne();

    // The use and the spent item have to be booked before the save below, which would otherwise
    // keep the new pieces without their price.
    ++_blockResetUses;
    spendItem(BUY_ITEM_BLOCK_RESET);
    // The spent reset is kept with the pieces that it bought, also when none of them fits: a game taken up again
    // from here ends as this one is about to, and does not hand back the old pieces for nothing.
    Save_Current_Map_for_Restart();
    // A can that was paid for meanwhile has the last word on whether the new pieces fit.
    if (!isCanInUse) Next_Play_Controller();
}

}  // namespace petaloom
