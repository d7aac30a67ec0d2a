/*
 * Makes one row of the block-skin list and shows its state. The row itself is only the button;
 * addDetails puts flower, mark and optional lock into the parent list at the row's position, then
 * refresh sets their visibility from the stored state.
 */
#include "ui/UIBlockItem.h"

#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {

UIBlockItem::UIBlockItem(int skin, Callback callback) : _skin(skin) {
    setImage("NewUI/sel_btn.png");
    setCallback(std::move(callback));
}

void UIBlockItem::addDetails(bool withLock) {
    Node& list = *getParent();
    _inUseMark = list.add(Sprite::create("NewUI/sel_used.png"), getPosition() - Vec2{0, 5}, 3);
    // The flower fills 90% of the row's width and lies at depth 2, below the mark at 3 and the
    // lock at 4.
    scaleToWidth(*list.add(Sprite::create(flowerIcon(_skin)), getPosition(), 2), 0.9f * getContentSize().width);
    if (withLock) _lock = list.add(Sprite::create(kLockImage), getPosition(), 4);
    refresh();
}

void UIBlockItem::refresh() {
    const int state = gameManager().GetBlockInfo_Used(index());
    _inUseMark->setVisible(state == BLOCK_SKIN_IN_USE);
    if (_lock) _lock->setVisible(state == BLOCK_SKIN_NOT_OWNED);
}

}  // namespace petaloom
