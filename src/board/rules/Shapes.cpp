#include "board/rules/Shapes.h"

#include <algorithm>

namespace petaloom::rules {
namespace {

// Saved games name shapes by their place in this table.
const std::array<Tiles, kShapeCount> BlockShapeTable = {{
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},  // 0: squares
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
    {{0, 0}, {0, 1}, {0, 2}},  // 2: bars of three
    {{0, 0}, {1, 0}, {2, 0}},
    {{0, 0}},                                  // 4: the single
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},  // 5: bars of five
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
    {{1, 0}, {1, 1}, {0, 1}},  // 7: small corners
    {{0, 0}, {0, 1}, {1, 0}},
    {{0, 0}, {1, 1}, {0, 1}},
    {{0, 0}, {1, 0}, {1, 1}},
    {{1, 0}, {1, 1}, {1, 2}, {0, 2}},  // 11: Ls
    {{0, 0}, {1, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {1, 1}, {1, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}},  // 15: Ts
    {{1, 0}, {0, 1}, {1, 1}, {2, 1}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 1}},
    {{1, 0}, {1, 1}, {1, 2}, {0, 1}},
    {{1, 0}, {0, 1}, {1, 1}, {0, 2}},  // 19: zigzags
    {{0, 0}, {0, 1}, {1, 1}, {1, 2}},
    {{1, 0}, {2, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}},  // 23: more Ls
    {{0, 1}, {1, 1}, {2, 1}, {2, 0}},
    {{0, 0}, {0, 1}, {1, 0}, {2, 0}},
    {{0, 0}, {0, 1}, {1, 1}, {2, 1}},
    {{0, 0}, {1, 0}},  // 27: dominoes
    {{0, 0}, {0, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},  // 29: bars of four
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
    {{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}},  // 31: big corners
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},
    {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}},  // 35: a pentomino that is never dealt
}};

/// Every shape turns into the next of its row, and the last into the first.
const std::vector<std::vector<int>> BlockRotateTable = {
    {0},
    {1},
    {2, 3},
    {4},
    {5, 6},
    {7, 10, 8, 9},
    {11, 14, 12, 26},
    {13, 25, 23, 24},
    {15, 17, 16, 18},
    {19, 22},
    {20, 21},
    {27, 28},
    {29, 30},
    {31, 34, 32, 33},
};

}  // namespace

const Tiles& shapeCells(int type) {
    static const Tiles kNone;
    return isShape(type) ? BlockShapeTable[type] : kNone;
}

Tile shapeReach(int type) {
    Tile reach;
    for (const Tile cell : shapeCells(type)) {
        reach = {std::max(reach.column, cell.column), std::max(reach.row, cell.row)};
    }
    return reach;
}

std::optional<int> turnedShape(int type) {
    for (const auto& cycle : BlockRotateTable) {
        const auto found = std::ranges::find(cycle, type);
        if (found == cycle.end() || cycle.size() == 1) continue;
        return found + 1 == cycle.end() ? cycle.front() : found[1];
    }
    return std::nullopt;
}

}  // namespace petaloom::rules
