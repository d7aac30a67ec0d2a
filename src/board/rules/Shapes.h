#pragma once

// The shapes of the pieces and how they turn.

#include <optional>

#include "board/rules/Tile.h"

namespace petaloom::rules {

constexpr int kShapeCount = 36;
constexpr int kSlotCount = 3;

// What a tray slot's type is when it is not a shape.
constexpr int SLOT_USED = -1;
constexpr int SLOT_DEAL_NEW = 100;

using SlotTypes = std::array<int, kSlotCount>;

constexpr bool isShape(int type) {
    return type >= 0 && type < kShapeCount;
}

/// In drawing order, as steps from the bottom-left corner of the shape's box. None for a type that is no shape.
const Tiles& shapeCells(int type);
/// The top-right corner of the shape's box.
Tile shapeReach(int type);

/// The shape after a quarter turn; nothing for one that does not turn.
std::optional<int> turnedShape(int type);

}  // namespace petaloom::rules
