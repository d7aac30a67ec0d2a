#pragma once

namespace petaloom {

/// An item on its way to the player. The item panel's `UI_Type` has the same number.
enum BuyItemType : int {
    BUY_ITEM_SAW_VERTICAL = 13,
    BUY_ITEM_SAW_HORIZONTAL = 14,
    BUY_ITEM_BLOCK_RESET = 15,
    GIFT_ITEM_SAW_VERTICAL = 16,
    GIFT_ITEM_SAW_HORIZONTAL = 17,
    GIFT_ITEM_BLOCK_RESET = 18,
    GIFT_ITEM_FULL_GAUGE = 19,
};

/// What the finger carries on the board, or what the board awaits a video for.
enum ItemUse : int {
    ITEM_USE_NONE = 0,
    ITEM_USE_WATERCAN_AD = 100,
    ITEM_USE_WATERCAN = 101,
    ITEM_USE_CHANGE_AD = 102,
    ITEM_USE_SAW_VERTICAL = 103,
    ITEM_USE_SAW_HORIZONTAL = 104,
};

constexpr const char* itemIcon(BuyItemType item) {
    switch (item) {
        case BUY_ITEM_SAW_VERTICAL:
        case GIFT_ITEM_SAW_VERTICAL: return "NewUI/btn_saw_01.png";
        case BUY_ITEM_SAW_HORIZONTAL:
        case GIFT_ITEM_SAW_HORIZONTAL: return "NewUI/btn_saw_02.png";
        case BUY_ITEM_BLOCK_RESET:
        case GIFT_ITEM_BLOCK_RESET: return "NewUI/btn_saw_03.png";
        default: return "NewUI/btn_saw_04.png";
    }
}

}  // namespace petaloom
