/*
 * Small helpers for placing a shape's cells around its middle, for endless turning and for evenly
 * spaced delays; none of them keeps any state.
 */
#include "board/Shared.h"

namespace petaloom {

Vec2 fromShapeCentre(int type, Vec2 offset) {
    const rules::Tile reach = rules::shapeReach(type);
    // With a reach of 2 columns half the width is 32 pixels, so column offsets of 0, 32 and 64
    // become -32, 0 and 32.
    return offset - Vec2{reach.column, reach.row} * (kTrayCellSize / 2);
}

ActionPtr spinForever() {
    return forever(rotateTo(1.5f, 180), rotateTo(1.5f, 357), rotateTo(0, 0));
}

std::vector<float> staggered(std::size_t count, float step) {
    std::vector<float> delays(count);
    for (std::size_t index = 0; index < count; ++index) delays[index] = step * static_cast<float>(index);
    return delays;
}

}  // namespace petaloom
