#pragma once

// What chance hands the player.

#include "board/rules/Shapes.h"

namespace petaloom::rules {

/// A random shape that none of the slots has. The higher the score, the more awkward it may be.
int drawShape(int score, const SlotTypes& tray);

enum Gift : int { GIFT_SAW_VERTICAL, GIFT_SAW_HORIZONTAL, GIFT_BLOCK_RESET, GIFT_FULL_GAUGE };

/// What the balloon carries: never something that the player could not use.
Gift drawGift(bool hasSaws, bool isGaugeFull);

}  // namespace petaloom::rules
